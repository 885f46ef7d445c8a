#pragma once

// The keyboard state and the mouse cursor as SDL sees them now.

#include "player/platform/input_state.h"

namespace vex {

class SdlWindow;

class SdlInput final : public InputState {
 public:
  explicit SdlInput(SdlWindow& window) : window_(window) {}

  bool isKeyDown(std::uint32_t virtualKey) const override;
  // Read from the desktop's pointer, so it is right also outside the window.
  Point cursorPosition() const override;
  void setCursorPosition(Point position) override;

 private:
  // The pointer in the window's pixels: asked of the X server where there is
  // one, as SDL's desktop position can be stale there.
  Point pointerInWindow() const;

  SdlWindow& window_;
};

}  // namespace vex
