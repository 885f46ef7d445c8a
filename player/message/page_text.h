#pragma once

#include <cstddef>
#include <string_view>

namespace vex {

// The text of the page on screen, as drawn, so that the page can be drawn
// again after a menu or another screen covered it. A line break of the
// script is kept as a line feed byte. The page holds at most `kLimit` bytes;
// what comes after is cut and is not drawn again with the page.
class PageText {
 public:
  static constexpr std::size_t kLimit = 2024;

  // The script's control codes that reach the page.
  static constexpr int kNewLineCode = 3;
  static constexpr int kNewPageCode = 4;

  // Appends text up to its first NUL byte, cut before the first character
  // that would not fit whole.
  void append(std::string_view text);
  // kNewPageCode empties the page; kNewLineCode adds a line feed while there
  // is room; other codes do nothing.
  void control(int code);
  void clear() { length_ = 0; }

  std::string_view view() const { return {text_, length_}; }
  bool empty() const { return length_ == 0; }

 private:
  char text_[kLimit] = {};
  std::size_t length_ = 0;
};

}  // namespace vex
