// Arbitrary bytes as a whole compiled script file for sclm2 --decompile
// and --extract-text: the reader, the search for translatable texts and the
// decompiler must stay inside them, and a decompile that succeeds gives
// one source per script.

#include "compiler/decompile/game_decompiler.h"
#include "compiler/decompile/linked_game.h"
#include "compiler/decompile/translatable_text.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = vex::sclm::readLinkedGame(std::span(data, size));
  const auto* game = std::get_if<vex::sclm::LinkedGame>(&read);
  if (!game) return 0;
  (void)vex::sclm::findTranslatableTexts(*game);
  for (const auto encoding : {vex::sclm::SourceEncoding::ShiftJis, vex::sclm::SourceEncoding::Utf8}) {
    const vex::sclm::DecompiledGame decompiled = vex::sclm::decompileGame(*game, encoding);
    if (decompiled.problem.empty() && decompiled.sources.size() != game->scripts.size()) __builtin_trap();
  }
  return 0;
}
