#pragma once

// The keyboard state and the mouse cursor as SDL sees them now.

#include "player/platform/input_state.h"

#include <optional>

namespace vex {

class SdlWindow;

class SdlInput final : public InputState {
 public:
  explicit SdlInput(SdlWindow& window) : window_(window) {}

  bool isKeyDown(std::uint32_t virtualKey) const override;
  // Read from the desktop's pointer, so it is right also outside the window.
  Point cursorPosition() const override;
  void setCursorPosition(Point position) override;
  // Called for every event the window receives: the pointer may have moved
  // since it was last asked for.  Until then the answer is kept, so that a
  // burst of scenes, each asking where the pointer is as it starts, costs one
  // round trip to the X server rather than one each.
  void forgetPointer() { pointer_.reset(); }

 private:
  // The pointer in the window's pixels: asked of the X server where there is
  // one, as SDL's desktop position can be stale there.
  Point pointerInWindow() const;

  SdlWindow& window_;
  mutable std::optional<Point> pointer_;
};

}  // namespace vex
