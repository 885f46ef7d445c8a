/*
 * Converts between CP932 and UTF-8 with lookup tables, one character at a time by way of its
 * Unicode code point. Decoding tries the single-byte table first and then a lead and trail pair.
 * Encoding uses a reverse table, built on first use from the decoding tables and a list of
 * exceptions. Either direction gives nullopt for the whole text once a character cannot be
 * converted.
 */
#include "common/cp932_table.h"

#include <array>
#include <cstdint>
#include <utility>

namespace vex {

namespace {

#include "common/cp932_table.inc"

constexpr std::uint8_t kFirstLead = 0x81;
constexpr std::uint8_t kLastLead = 0xFC;
constexpr std::uint8_t kFirstTrail = 0x40;
constexpr std::uint8_t kLastTrail = 0xFC;
constexpr std::uint16_t kNoCharacter = 0xFFFF;  // never a code nor a decoded point

void appendUtf8(std::string& out, std::uint32_t point) {
  if (point < 0x80) {
    out += char(point);
  } else if (point < 0x800) {
    out += char(0xC0 | point >> 6);
    out += char(0x80 | (point & 0x3F));
  } else {
    // Three bytes are enough because the decoding tables hold 16-bit points. For example, 0x3042
    // becomes E3 81 82.
    out += char(0xE0 | point >> 12);
    out += char(0x80 | (point >> 6 & 0x3F));
    out += char(0x80 | (point & 0x3F));
  }
}

// The point of the two-byte code, 0 where it is none.
std::uint16_t doubleByte(std::uint8_t lead, std::uint8_t trail) {
  if (lead < kFirstLead || lead > kLastLead || trail < kFirstTrail || trail > kLastTrail) return 0;
  return kDoubleByte[lead - kFirstLead][trail - kFirstTrail];
}

// The code of each point of the Basic Multilingual Plane; kNoCharacter where none.
using EncodingTable = std::array<std::uint16_t, 0x10000>;

EncodingTable makeEncodingTable() {
  EncodingTable table;
  table.fill(kNoCharacter);
  // The loops below run through the codes in ascending order, single bytes first, so the first
  // code stored for a point is its lowest and later duplicates are ignored.
  const auto keepLowest = [&table](std::uint16_t point, std::uint16_t code) {
    if (table[point] == kNoCharacter) table[point] = code;
  };
  for (int byte = 0; byte < 256; ++byte) {
    if (kSingleByte[byte] != kNoCharacter) keepLowest(kSingleByte[byte], std::uint16_t(byte));
  }
  for (int lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
      if (const std::uint16_t point = doubleByte(std::uint8_t(lead), std::uint8_t(trail)))
        keepLowest(point, std::uint16_t(lead << 8 | trail));
    }
  }
  // The exceptions come last because they override the lowest-code rule; a code of 0 makes the
  // point unencodable.
  for (const auto& [point, code] : kEncodingExceptions) table[point] = code == 0 ? kNoCharacter : code;
  return table;
}

// The next code point of strict UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF); nullopt for a broken or cut sequence.
std::optional<std::uint32_t> nextPoint(std::string_view utf8, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return std::uint8_t(utf8[i]); };
  const std::uint8_t first = byte(at);
  std::size_t length = 0;
  std::uint32_t point = 0;
  std::uint32_t lowest = 0;
  if (first < 0x80) {
    ++at;
    return first;
  } else if ((first & 0xE0) == 0xC0) {
    length = 2, point = first & 0x1F, lowest = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, point = first & 0x0F, lowest = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, point = first & 0x07, lowest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > utf8.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    point = point << 6 | (byte(at + i) & 0x3F);
  }
  // The lower bound rejects overlong forms: C0 80 decodes to 0, which is below the 0x80 that two
  // bytes must reach.
  if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
  at += length;
  return point;
}

// The tag characters that once marked a text's language.
bool isLanguageTag(std::uint32_t point) { return point >= 0xE0000 && point <= 0xE007F; }

}  // namespace

std::optional<std::string> cp932ToUtf8ByTable(std::string_view cp932) {
  std::string utf8;
  utf8.reserve(cp932.size() * 3 / 2);
  for (std::size_t at = 0; at < cp932.size();) {
    const auto byte = std::uint8_t(cp932[at]);
    std::uint32_t point = kSingleByte[byte];
    if (point != kNoCharacter) {
      ++at;
    } else {
      // A lead byte at the very end has no trail byte, so the text is cut short.
      if (at + 1 >= cp932.size()) return std::nullopt;
      point = doubleByte(byte, std::uint8_t(cp932[at + 1]));
      if (point == 0) return std::nullopt;
      at += 2;
    }
    appendUtf8(utf8, point);
  }
  return utf8;
}

std::optional<std::string> utf8ToCp932ByTable(std::string_view utf8) {
  static const EncodingTable table = makeEncodingTable();
  std::string cp932;
  cp932.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<std::uint32_t> point = nextPoint(utf8, at);
    // nextPoint has already moved past the tag, so continuing does not loop on it.
    if (point && isLanguageTag(*point)) continue;  // glibc drops them
    // The range test must precede the lookup, as the table ends at 0xFFFF.
    if (!point || *point > 0xFFFF || table[*point] == kNoCharacter) return std::nullopt;
    const std::uint16_t code = table[*point];
    // Two-byte codes are written lead byte first, the order in which the decoder reads them.
    if (code > 0xFF) cp932 += char(code >> 8);
    cp932 += char(code & 0xFF);
  }
  return cp932;
}

}  // namespace vex
