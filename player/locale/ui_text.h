#pragma once

#include "common/sjis.h"

#include <string>
#include <string_view>

namespace vex {

// Marks one of the player's own texts for the interface catalogue: the
// Japanese source, written as UTF-8, is the msgid that scripts/update-pot.sh
// finds in every uiText("...") of the sources. The text itself stays the
// seed's CP932 bytes; the drawing of labels (LabelText) shows its
// translation where the interface language has one.
inline Cp932Text uiText(std::string_view utf8Source) { return Cp932Text(utf8Source); }

// A text with a number in it, from a source whose "%d" stands for the
// number: the CP932 text as the seed composes it, with its translation
// composed alike and kept for LabelText to find.
std::string numberedUiText(const Cp932Text& format, int number);
// The same for a source whose "%s" stands for a CP932 text, such as a
// file name.
std::string uiTextWith(const Cp932Text& format, std::string_view sjisArgument);

}  // namespace vex
