#pragma once

// What the engine asks about the input devices at the moment of asking, as
// opposed to the input messages queued before.

#include "player/platform/geometry.h"

#include <cstdint>

namespace vex {

class InputState {
 public:
  virtual ~InputState() = default;

  // True while the key with this virtual-key code is held down.
  virtual bool isKeyDown(std::uint32_t virtualKey) const = 0;
  // The mouse cursor in client coordinates (may lie outside the client area).
  virtual Point cursorPosition() const = 0;
  // Moves the mouse cursor to a position in client coordinates.
  virtual void setCursorPosition(Point position) = 0;
};

}  // namespace vex
