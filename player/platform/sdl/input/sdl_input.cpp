/*
 * Answers key and pointer queries from SDL and the X server, each covering for the other. A
 * pointer position obtained from X is kept in window pixels and converted to client coordinates on
 * each request.
 */
#include "player/platform/sdl/input/sdl_input.h"

#include "player/platform/sdl/input/sdl_key_map.h"
#include "player/platform/sdl/sdl_window.h"
#include "player/platform/sdl/x11_pointer.h"

#include <SDL.h>

namespace vex {

bool SdlInput::isKeyDown(std::uint32_t virtualKey) const {
  if (isVirtualKeyHeld(virtualKey, SDL_GetKeyboardState(nullptr))) return true;
  // Once the window has had the keyboard, SDL's own state is complete.
  if (SDL_GetKeyboardFocus() == window_.handle()) return false;
  return modifierHeldOnX11(window_.handle(), virtualKey).value_or(false);
}

Point SdlInput::cursorPosition() const {
  return window_.clientFromWindow(pointerInWindow());
}

Point SdlInput::pointerInWindow() const {
  if (pointer_) return *pointer_;
  if (const std::optional<Point> onX11 = pointerInWindowOnX11(window_.handle())) return *(pointer_ = onX11);
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  int windowX = 0, windowY = 0;
  SDL_GetWindowPosition(window_.handle(), &windowX, &windowY);
  // SDL gave desktop coordinates, so the window's position is taken off; this answer is not kept.
  return {x - windowX, y - windowY};
}

void SdlInput::setCursorPosition(Point position) {
  const Point at = window_.windowFromClient(position);
  SDL_WarpMouseInWindow(window_.handle(), at.x, at.y);
  // The warp makes the kept position out of date.
  forgetPointer();
}

}  // namespace vex
