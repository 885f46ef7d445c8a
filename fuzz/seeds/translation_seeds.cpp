/*
 * Makes seeds from one compiled file: the file itself, a PO file for its texts, and the two
 * joined. The PO entries come from the game read back out of that file, so their contexts and
 * msgids fit it. A file that does not read as a game yields the first seed only.
 */
#include "common/binary_io.h"
#include "common/sjis.h"
#include "compiler/decompile/linked_game.h"
#include "compiler/decompile/translatable_text.h"
#include "fuzz/seeds/corpus_seeds.h"
#include "translation/po_file.h"

#include <string>
#include <variant>

namespace vex::fuzz {

namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A PO file translating every text of the game, one of them fuzzy, as a
// translator's editor saves it.
std::string translatedPo(const sclm::LinkedGame& game) {
  std::string po = "\xEF\xBB\xBFmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
  const auto found = sclm::findTranslatableTexts(game);
  const auto* texts = std::get_if<std::vector<sclm::TranslatableText>>(&found);
  if (!texts) return po;
  for (std::size_t k = 0; k < texts->size(); ++k) {
    const sclm::TranslatableText& text = (*texts)[k];
    // The second entry is the fuzzy one, so a game with a single text gets none.
    if (k == 1) po += "#, fuzzy\n";
    po += "msgctxt " + sclm::poQuoted(sclm::textContext(game.scripts[text.script].name, text.offset)) + "\n";
    po += "msgid " + sclm::poQuoted(cp932ToUtf8Lossy(text.text)) + "\n";
    // For k = 0 this is Text "0"\A, a line feed and a byte 1, which gives poQuoted quotes, a
    // backslash and control characters to escape.
    po += "msgstr " + sclm::poQuoted("Text \"" + std::to_string(k) + "\"\\\x41\n\x01") + "\n\n";
  }
  return po;
}

}  // namespace

void writeTranslationSeeds(SeedWriter& seeds, std::span<const std::uint8_t> compiled) {
  seeds.write("linked_game_fuzz", compiled);
  const auto read = sclm::readLinkedGame(compiled);
  const auto* game = std::get_if<sclm::LinkedGame>(&read);
  if (!game) return;
  const std::string po = translatedPo(*game);
  seeds.write("po_file_fuzz", bytesOf(po));
  std::vector<std::uint8_t> prefix;
  // translation_fuzz reads this length first to tell where the compiled file ends and the PO text
  // begins.
  appendU32(prefix, std::uint32_t(compiled.size()));
  prefix.insert(prefix.end(), compiled.begin(), compiled.end());
  seeds.write("translation_fuzz", prefix, bytesOf(po));
}

}  // namespace vex::fuzz
