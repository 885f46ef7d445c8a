// A compiled script file and a PO file, both arbitrary, through sclm2
// --translate.  A translated game must read back as a game with the same
// scripts under the same names.

#include "common/binary_io.h"
#include "compiler/decompile/linked_game.h"
#include "compiler/decompile/translatable_text.h"
#include "fuzz/fuzz_inputs.h"
#include "translation/game_translation.h"
#include "translation/gettext_po_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const auto length = vex::getU32(input, 0);
  if (!length || *length > size - vex::fuzz::kTranslationLengthBytes) return 0;
  const auto file = input.subspan(vex::fuzz::kTranslationLengthBytes, *length);
  const auto po = input.subspan(vex::fuzz::kTranslationLengthBytes + *length);

  const auto read = vex::sclm::readLinkedGame(file);
  const auto* game = std::get_if<vex::sclm::LinkedGame>(&read);
  if (!game) return 0;
  const auto readPo = vex::sclm::readGettextPoText(std::string_view(reinterpret_cast<const char*>(po.data()), po.size()));
  const auto* contents = std::get_if<vex::sclm::PoContents>(&readPo);
  if (!contents) return 0;
  const std::vector<vex::sclm::PoEntry>* list = &contents->entries;
  const vex::sclm::GameTranslation translation = vex::sclm::translateGame(*game, *list);
  if (!translation.problem.empty()) return 0;
  // An entry named by its text replaces every place that holds the text, so
  // the places replaced are bounded by the game's texts, not the entries.
  const auto texts = vex::sclm::findTranslatableTexts(*game);
  const auto* places = std::get_if<std::vector<vex::sclm::TranslatableText>>(&texts);
  if (translation.unmatched > list->size()) __builtin_trap();
  if (places && translation.translated > places->size()) __builtin_trap();

  const auto translated = vex::sclm::readLinkedGame(translation.file);
  const auto* result = std::get_if<vex::sclm::LinkedGame>(&translated);
  if (!result || result->scripts.size() != game->scripts.size()) __builtin_trap();
  for (std::size_t k = 0; k < game->scripts.size(); ++k) {
    if (result->scripts[k].name != game->scripts[k].name) __builtin_trap();
  }
  return 0;
}
