#include "common/text_mask_detector.h"

#include "common/sjis.h"

#include <array>
#include <bitset>
#include <string_view>

namespace vex {
namespace {

// Points of one character, by how often Japanese text holds it: kana and
// the full-width punctuation most, then the common kanji, then the rest,
// with ASCII text weighing byte for byte as much as kana.  A byte that no
// text holds weighs against the mask that gives it.
constexpr long kKanaPoints = 4;
constexpr long kCommonKanjiPoints = 3;
constexpr long kOtherDoubleBytePoints = 2;
constexpr long kAsciiPoints = 2;
constexpr long kHalfWidthKanaPoints = 1;
constexpr long kInvalidPoints = -8;
// Strings read as text under a mask when at most one character in this many
// is one that no text holds.
constexpr long kTextShare = 100;
// This build's reading is broken through and through when more than one
// character in this many is one that no text holds.  A game of this build
// holds none: its compiler writes only characters of the code page.
constexpr long kBrokenShare = 10;
// A file name ending in a known extension, or a script name of the directory.
// A name that names nothing counts neither way: a file's name may end in
// anything.
constexpr long kNamePoints = 32;

constexpr std::array<std::string_view, 19> kKnownExtensions{
    "bmp", "blp", "cp4", "png", "jpg", "jpeg", "gif", "tga", "tif", "tiff",
    "pcx", "webp", "wav", "mid", "midi", "rmi", "ogg", "mp3", "flac",
};

// The code point of one UTF-8 character of up to three bytes.
char32_t codePointOf(std::string_view utf8) {
  const auto byte = [&](std::size_t i) { return char32_t(std::uint8_t(utf8[i])); };
  if (utf8.size() == 1) return byte(0);
  if (utf8.size() == 2) return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
  return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
}

// The points of every two-byte code, from what iconv makes of it, asked once.
// The user-defined area (private use in Unicode) is no text of a game's own.
class DoubleByteTable {
 public:
  DoubleByteTable() {
    points_.fill(kInvalidPoints);
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLeadByte(std::uint8_t(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        const char pair[2] = {char(lead), char(trail)};
        const auto utf8 = cp932ToUtf8(std::string_view(pair, 2));
        if (utf8) points_[lead << 8 | trail] = std::int8_t(pointsOf(lead << 8 | trail, codePointOf(*utf8)));
      }
    }
  }
  long points(std::uint8_t lead, std::uint8_t trail) const { return points_[unsigned(lead) << 8 | trail]; }

 private:
  static long pointsOf(unsigned code, char32_t character) {
    const bool kana = character >= 0x3000 && character <= 0x30FF;
    const bool fullWidth = character >= 0xFF01 && character <= 0xFF5E;
    if (kana || fullWidth) return kKanaPoints;
    // The first level of kanji, the common ones, ends at 0x9872.
    if (character >= 0x4E00 && character <= 0x9FFF) return code <= 0x9872 ? kCommonKanjiPoints : kOtherDoubleBytePoints;
    if (character >= 0xE000 && character <= 0xF8FF) return kInvalidPoints;
    return kOtherDoubleBytePoints;
  }

  std::array<std::int8_t, 0x10000> points_;
};

const DoubleByteTable& doubleByteTable() {
  static const DoubleByteTable table;
  return table;
}

struct TextReading {
  long points = 0;
  long characters = 0;
  long invalid = 0;
};

TextReading readText(std::string_view text) {
  const DoubleByteTable& table = doubleByteTable();
  TextReading reading;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = std::uint8_t(text[at]);
    long points = kInvalidPoints;
    if (characterLength(text, at) == 2) {
      points = table.points(byte, std::uint8_t(text[at + 1]));
    } else if ((byte >= 0x20 && byte <= 0x7E) || byte == '\n' || byte == '\r' || byte == '\t') {
      points = kAsciiPoints;
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      points = kHalfWidthKanaPoints;
    }
    reading.points += points;
    ++reading.characters;
    if (points == kInvalidPoints) ++reading.invalid;
    at = nextCharacter(text, at);
  }
  return reading;
}

bool hasKnownExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = name.substr(dot + 1);
  for (std::string_view known : kKnownExtensions) {
    if (equalsIgnoringAsciiCase(extension, known)) return true;
  }
  return false;
}

}  // namespace

TextMaskDetector::TextMaskDetector(const CompiledScriptHeader& header) : header_(header) {}

bool TextMaskDetector::addScript(std::span<const std::uint8_t> script) {
  for (const StringOperand& operand : stringOperands(script)) {
    if (sampleBytes_ >= kSampleBytes) return false;
    Role role = Role::Text;
    if (operand.opcode == Opcode::LoadImage || operand.opcode == Opcode::WavePlay ||
        operand.opcode == Opcode::MidiPlay) {
      role = Role::FileName;
    } else if (operand.opcode == Opcode::LoadScript) {
      role = Role::ScriptName;
    }
    const auto* text = reinterpret_cast<const char*>(script.data() + operand.offset);
    samples_.push_back({role, std::string(text, operand.length)});
    sampleBytes_ += operand.length;
  }
  return sampleBytes_ < kSampleBytes;
}

TextMask TextMaskDetector::detect() const {
  const TextMask thisBuilds;
  const std::optional<TextMask> other = bestOtherMask();
  if (!other) return thisBuilds;
  const Reading ours = readAll(thisBuilds);
  const Reading theirs = readAll(*other);
  const bool theirsReadsAsText = theirs.invalid * kTextShare <= theirs.characters;
  const bool oursIsBroken = ours.invalid * kBrokenShare > ours.characters;
  if (!theirsReadsAsText || theirs.points <= ours.points) return thisBuilds;
  if (theirs.named > ours.named || oursIsBroken) return *other;
  return thisBuilds;
}

std::optional<TextMask> TextMaskDetector::bestOtherMask() const {
  std::bitset<256> stored;
  for (const Sample& sample : samples_) {
    for (char byte : sample.bytes) stored.set(std::uint8_t(byte));
  }
  std::optional<long> best;
  int bestCount = 0;
  std::uint8_t bestByte = 0;
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (stored.test(byte) || byte == kTextMask) continue;
    const long points = readAll(TextMask(std::uint8_t(byte))).points;
    if (!best || points > *best) {
      best = points;
      bestByte = std::uint8_t(byte);
      bestCount = 1;
    } else if (points == *best) {
      ++bestCount;
    }
  }
  if (!best || bestCount > 1) return std::nullopt;
  return TextMask(bestByte);
}

TextMaskDetector::Reading TextMaskDetector::readAll(TextMask mask) const {
  Reading all;
  std::string text;
  for (const Sample& sample : samples_) {
    text = sample.bytes;
    mask.apply(std::span<char>(text));
    const TextReading reading = readText(text);
    all.points += reading.points;
    all.characters += reading.characters;
    all.invalid += reading.invalid;
    const bool names = sample.role == Role::FileName     ? hasKnownExtension(text)
                       : sample.role == Role::ScriptName ? header_.findByName(text).has_value()
                                                         : false;
    if (!names) continue;
    all.points += kNamePoints;
    ++all.named;
  }
  return all;
}

}  // namespace vex
