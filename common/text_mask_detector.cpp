#include "common/text_mask_detector.h"

#include "common/sjis.h"

#include <array>
#include <bitset>
#include <string_view>

namespace vex {
namespace {

// Points of one character: a double-byte character weighs two one-byte ones,
// and a byte that no text holds weighs against the mask that gives it.
constexpr long kDoubleBytePoints = 2;
constexpr long kSingleBytePoints = 1;
constexpr long kInvalidPoints = -4;
// A file name ending in a known extension, or a script name of the directory.
constexpr long kNamePoints = 16;

constexpr std::array<std::string_view, 18> kKnownExtensions{
    "bmp", "blp", "cp4", "png", "jpg", "jpeg", "gif", "tga", "tif",
    "tiff", "pcx", "webp", "wav", "mid", "midi", "ogg", "mp3", "flac",
};

// Which two-byte codes CP932 defines, asked of iconv once.
class DoubleByteTable {
 public:
  DoubleByteTable() {
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLeadByte(std::uint8_t(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        const char pair[2] = {char(lead), char(trail)};
        if (cp932ToUtf8(std::string_view(pair, 2))) defined_.set(lead << 8 | trail);
      }
    }
  }
  bool defines(std::uint8_t lead, std::uint8_t trail) const { return defined_.test(unsigned(lead) << 8 | trail); }

 private:
  std::bitset<0x10000> defined_;
};

const DoubleByteTable& doubleByteTable() {
  static const DoubleByteTable table;
  return table;
}

struct TextReading {
  long points = 0;
  bool hasZero = false;
  bool allValid = true;
};

TextReading readText(std::string_view text) {
  const DoubleByteTable& table = doubleByteTable();
  TextReading reading;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = std::uint8_t(text[at]);
    if (byte == 0) reading.hasZero = true;
    bool valid;
    if (characterLength(text, at) == 2) {
      valid = table.defines(byte, std::uint8_t(text[at + 1]));
      reading.points += valid ? kDoubleBytePoints : kInvalidPoints;
    } else {
      valid = (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF);
      reading.points += valid ? kSingleBytePoints : kInvalidPoints;
    }
    reading.allValid = reading.allValid && valid;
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
  if (readsWellFormed(thisBuilds)) return thisBuilds;

  // A byte that is stored somewhere cannot be the mask: it would unmask to 0.
  std::bitset<256> stored;
  for (const Sample& sample : samples_) {
    for (char byte : sample.bytes) stored.set(std::uint8_t(byte));
  }
  std::optional<long> best;
  int bestCount = 0;
  std::uint8_t bestByte = kTextMask;
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (stored.test(byte)) continue;
    const std::optional<long> points = score(TextMask(std::uint8_t(byte)));
    if (!points) continue;
    if (!best || *points > *best) {
      best = points;
      bestByte = std::uint8_t(byte);
      bestCount = 1;
    } else if (*points == *best) {
      ++bestCount;
    }
  }
  // Another mask only when it alone reads best, and reads mostly as text.
  if (!best || bestCount > 1 || *best <= 0) return thisBuilds;
  return TextMask(bestByte);
}

std::optional<long> TextMaskDetector::score(TextMask mask) const {
  long points = 0;
  std::string text;
  for (const Sample& sample : samples_) {
    text = sample.bytes;
    mask.apply(std::span<char>(text));
    const TextReading reading = readText(text);
    if (reading.hasZero) return std::nullopt;
    points += reading.points;
    if (sample.role == Role::FileName && hasKnownExtension(text)) points += kNamePoints;
    if (sample.role == Role::ScriptName && header_.findByName(text)) points += kNamePoints;
  }
  return points;
}

bool TextMaskDetector::readsWellFormed(TextMask mask) const {
  std::string text;
  for (const Sample& sample : samples_) {
    text = sample.bytes;
    mask.apply(std::span<char>(text));
    const TextReading reading = readText(text);
    if (reading.hasZero || !reading.allValid) return false;
    if (sample.role == Role::FileName && !hasKnownExtension(text)) return false;
    if (sample.role == Role::ScriptName && !header_.findByName(text)) return false;
  }
  return true;
}

}  // namespace vex
