/*
 * Fills the page's fixed buffer; append relies on cutText returning no more than the room asked
 * for, so kLimit - length_ cannot wrap below zero.
 */
#include "player/message/page_text.h"

#include "player/message/text_cut.h"

#include <cstring>

namespace vex {

void PageText::append(std::string_view text) {
  const std::string_view taken = cutText(text, kLimit - length_);
  std::memcpy(text_ + length_, taken.data(), taken.size());
  length_ += taken.size();
}

void PageText::control(int code) {
  if (code == kNewPageCode) {
    clear();
    return;
  }
  if (code == kNewLineCode && length_ < kLimit) text_[length_++] = '\n';
}

}  // namespace vex
