/*
 * Walks one source line from left to right through a single position that the readers move forward
 * and never rewind, even on failure. Text results are views into the line given to the
 * constructor, so its storage must outlive them. Some readers consume their terminator and others
 * leave it for the caller, so what may follow a call depends on which reader ran.
 */
#include "compiler/source/source_cursor.h"

#include "compiler/source/sjis_cut.h"

namespace vex::sclm {
namespace {

bool isBlank(char byte) { return byte == ' ' || byte == '\t'; }
bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

}  // namespace

bool SourceCursor::take(char byte) {
  // The end test must come first, because peek() indexes the line without a bounds check.
  if (atEnd() || peek() != byte) {
    return false;
  }
  advance();
  return true;
}

void SourceCursor::skipBlanks() {
  while (!atEnd() && isBlank(peek())) {
    advance();
  }
}

Scan<std::string_view> SourceCursor::readWord() {
  const std::size_t start = position_;
  while (!atEnd() && peek() != ' ' && peek() != ':') {
    advance();
  }
  // A word needs a terminator: "end:" gives "end", but "end" as the last bytes of the line fails.
  if (atEnd()) {
    return Scan<std::string_view>::failed(SclmText::UnknownCommand);
  }
  return Scan<std::string_view>::found(line_.substr(start, position_ - start));
}

Scan<std::string_view> SourceCursor::readMessage(char quote) { return readUpTo(quote, SclmText::StringNotClosed); }

Scan<std::string_view> SourceCursor::readUpTo(char terminator, SclmText endMessage) {
  const std::size_t start = position_;
  const std::size_t end = line_.find(terminator, start);
  if (end == std::string_view::npos) {
    // After a failed search nothing is left to read, so atEnd() holds.
    skipToEnd();
    return Scan<std::string_view>::failed(endMessage);
  }
  position_ = end + 1;
  return Scan<std::string_view>::found(line_.substr(start, end - start));
}

Scan<std::string_view> SourceCursor::readFileName() {
  using Result = Scan<std::string_view>;
  skipBlanks();
  const std::size_t start = position_;
  for (;; advance()) {
    if (atEnd()) {
      return Result::failed(SclmText::CommandNotClosed);
    }
    const char byte = peek();
    // Tested before the length, so a name of exactly 255 bytes still passes. Comparing single
    // bytes works in Shift-JIS, where the second byte of a character is 0x40 or higher, above
    // colon, comma and space.
    if (byte == ':' || byte == ',') {
      return Scan<std::string_view>::found(line_.substr(start, position_ - start));
    }
    if (position_ - start == kMaxFileName) {
      return Result::failed(SclmText::FileNameTooLong);
    }
    if (isBlank(byte)) {
      return Result::failed(SclmText::FileNameHasBlank);
    }
  }
}

Scan<std::uint16_t> SourceCursor::readNumber() {
  using Result = Scan<std::uint16_t>;
  skipBlanks();
  if (atEnd()) {
    return Result::failed(SclmText::CommandNotClosed);
  }
  std::uint32_t value = 0;
  for (std::size_t digits = 0;; ++digits, advance()) {
    if (atEnd()) {
      return Result::failed(SclmText::NumberNotClosed);
    }
    const char byte = peek();
    // Needs one digit first, so a bare ":" is NotANumber. A tab is not in this list and fails
    // below, even after digits.
    if (digits > 0 && (byte == ':' || byte == ',' || byte == ' ')) {
      break;
    }
    if (!isDigit(byte)) {
      return Result::failed(SclmText::NotANumber);
    }
    if (digits == kMaxNumberDigits) {
      return Result::failed(SclmText::TooManyDigits);
    }
    value = value * 10 + static_cast<std::uint32_t>(byte - '0');
  }
  skipBlanks();
  if (atEnd()) {
    return Result::failed(SclmText::CommandNotClosed);
  }
  // Six digits reach at most 999999, which fits the 32-bit sum; the cast then wraps, so 70000
  // becomes 4464.
  return Result::found(static_cast<std::uint16_t>(value));
}

Scan<std::string_view> SourceCursor::readLabelName() {
  using Result = Scan<std::string_view>;
  const std::size_t start = position_;
  for (;; advance()) {
    if (atEnd()) {
      return Result::failed(SclmText::CommandNotClosed);
    }
    const char byte = peek();
    if (byte == ':') {
      advance();
      // The colon is already consumed, hence the - 1: "ab:" read from 0 leaves the position at 3
      // and gives two bytes.
      return Scan<std::string_view>::found(line_.substr(start, position_ - 1 - start));
    }
    if (position_ - start == kMaxLabelName) {
      return Result::failed(SclmText::LabelTooLong);
    }
    // Blanks are not skipped beforehand, so one in front of the label fails too.
    if (isBlank(byte)) {
      return Result::failed(SclmText::LabelHasBlank);
    }
  }
}

Scan<std::string_view> SourceCursor::readTitle() {
  using Result = Scan<std::string_view>;
  const std::size_t start = position_;
  for (;; advance()) {
    if (atEnd()) {
      return Result::failed(SclmText::CommandNotClosed);
    }
    if (peek() == ':') {
      advance();
      return Scan<std::string_view>::found(line_.substr(start, position_ - 1 - start));
    }
    if (position_ - start == kMaxTitle) {
      return Result::failed(SclmText::TitleTooLong);
    }
  }
}

Scan<Choice> SourceCursor::readChoice() {
  using Result = Scan<Choice>;
  skipBlanks();
  if (atEnd()) {
    return Result::failed(SclmText::CommandNotClosed);
  }
  // From " L1, Yes, now:" the label is "L1" and the caption "Yes, now", since only the first comma
  // separates. Blanks before a comma or colon stay in the text.
  const Scan<std::string_view> label = readUpTo(',', SclmText::TooFewArguments);
  if (!label.ok()) {
    return Result::failed(*label.error);
  }
  skipBlanks();
  if (atEnd()) {
    return Result::failed(SclmText::CommandNotClosed);
  }
  const Scan<std::string_view> caption = readUpTo(':', SclmText::CommandNotClosed);
  if (!caption.ok()) {
    return Result::failed(*caption.error);
  }
  return Result::found(Choice{label.value, cutSjis(caption.value, kMaxCaption)});
}

}  // namespace vex::sclm
