#include "player/platform/sdl/tests/weston_session.h"

#include <fstream>
#include <thread>

namespace vex::testing {

namespace {

// The desktop shell without its panel, its animations and its lock screen:
// every window shows at once, as it is, wherever the shell puts it.
constexpr const char* kConfiguration =
    "[core]\n"
    "idle-time=0\n"
    "[shell]\n"
    "panel-position=none\n"
    "background-color=0xff102030\n"
    "locking=false\n"
    "animation=none\n"
    "startup-animation=none\n"
    "close-animation=none\n"
    "focus-animation=none\n";

}  // namespace

WestonSession::WestonSession(const XvfbSession& x, const std::filesystem::path& runtimeFolder, std::int32_t width,
                             std::int32_t height) {
  const std::filesystem::path configuration = runtimeFolder / "weston.ini";
  std::ofstream(configuration) << kConfiguration;
  // Weston refuses a runtime folder that others may read.
  std::filesystem::permissions(runtimeFolder, std::filesystem::perms::owner_all);
  weston_.emplace(std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman",
                                           "--width=" + std::to_string(width), "--height=" + std::to_string(height),
                                           "--socket=" + socket_, "--config=" + configuration.string()},
                  std::map<std::string, std::string>{{"DISPLAY", x.display()},
                                                     {"XDG_RUNTIME_DIR", runtimeFolder.string()}},
                  "/");
  const ScreenSampler screen(x.display());
  for (int wait = 0; wait < 100 && !ready_; ++wait) {
    if (weston_->waitForExit(std::chrono::milliseconds(100))) return;
    ready_ = screen.isOpen() && std::filesystem::exists(runtimeFolder / socket_) &&
             screen.at({width / 2, height / 2}) == kBackground;
  }
}

WestonSession::~WestonSession() {
  if (weston_) weston_->stop(std::chrono::seconds(2));
}

}  // namespace vex::testing
