/*
 * One XQueryPointer call yields both the pointer's place and the modifier state, and the two
 * public functions each take their part of that result. A null window, another video system or a
 * failed query all become nullopt, so a caller can tell an unknown state from a key that is not
 * held.
 */
#include "player/platform/sdl/x11_pointer.h"

#include "player/platform/virtual_key.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace vex {

namespace {

std::optional<unsigned int> modifierMask(std::uint32_t virtualKey) {
  switch (virtualKey) {
    case vk::Control:
      return ControlMask;
    case vk::Shift:
      return ShiftMask;
    case vk::Alt:
      return Mod1Mask;
    default:
      return std::nullopt;
  }
}

struct PointerQuery {
  Point inWindow;
  unsigned int modifiers = 0;
};

// XQueryPointer relative to the window: one round trip to the server.
std::optional<PointerQuery> queryPointer(SDL_Window* window) {
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int held = 0;
  if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, &x, &y, &held))
    return std::nullopt;  // the pointer is on another screen
  // Coordinates count from the window's top-left corner: with that at (100, 50) on the root
  // window, a pointer at (90, 60) gives (-10, 10).
  return PointerQuery{{x, y}, held};
}

}  // namespace

std::optional<bool> modifierHeldOnX11(SDL_Window* window, std::uint32_t virtualKey) {
  const std::optional<unsigned int> mask = modifierMask(virtualKey);
  if (!mask) return std::nullopt;
  const std::optional<PointerQuery> pointer = queryPointer(window);
  if (!pointer) return std::nullopt;
  return (pointer->modifiers & *mask) != 0;
}

std::optional<Point> pointerInWindowOnX11(SDL_Window* window) {
  const std::optional<PointerQuery> pointer = queryPointer(window);
  if (!pointer) return std::nullopt;
  return pointer->inWindow;
}

}  // namespace vex
