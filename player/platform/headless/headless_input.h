/*
 * Keeps one held flag for each key code below 256 and one cursor point; the setters only store
 * values, and the queries return what was stored last.
 */
#pragma once

// Key state and cursor that a test sets by hand.

#include "player/platform/input_state.h"

#include <bitset>
#include <cstdint>

namespace vex {

class HeadlessInput final : public InputState {
 public:
  bool isKeyDown(std::uint32_t virtualKey) const override {
    return virtualKey < heldKeys_.size() && heldKeys_.test(virtualKey);
  }
  Point cursorPosition() const override { return cursor_; }
  void setCursorPosition(Point position) override { cursor_ = position; }

  void setKeyHeld(std::uint32_t virtualKey, bool held) {
    // Larger codes are dropped, because bitset::set would throw for them.
    if (virtualKey < heldKeys_.size()) heldKeys_.set(virtualKey, held);
  }

 private:
  std::bitset<256> heldKeys_;
  Point cursor_;
};

}  // namespace vex
