// Arbitrary bytes as a translation's PO file, read as the player and sclm2
// read one (through libgettextpo): whatever it accepts makes a
// catalogue whose entries are all found again by their text and kind, and
// every byte of every translation has a place in the file's text.

#include "translation/catalogue.h"
#include "translation/gettext_po_reader.h"
#include "translation/text_identity.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = vex::sclm::readGettextPoText(std::string_view(reinterpret_cast<const char*>(data), size));
  auto* contents = std::get_if<vex::sclm::PoContents>(&read);
  if (!contents) return 0;
  for (const vex::sclm::PoEntry& entry : contents->entries) {
    if (entry.translationLine == 0) continue;  // a file whose lines are not known
    for (std::size_t byte = 0; byte < entry.translation.size(); ++byte) {
      const vex::sclm::PoPosition at = vex::sclm::translationPosition(contents->text, entry.translationLine, byte);
      if (at.line < 1 || at.column < 1) __builtin_trap();
    }
  }
  const vex::sclm::Catalogue catalogue(contents->language, contents->entries);
  for (const vex::sclm::PoEntry& entry : catalogue.entries()) {
    if (entry.fuzzy || entry.translation.empty()) continue;
    const auto kind = vex::sclm::kindOfContext(entry.hasContext ? std::optional<std::string_view>(entry.context)
                                                                : std::nullopt);
    if (kind && !catalogue.find(*kind, entry.id)) __builtin_trap();
  }
  return 0;
}
