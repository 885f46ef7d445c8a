#include "compiler/source/foreign_encoding.h"

#include <array>
#include <cstdint>

namespace vex::sclm {
namespace {

// A source of ASCII text in UTF-16 has a zero at every other byte; text of
// a scenario never holds one.  A quarter of the bytes of one parity is
// plenty even for Japanese text, whose commands are ASCII.
constexpr std::size_t kZeroShare = 4;
// EUC-JP text reads, on the average of its characters, at least this well.
constexpr int kEucJpTypicality = 2;

bool isUtf16(std::string_view source) {
  if (source.starts_with("\xFF\xFE") || source.starts_with("\xFE\xFF")) return true;
  std::array<std::size_t, 2> zeros{};
  for (std::size_t at = 0; at < source.size(); ++at) zeros[at % 2] += source[at] == '\0';
  const std::size_t pairs = source.size() / 2;
  return pairs > 0 && (zeros[0] * kZeroShare >= pairs || zeros[1] * kZeroShare >= pairs);
}

bool isEucByte(std::uint8_t byte) { return byte >= 0xA1 && byte <= 0xFE; }

// How typical one two-byte EUC-JP character is of Japanese text, by its
// row: kana most, then punctuation and the first level of kanji.
int eucTypicality(std::uint8_t row) {
  if (row == 0xA4 || row == 0xA5) return 3;
  if (row == 0xA1 || (row >= 0xB0 && row <= 0xCF)) return 2;
  if (row == 0xA3) return 1;
  if (row >= 0xD0 && row <= 0xF4) return -1;
  return -3;
}

// The EUC-JP reading of the source: nullopt when a non-ASCII byte starts no
// EUC-JP character.
struct EucReading {
  int typicality = 0;
  int characters = 0;
  bool kana = false;
  int firstLine = 0;
};

std::optional<EucReading> readEucJp(std::string_view source) {
  EucReading reading;
  int line = 1;
  for (std::size_t at = 0; at < source.size();) {
    const auto byte = std::uint8_t(source[at]);
    if (byte < 0x80) {
      line += byte == '\n';
      ++at;
      continue;
    }
    if (reading.firstLine == 0) reading.firstLine = line;
    const auto next = [&](std::size_t k) { return at + k < source.size() ? std::uint8_t(source[at + k]) : 0; };
    int value = 0;
    std::size_t length = 2;
    if (isEucByte(byte) && isEucByte(next(1))) {
      value = eucTypicality(byte);
      reading.kana = reading.kana || byte == 0xA4 || byte == 0xA5;
    } else if (byte == 0x8E && next(1) >= 0xA1 && next(1) <= 0xDF) {
      value = -1;  // half-width katakana
    } else if (byte == 0x8F && isEucByte(next(1)) && isEucByte(next(2))) {
      value = -3;  // the supplementary kanji
      length = 3;
    } else {
      return std::nullopt;
    }
    reading.typicality += value;
    ++reading.characters;
    at += length;
  }
  return reading;
}

}  // namespace

std::optional<ForeignSource> findForeignEncoding(std::string_view source) {
  if (isUtf16(source)) return ForeignSource{ForeignEncoding::Utf16, 1};
  const auto euc = readEucJp(source);
  if (!euc || !euc->kana || euc->typicality < kEucJpTypicality * euc->characters) return std::nullopt;
  return ForeignSource{ForeignEncoding::EucJp, euc->firstLine};
}

}  // namespace vex::sclm
