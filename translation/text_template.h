#pragma once

// The gettext template (POT) of a game's translatable strings: one entry
// per text and kind (see text_identity.h), whatever the number of places it
// stands in, each place a #: reference (to the source line when the game's
// sources lie beside it and still compile to its scripts, else to the
// script), and #. comments saying what kind of string it is and how a
// message goes on after it.  UTF-8.

#include "common/game_path.h"
#include "compiler/decompile/linked_game.h"
#include "compiler/decompile/translatable_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

// `gameName` (UTF-8) names the project in the header; `sourceFolder` is
// where the sources would lie.
std::string textTemplate(const LinkedGame& game, const std::vector<TranslatableText>& texts,
                         const GamePath& sourceFolder, std::string_view gameName);

// How the text goes on after the message at `offset`: "continues on the same
// line after a click wait", "continues on a new page", ..., from the
// instructions up to the next message, choice or jump.
std::string messageContinuation(const LinkedScript& script, std::uint32_t offset);

}  // namespace vex::sclm
