#pragma once

// A Wayland compositor for end-to-end tests: Weston shown in a window of an
// X display (its X11 backend, drawing in software), with its socket in a
// runtime folder of the test's own.  Wayland clients appear in that window,
// where xdotool's pointer and keys reach them and screenshots of the X
// screen see them.  Weston's headless backend offers no seat at all, so
// nothing could click there, and SDL 2.26's Wayland driver does not start
// without a seat.

#include "player/platform/sdl/tests/xvfb_session.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vex::testing {

class WestonSession {
 public:
  // The compositor's output, `width` × `height`, at the X screen's top-left
  // corner; the X screen should be larger, so that the pointer can leave it.
  WestonSession(const XvfbSession& x, const std::filesystem::path& runtimeFolder, std::int32_t width,
                std::int32_t height);
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;
  ~WestonSession();

  // The compositor runs and shows its desktop.
  bool ready() const { return ready_; }
  // WAYLAND_DISPLAY for its clients, in the runtime folder.
  const std::string& socket() const { return socket_; }
  // The desktop's colour where no window is.
  static constexpr std::uint32_t kBackground = 0x102030;

 private:
  std::optional<ChildProcess> weston_;
  std::string socket_ = "vex-wayland";
  bool ready_ = false;
};

}  // namespace vex::testing
