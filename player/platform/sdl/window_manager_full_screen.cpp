#include "player/platform/sdl/window_manager_full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace vex {

namespace {

// A window named by a stale property may be gone: the error that reading
// it then raises must not end the process, as Xlib's default handler would.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// The values of a property of 32-bit items, empty when it is missing.
std::vector<unsigned long> readProperty(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &left, &data) ==
          Success &&
      format == 32 && data) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    values.assign(items, items + count);
  }
  if (data) XFree(data);
  return values;
}

// The window manager's check window, which names itself, as the EWMH asks.
bool hasWindowManager(Display* display, Window root) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const std::vector<unsigned long> named = readProperty(display, root, check, XA_WINDOW);
  if (named.empty()) return false;
  const std::vector<unsigned long> itself = readProperty(display, Window(named[0]), check, XA_WINDOW);
  return !itself.empty() && itself[0] == named[0];
}

bool supportsFullScreenState(Display* display, Window root) {
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  const std::vector<unsigned long> supported =
      readProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
  return std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}

// What `ask` says of the X display's root window, asked with errors ignored;
// `otherwise` on other video systems, false when SDL cannot tell.
template <class Ask>
bool askRootWindow(SDL_Window* window, bool otherwise, Ask ask) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return false;
  if (info.subsystem != SDL_SYSWM_X11) return otherwise;
  Display* display = info.info.x11.display;
  const Window root = DefaultRootWindow(display);
  XSync(display, False);
  const auto previous = XSetErrorHandler(ignoreError);
  const bool answer = ask(display, root);
  XSync(display, False);
  XSetErrorHandler(previous);
  return answer;
}

}  // namespace

bool windowManagerDoesFullScreen(SDL_Window* window) {
  return askRootWindow(window, true, [](Display* display, Window root) {
    return hasWindowManager(display, root) && supportsFullScreenState(display, root);
  });
}

bool windowManagerRuns(SDL_Window* window) {
  return askRootWindow(window, true, [](Display* display, Window root) { return hasWindowManager(display, root); });
}

}  // namespace vex
