#include "compiler/source/source_encoding.h"

#include "common/sjis.h"
#include "compiler/source/foreign_encoding.h"
#include "compiler/source/sclm_text.h"

#include <algorithm>

namespace vex::sclm {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

char asciiLower(char byte) { return (byte >= 'A' && byte <= 'Z') ? char(byte + 32) : byte; }

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at`, or 0: overlong
// forms, surrogates and values beyond U+10FFFF are not well-formed.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = std::uint8_t(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;  // the range of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  const auto second = std::uint8_t(text[at + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!isContinuation(std::uint8_t(text[at + k]))) return 0;
  }
  return length;
}

char32_t codePointOf(std::string_view sequence) {
  const auto lead = std::uint8_t(sequence[0]);
  if (sequence.size() == 1) return lead;
  char32_t value = lead & (0x7F >> sequence.size());
  for (std::size_t k = 1; k < sequence.size(); ++k) value = value << 6 | (std::uint8_t(sequence[k]) & 0x3F);
  return value;
}

enum class Utf8Form { Ascii, Utf8, NotUtf8 };

// Whether the text is ASCII, well-formed UTF-8 with at least one non-ASCII
// character, or neither.
Utf8Form utf8FormOf(std::string_view text) {
  bool nonAscii = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text, at);
    if (length == 0) return Utf8Form::NotUtf8;
    nonAscii = nonAscii || length > 1;
    at += length;
  }
  return nonAscii ? Utf8Form::Utf8 : Utf8Form::Ascii;
}

// How typical one Shift-JIS character is of Japanese text: kana most,
// punctuation and first-level kanji next.  What text read in the wrong
// encoding is made of counts against it: half-width kana, second-level
// kanji, the Latin-1 symbols of the first row, Greek and box drawing, and
// (from a UTF-8 reading) a character whose Shift-JIS form is ASCII.
int typicality(std::string_view character) {
  const auto lead = std::uint8_t(character[0]);
  if (character.size() == 1) {
    if (lead < 0x80) return -2;
    return (lead >= 0xA1 && lead <= 0xDF) ? -1 : -3;
  }
  const int code = lead << 8 | std::uint8_t(character[1]);
  if ((code >= 0x829F && code <= 0x82F1) || (code >= 0x8340 && code <= 0x8396) || code == 0x815B) return 3;
  if ((code >= 0x8140 && code <= 0x817E) || (code >= 0x824F && code <= 0x829A)) return 2;
  if (code >= 0x889F && code <= 0x9872) return 2;
  if (code >= 0x819A && code <= 0x81AC) return 1;
  if (code >= 0x8180 && code <= 0x8199) return -2;
  if ((code >= 0x989F && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEAA4)) return -1;
  return -3;
}

// The sum of the typicality of a reading's non-ASCII characters, and their
// number: readings are compared by the mean, as the same bytes make fewer
// characters in UTF-8.
struct Typicality {
  int sum = 0;
  int characters = 0;

  void add(int value) {
    sum += value;
    ++characters;
  }
  void add(const Typicality& other) {
    sum += other.sum;
    characters += other.characters;
  }
  bool exceeds(const Typicality& other) const { return sum * other.characters > other.sum * characters; }
  // By more than kClearMargin on the average of a character.
  bool exceedsClearly(const Typicality& other) const {
    return sum * other.characters > (other.sum + kClearMargin * other.characters) * characters;
  }
  static constexpr int kClearMargin = 2;
};

Typicality shiftJisTypicality(std::string_view sjis) {
  Typicality total;
  for (std::size_t at = 0; at < sjis.size(); at = nextCharacter(sjis, at)) {
    if (std::uint8_t(sjis[at]) >= 0x80) total.add(typicality(sjis.substr(at, characterLength(sjis, at))));
  }
  return total;
}

// The UTF-8 reading, weighed by the Shift-JIS form of each character; a
// character with none counts most against it.
Typicality utf8Typicality(std::string_view utf8) {
  Typicality total;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = utf8SequenceLength(utf8, at);
    if (length > 1) {
      const auto sjis = utf8ToCp932(utf8.substr(at, length));
      total.add(sjis ? typicality(*sjis) : -5);
    }
    at += length;
  }
  return total;
}

bool isJapanese(char32_t character) {
  return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x4E00 && character <= 0x9FFF) ||
         (character >= 0xFF01 && character <= 0xFF9F);
}

bool isAsciiLetter(char32_t character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

// A letter of the Latin, Greek or Cyrillic alphabets beyond ASCII.
bool isEuropeanLetter(char32_t character) {
  if (character == 0xD7 || character == 0xF7) return false;  // × and ÷
  return (character >= 0xC0 && character <= 0x24F) || (character >= 0x370 && character <= 0x3FF && character != 0x37E) ||
         (character >= 0x400 && character <= 0x4FF);
}

// The characters of well-formed UTF-8, in order.
std::vector<char32_t> utf8Characters(std::string_view utf8) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = utf8SequenceLength(utf8, at);
    characters.push_back(codePointOf(utf8.substr(at, length)));
    at += length;
  }
  return characters;
}

// Whether the UTF-8 reading writes Japanese: a kana, a kanji, a full-width
// form or a Japanese punctuation mark.
bool writesJapanese(std::string_view utf8) {
  const std::vector<char32_t> characters = utf8Characters(utf8);
  return std::any_of(characters.begin(), characters.end(), isJapanese);
}

// Whether every non-ASCII character of the UTF-8 reading is a Latin, Greek
// or Cyrillic letter, one of them at least next to another letter: words
// such as "Café" rather than two half-width kana that happen to make one
// such letter.
bool writesEuropeanWords(std::string_view utf8) {
  const std::vector<char32_t> characters = utf8Characters(utf8);
  const auto isLetter = [](char32_t c) { return isAsciiLetter(c) || isEuropeanLetter(c); };
  bool inAWord = false;
  for (std::size_t k = 0; k < characters.size(); ++k) {
    if (characters[k] < 0x80) continue;
    if (!isEuropeanLetter(characters[k])) return false;
    inAWord = inAWord || (k > 0 && isLetter(characters[k - 1])) ||
              (k + 1 < characters.size() && isLetter(characters[k + 1]));
  }
  return inAWord;
}

// Well-formed UTF-8 with non-ASCII characters that is UTF-8 rather than
// Shift-JIS that happens to be well-formed: not Shift-JIS at all, words of
// European letters, or more typical of Japanese read as UTF-8; clearly so
// when the UTF-8 reading writes no Japanese (a lone dash of UTF-8 is also
// two kanji of Shift-JIS).
bool readsAsUtf8(std::string_view text) {
  if (!cp932ToUtf8(text)) return true;
  if (writesEuropeanWords(text)) return true;
  const Typicality asUtf8 = utf8Typicality(text);
  const Typicality asShiftJis = shiftJisTypicality(text);
  return writesJapanese(text) ? asUtf8.exceeds(asShiftJis) : asUtf8.exceedsClearly(asShiftJis);
}

// The lines of a source that mixes UTF-8 lines with lines that cannot be
// UTF-8: the UTF-8 lines, taken together, must read as UTF-8.  A source
// that reads wholly as Shift-JIS is Shift-JIS unless its UTF-8 lines write
// Japanese: two half-width kana are often one UTF-8 symbol.
std::optional<SourceDecodingError> findMixedLines(std::string_view text) {
  int firstNotUtf8 = 0;
  int firstUtf8 = 0;
  bool utf8LinesAreShiftJis = true;
  bool utf8LinesWriteJapanese = false;
  Typicality asUtf8;
  Typicality asShiftJis;
  int lineNumber = 1;
  for (std::size_t at = 0; at < text.size(); ++lineNumber) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    switch (utf8FormOf(line)) {
      case Utf8Form::NotUtf8:
        if (firstNotUtf8 == 0) firstNotUtf8 = lineNumber;
        break;
      case Utf8Form::Utf8:
        if (firstUtf8 == 0) firstUtf8 = lineNumber;
        utf8LinesAreShiftJis = utf8LinesAreShiftJis && cp932ToUtf8(line);
        utf8LinesWriteJapanese = utf8LinesWriteJapanese || writesJapanese(line);
        asUtf8.add(utf8Typicality(line));
        asShiftJis.add(shiftJisTypicality(line));
        break;
      case Utf8Form::Ascii:
        break;
    }
  }
  if (firstNotUtf8 == 0 || firstUtf8 == 0) return std::nullopt;
  if (utf8LinesAreShiftJis && !asUtf8.exceeds(asShiftJis)) return std::nullopt;
  if (!utf8LinesWriteJapanese && cp932ToUtf8(text)) return std::nullopt;
  return SourceDecodingError{SourceDecodingError::Kind::Mixed, firstNotUtf8, 0, firstUtf8};
}

ShiftJisSource failure(SourceDecodingError error) { return {{}, error}; }

ShiftJisSource utf8ToShiftJis(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ShiftJisSource result;
  result.bytes.reserve(text.size());
  int lineNumber = 1;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text, at);
    if (length == 0) return failure({SourceDecodingError::Kind::NotUtf8, lineNumber});
    const std::string_view character = text.substr(at, length);
    at += length;
    if (length == 1) {
      result.bytes.push_back(std::uint8_t(character[0]));
      if (character[0] == '\n') ++lineNumber;
      continue;
    }
    const auto sjis = utf8ToCp932(character);
    if (!sjis) return failure({SourceDecodingError::Kind::NotInShiftJis, lineNumber, codePointOf(character)});
    result.bytes.insert(result.bytes.end(), sjis->begin(), sjis->end());
  }
  return result;
}

}  // namespace

std::string SourceDecodingError::message() const {
  std::string text = linePrefix(lineNumber);
  switch (kind) {
    case Kind::NotUtf8:
      return text.append(sclmText(SclmText::NotUtf8));
    case Kind::NotInShiftJis:
      return text.append(notInShiftJis(codePoint));
    case Kind::Mixed:
      return text.append(mixedWithUtf8(utf8LineNumber));
    case Kind::Utf16:
      return text.append(sclmText(SclmText::Utf16Source));
    case Kind::EucJp:
      return text.append(sclmText(SclmText::EucJpSource));
  }
  return text;
}

std::optional<SourceEncoding> parseSourceEncoding(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), asciiLower);
  if (folded == "auto") return SourceEncoding::Auto;
  if (folded == "sjis" || folded == "shift-jis" || folded == "shift_jis" || folded == "cp932")
    return SourceEncoding::ShiftJis;
  if (folded == "utf-8" || folded == "utf8") return SourceEncoding::Utf8;
  return std::nullopt;
}

SourceEncoding guessSourceEncoding(std::span<const std::uint8_t> source) {
  const std::string_view text = asText(source);
  if (text.starts_with(kByteOrderMark)) return SourceEncoding::Utf8;
  if (utf8FormOf(text) != Utf8Form::Utf8) return SourceEncoding::ShiftJis;
  return readsAsUtf8(text) ? SourceEncoding::Utf8 : SourceEncoding::ShiftJis;
}

ShiftJisSource toShiftJis(std::span<const std::uint8_t> source, SourceEncoding encoding) {
  if (encoding == SourceEncoding::Auto) {
    // UTF-16 is never UTF-8; EUC-JP is looked for where Shift-JIS would be taken.
    const auto foreign = findForeignEncoding(asText(source));
    if (foreign && foreign->encoding == ForeignEncoding::Utf16)
      return failure({SourceDecodingError::Kind::Utf16, foreign->lineNumber});
    encoding = guessSourceEncoding(source);
    if (encoding == SourceEncoding::ShiftJis) {
      if (foreign) return failure({SourceDecodingError::Kind::EucJp, foreign->lineNumber});
      if (auto mixed = findMixedLines(asText(source))) return failure(*mixed);
    }
  }
  if (encoding == SourceEncoding::ShiftJis) return {{source.begin(), source.end()}, {}};
  return utf8ToShiftJis(asText(source));
}

}  // namespace vex::sclm
