/*
 * Cuts a source held in memory into lines by line feed and maximum length, returning views into
 * the caller's bytes, which must outlive them. physicalLineNumbers runs the same reader, so its
 * numbers match the returned lines one for one.
 */
#include "compiler/source/line_reader.h"

#include <algorithm>

namespace vex::sclm {

LineReader::LineReader(std::span<const std::uint8_t> source)
    : source_(reinterpret_cast<const char*>(source.data()), source.size()) {}

std::optional<std::string_view> LineReader::next() {
  if (position_ >= source_.size()) {
    return std::nullopt;
  }
  std::string_view piece = source_.substr(position_, kMaxPiece);
  const std::size_t lineFeed = piece.find('\n');
  if (lineFeed != std::string_view::npos) {
    piece = piece.substr(0, lineFeed + 1);
  }
  // Advances by the untrimmed piece, so the line end and anything after a zero byte are skipped.
  position_ += piece.size();
  // For 1022 bytes and CR LF, the first piece ends in the CR and this is false; the second is the
  // LF alone, returned as an empty line, and this is true.
  endsLine_ = lineFeed != std::string_view::npos || position_ >= source_.size();

  piece = piece.substr(0, std::min(piece.size(), piece.find('\0')));
  if (piece.ends_with('\n')) {
    piece.remove_suffix(piece.ends_with("\r\n") ? 2 : 1);
  }
  return piece;
}

std::vector<int> physicalLineNumbers(std::span<const std::uint8_t> source) {
  std::vector<int> numbers;
  int physicalLine = 1;
  LineReader reader(source);
  while (reader.next()) {
    numbers.push_back(physicalLine);
    if (reader.endsLine()) ++physicalLine;
  }
  return numbers;
}

}  // namespace vex::sclm
