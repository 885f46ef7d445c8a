#include "player/message/page_text.h"

#include "common/sjis.h"

#include <cstring>

namespace vex {

void PageText::append(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::size_t room = kLimit - length_;
  std::size_t taken = 0;
  while (taken < text.size()) {
    std::size_t next = nextCharacter(text, taken);
    if (next > room) break;
    taken = next;
  }
  std::memcpy(text_ + length_, text.data(), taken);
  length_ += taken;
}

void PageText::control(int code) {
  if (code == kNewPageCode) {
    clear();
    return;
  }
  if (code == kNewLineCode && length_ < kLimit) text_[length_++] = '\n';
}

}  // namespace vex
