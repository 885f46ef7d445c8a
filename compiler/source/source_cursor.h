#pragma once

// A position in one source line and the readers for the pieces of a command:
// the command word, message text, file names, numbers, label names, the
// window title and a choice's label and caption.  Each reader stops at the
// first problem and names the message for it.

#include "compiler/source/sclm_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vex::sclm {

// What a reader found: a value, or the message that ends the conversion.
template <typename T>
struct Scan {
  T value{};
  std::optional<SclmText> error;

  static Scan found(T value) { return {value, std::nullopt}; }
  static Scan failed(SclmText text) { return {T{}, text}; }
  bool ok() const { return !error.has_value(); }
};

struct Choice {
  std::string_view label;
  std::string_view caption;
};

class SourceCursor {
 public:
  static constexpr std::size_t kMaxFileName = 255;
  static constexpr std::size_t kMaxNumberDigits = 6;
  static constexpr std::size_t kMaxLabelName = 32;
  static constexpr std::size_t kMaxTitle = 255;
  static constexpr std::size_t kMaxCaption = 255;

  explicit SourceCursor(std::string_view line) : line_(line) {}

  bool atEnd() const { return position_ >= line_.size(); }
  std::size_t position() const { return position_; }
  // The byte at the cursor; only when not at the end.
  char peek() const { return line_[position_]; }
  void advance() { ++position_; }
  // Consumes the byte at the cursor if it equals `byte`.
  bool take(char byte);
  void skipToEnd() { position_ = line_.size(); }
  // The bytes from the cursor to the end of the line.
  std::string_view rest() const { return line_.substr(position_); }
  void skipBlanks();

  // The bytes up to the next space or colon, which stays unread.
  Scan<std::string_view> readWord();
  // The text up to the next `quote` byte, which is consumed.
  Scan<std::string_view> readMessage(char quote);
  // Blanks, then a name up to a colon or comma, which stays unread.
  Scan<std::string_view> readFileName();
  // Blanks, up to six digits, blanks.  The value keeps its low 16 bits.
  Scan<std::uint16_t> readNumber();
  // A label name up to the colon, which is consumed.
  Scan<std::string_view> readLabelName();
  // A window title up to the colon, which is consumed; blanks included.
  Scan<std::string_view> readTitle();
  // Blanks, a label up to the comma, blanks, a caption up to the colon.  The
  // comma and the colon are consumed.  A caption keeps its first 255 bytes.
  Scan<Choice> readChoice();

 private:
  // The bytes from the cursor up to `terminator`, which is consumed.
  // `endMessage` when the line ends first.
  Scan<std::string_view> readUpTo(char terminator, SclmText endMessage);

  std::string_view line_;
  std::size_t position_ = 0;
};

}  // namespace vex::sclm
