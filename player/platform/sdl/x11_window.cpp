/*
 * Changes attributes of an SDL window straight through Xlib. Each call first asks SDL for the X
 * display and window, returns quietly when there is none, then queues its request and flushes it.
 */
#include "player/platform/sdl/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <optional>

namespace vex {

namespace {

struct X11Window {
  ::Display* display;
  ::Window window;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know which struct layout the caller has, so it must be set before
  // the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

}  // namespace

void setLegacyWindowName(SDL_Window* window, const std::string& utf8) {
  const auto x11 = x11WindowOf(window);
  if (!x11) return;
  char* list[] = {const_cast<char*>(utf8.c_str())};
  XTextProperty name{};
  // A positive result counts characters that no form holds, written as a
  // default character; a negative one is an error.
  if (Xutf8TextListToTextProperty(x11->display, list, 1, XStdICCTextStyle, &name) < Success) return;
  XSetWMName(x11->display, x11->window, &name);
  // Xlib allocated the converted text; XSetWMName has already copied it into its request.
  XFree(name.value);
  XFlush(x11->display);
}

void clearWindowOnResize(SDL_Window* window, bool clear) {
  const auto x11 = x11WindowOf(window);
  if (!x11) return;
  XSetWindowAttributes attributes{};
  // Old contents are dropped on resize in both cases; the background alone decides whether black
  // is painted.
  attributes.bit_gravity = ForgetGravity;
  unsigned long mask = CWBitGravity;
  if (clear) {
    attributes.background_pixel = BlackPixel(x11->display, DefaultScreen(x11->display));
    mask |= CWBackPixel;
  } else {
    attributes.background_pixmap = None;
    mask |= CWBackPixmap;
  }
  XChangeWindowAttributes(x11->display, x11->window, mask, &attributes);
  XFlush(x11->display);
}

}  // namespace vex
