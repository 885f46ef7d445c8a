#pragma once

// Reads a scenario source line by line the way the converter sees it: pieces
// of at most 1023 bytes, each ending at the first LF.  A longer physical line
// becomes several lines.  The line end, CR LF or a bare LF, is removed; a CR
// without an LF stays part of the line.  A zero byte ends the line's text, as the line is kept as
// a zero-terminated string; what follows it up to the line end is ignored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vex::sclm {

class LineReader {
 public:
  static constexpr std::size_t kMaxPiece = 1023;

  explicit LineReader(std::span<const std::uint8_t> source);

  // The next line's bytes that count, or nullopt at the end of the source.
  std::optional<std::string_view> next();
  // The line returned last ends a physical line: with its line feed or at
  // the end of the source.
  bool endsLine() const { return endsLine_; }

 private:
  std::string_view source_;
  std::size_t position_ = 0;
  bool endsLine_ = false;
};

// For each line the reader returns, in order, the number of the physical
// line it is part of, as an editor counts lines (from 1).
std::vector<int> physicalLineNumbers(std::span<const std::uint8_t> source);

}  // namespace vex::sclm
