// Full screen through SDL's Wayland driver on a wide output: Wayland changes
// no display modes, and the picture keeps its aspect between black bars as
// under X11, rather than stretched over the output by a mode SDL emulates.

#include "player/platform/sdl/tests/demo_play.h"
#include "player/platform/sdl/tests/weston_session.h"
#include "player/platform/sdl/tests/xvfb_session.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <thread>

namespace vex::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::int32_t kOutputWidth = 1920;
constexpr std::int32_t kOutputHeight = 1080;

bool eventually(const std::function<bool()>& done) {
  for (int attempt = 0; attempt < 150; ++attempt) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

std::optional<ScreenPoint> menuBarOf(const XvfbSession& xvfb) {
  const auto screen = xvfb.screenshot(0, 0, kOutputWidth, kOutputHeight);
  if (!screen) return std::nullopt;
  for (std::int32_t y = 0; y < kOutputHeight; ++y) {
    std::int32_t run = 0;
    for (std::int32_t x = 0; x < kOutputWidth; ++x) {
      const std::uint8_t* pixel = &(*screen)[(std::size_t(y) * kOutputWidth + std::size_t(x)) * 3];
      run = pixel[0] == 0xF0 && pixel[1] == 0xF0 && pixel[2] == 0xF0 ? run + 1 : 0;
      if (run == 600) return ScreenPoint{x - run + 1, y};
    }
  }
  return std::nullopt;
}

TEST(Vex091WaylandFullScreenTest, APictureOnAWideOutputKeepsItsAspectBetweenBars) {
  if (!onPath({"Xvfb", "weston", "xdotool", "import", "python3"}))
    GTEST_SKIP() << "needs Xvfb, weston, xdotool, imagemagick, python3";
  if (!playerBuilt()) GTEST_SKIP() << "needs vex091 and sclm2 built beside the tests";
  std::string pattern = (fs::temp_directory_path() / "vex-wayland-wide-XXXXXX").string();
  const fs::path root = mkdtemp(pattern.data());
  fs::create_directories(root / "runtime");
  const auto game = makeDemoGame(root);
  ASSERT_TRUE(game);
  {
    XvfbSession xvfb(kOutputWidth + 100, kOutputHeight + 100);
    ASSERT_TRUE(xvfb.ready());
    WestonSession weston(xvfb, root / "runtime", kOutputWidth, kOutputHeight);
    ASSERT_TRUE(weston.ready()) << "weston did not start";
    auto environment = playerEnvironment(root);
    environment["WAYLAND_DISPLAY"] = weston.socket();
    environment["SDL_VIDEODRIVER"] = "wayland";
    ChildProcess player({(binaryFolder() / "vex091").string()}, environment, *game);
    const ScreenSampler screen(xvfb.display());
    ASSERT_TRUE(screen.isOpen());
    // The shell puts the window anywhere: its menu bar is the first row
    // with the bar's face colour across 600 pixels.  A click below the bar
    // gives it the keyboard.
    std::optional<ScreenPoint> bar;
    ASSERT_TRUE(eventually([&] { return (bar = menuBarOf(xvfb)).has_value(); })) << "no window";
    const ScreenPoint middle{kOutputWidth / 2, kOutputHeight / 2};
    xvfb.xdotool("mousemove " + std::to_string(kOutputWidth + 50) + " " + std::to_string(kOutputHeight + 50) +
                 " sleep 0.2 mousemove " + std::to_string(bar->x + 320) + " " + std::to_string(bar->y + 300) +
                 " sleep 0.2 click 1 sleep 0.3 key F1");
    // 1440 × 1080 in the middle: 240 black columns on each side, the picture between.
    const auto fullScreen = [&] {
      return screen.at({5, 5}) != WestonSession::kBackground && screen.at({kOutputWidth - 5, kOutputHeight - 5}) !=
                                                                     WestonSession::kBackground;
    };
    ASSERT_TRUE(eventually(fullScreen)) << "no full screen";
    EXPECT_TRUE(eventually([&] {
      return screen.at({120, middle.y}) == 0 && screen.at({kOutputWidth - 120, middle.y}) == 0 &&
             screen.at({250, middle.y}) != 0 && screen.at({kOutputWidth - 250, middle.y}) != 0;
    })) << "the picture stretched over the bars";
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace vex::testing
