#pragma once

// The gettext template (POT) of a game's translatable strings: one entry per
// place, its msgctxt naming the script and offset, a #. comment saying what
// kind of string it is, and a #: reference to the source line when the
// game's sources lie beside it and still compile to its scripts.  UTF-8.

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

}  // namespace vex::sclm
