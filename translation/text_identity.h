#pragma once

// How a PO file names one of a game's translatable strings: by its text
// (msgid) and its kind, as gettext means them to be.  Messages, the great
// majority, carry no msgctxt; a choice caption and a window title carry their
// kind's name as msgctxt, so that the same words as a message and as a caption
// stay two entries a translator can render differently.  Neither depends on
// where the string stands, so editing one line of a game leaves every other
// entry as it was.

#include "compiler/decompile/translatable_text.h"

#include <optional>
#include <string_view>

namespace vex::sclm {

// The msgctxt of the kind's entries; nullopt for a message, which has none.
std::optional<std::string_view> contextOf(TextKind kind);

// The kind an entry with this msgctxt names; nullopt for a context that
// names none.
std::optional<TextKind> kindOfContext(const std::optional<std::string_view>& context);

}  // namespace vex::sclm
