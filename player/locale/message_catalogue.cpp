/*
 * Reads a compiled gettext catalogue (.mo) into a map from original to translated text. read()
 * loads the file and parse() walks its two string tables through CatalogueReader, which checks
 * each offset against the file's size and handles both byte orders. A damaged entry rejects the
 * whole catalogue, so a caller gets a complete map or nothing.
 */
#include "player/locale/message_catalogue.h"

#include "common/binary_io.h"

#include <cstdint>

namespace vex {

namespace {

constexpr std::uint32_t magic = 0x950412DE;
// The same number with its bytes reversed, as seen when the file was written in the other byte
// order.
constexpr std::uint32_t swappedMagic = 0xDE120495;
// Far more than the player's own texts take in any language.
constexpr std::size_t maxFileSize = 16 << 20;

// The strings it returns are views into the given bytes, which must outlive them. readHeader() has
// to succeed before the tables are used.
class CatalogueReader {
 public:
  explicit CatalogueReader(std::string_view bytes) : bytes_(bytes) {}

  bool readHeader() {
    // Read unswapped, because this word decides whether the later ones need swapping.
    const std::optional<std::uint32_t> first = word(0, false);
    if (!first || (*first != magic && *first != swappedMagic)) return false;
    swapped_ = *first == swappedMagic;
    const auto count = word(8), originals = word(12), translations = word(16);
    if (!count || !originals || !translations) return false;
    count_ = *count;
    originals_ = *originals;
    translations_ = *translations;
    // A table entry takes 8 bytes, so a count that could not fit in the file is refused before the
    // loop in parse(). In 32 bits, a count of 0x20000000 times 8 would wrap to 0 and pass.
    return std::uint64_t(count_) * 8 <= bytes_.size();
  }

  std::uint32_t count() const { return count_; }
  std::optional<std::string_view> original(std::uint32_t index) const { return string(originals_, index); }
  std::optional<std::string_view> translation(std::uint32_t index) const { return string(translations_, index); }

 private:
  std::optional<std::uint32_t> word(std::uint64_t offset, bool maySwap = true) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    std::uint32_t value = 0;
    // Builds the value lowest byte first whatever the machine's own order; the cast to uint8_t
    // keeps bytes from 0x80 up from being sign-extended.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(std::uint8_t(bytes_[offset + i])) << (8 * i);
    if (maySwap && swapped_) value = __builtin_bswap32(value);
    return value;
  }

  // The string of a table entry: its length, then its offset.
  std::optional<std::string_view> string(std::uint32_t table, std::uint32_t index) const {
    // With a table at 28, entry 2 has its length at 44 and its offset at 48. The sums are made in
    // 64 bits so that large values cannot wrap past the checks.
    const std::uint64_t entry = std::uint64_t(table) + std::uint64_t(index) * 8;
    const auto length = word(entry), offset = word(entry + 4);
    if (!length || !offset || std::uint64_t(*offset) + *length > bytes_.size()) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

  std::string_view bytes_;
  bool swapped_ = false;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
};

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::read(const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file, maxFileSize);
  if (!bytes) return std::nullopt;
  // The buffer lives until parse() returns, and parse() copies what it keeps.
  return parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<MessageCatalogue> MessageCatalogue::parse(std::string_view bytes) {
  CatalogueReader reader(bytes);
  if (!reader.readHeader()) return std::nullopt;
  MessageCatalogue catalogue;
  for (std::uint32_t i = 0; i < reader.count(); ++i) {
    const auto original = reader.original(i), translation = reader.translation(i);
    if (!original || !translation) return std::nullopt;
    // Plural forms are NUL-separated; the header has the empty original.
    const std::string_view first = translation->substr(0, translation->find('\0'));
    // An empty translation means untranslated; leaving it out makes find() return null, so the
    // caller can keep the original text.
    if (original->empty() || first.empty()) continue;
    // Only the singular of a plural entry becomes the key: "file\0files" is stored under "file".
    // If a key comes twice, the first stays.
    catalogue.translations_.emplace(std::string(original->substr(0, original->find('\0'))), std::string(first));
  }
  return catalogue;
}

const std::string* MessageCatalogue::find(std::string_view original) const {
  const auto found = translations_.find(original);
  return found == translations_.end() ? nullptr : &found->second;
}

}  // namespace vex
