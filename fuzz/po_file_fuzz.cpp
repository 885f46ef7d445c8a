// Arbitrary bytes as a PO file.  The reader must stay inside them, and
// every entry it reads, written again with the quoting the template
// writer uses, must read back as the same entry.

#include "translation/gettext_po_reader.h"
#include "translation/po_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

using vex::sclm::PoEntry;

std::string written(const std::vector<PoEntry>& entries) {
  std::string text;
  for (const PoEntry& entry : entries) {
    if (entry.fuzzy) text += "#, fuzzy\n";
    if (entry.hasContext) text += "msgctxt " + vex::sclm::poQuoted(entry.context) + "\n";
    text += "msgid " + vex::sclm::poQuoted(entry.id) + "\nmsgstr " + vex::sclm::poQuoted(entry.translation) + "\n\n";
  }
  return text;
}

bool same(const PoEntry& a, const PoEntry& b) {
  return a.hasContext == b.hasContext && a.context == b.context && a.id == b.id && a.translation == b.translation &&
         a.fuzzy == b.fuzzy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = vex::sclm::readGettextPoText(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto* contents = std::get_if<vex::sclm::PoContents>(&read);
  if (!contents) return 0;
  const std::vector<PoEntry>* entries = &contents->entries;
  const auto again = vex::sclm::readGettextPoText(written(*entries));
  const auto* rereadContents = std::get_if<vex::sclm::PoContents>(&again);
  if (!rereadContents || rereadContents->entries.size() != entries->size()) __builtin_trap();
  const std::vector<PoEntry>* reread = &rereadContents->entries;
  for (std::size_t k = 0; k < entries->size(); ++k) {
    if (!same((*entries)[k], (*reread)[k])) __builtin_trap();
  }
  return 0;
}
