/*
 * Asks the X server for the modifier state of this moment: the virtual key becomes an X mask bit,
 * which is then tested in the state that XQueryPointer returns.
 */
#include "player/platform/sdl/x11_modifiers.h"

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

}  // namespace

std::optional<bool> modifierHeldOnX11(SDL_Window* window, std::uint32_t virtualKey) {
  const std::optional<unsigned int> mask = modifierMask(virtualKey);
  if (!mask || !window) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  ::Display* display = info.info.x11.display;
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int held = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &held))
    return std::nullopt;
  // With Control (4) and Shift (1) down, held is 5: asking for Shift gives 5 & 1, true, and for
  // Alt 5 & 8, false.
  return (held & *mask) != 0;
}

}  // namespace vex
