// The player through SDL's Wayland driver: vex091 plays the demo game in a
// Weston compositor (shown under Xvfb), driven with xdotool through the
// compositor and looked at through screenshots of its output.

#include "player/platform/sdl/tests/demo_play.h"
#include "player/platform/sdl/tests/weston_session.h"
#include "player/platform/sdl/tests/xvfb_session.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <functional>
#include <thread>

namespace vex::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::int32_t kMenuBarHeight = 20;
// The blinking mark of a click wait covers at most this many pixels.
constexpr std::size_t kMarkPixels = 22 * 22;

class Vex091WaylandTest : public ::testing::Test {
 protected:
  virtual std::int32_t outputWidth() const { return 1600; }
  virtual std::int32_t outputHeight() const { return 1200; }

  void SetUp() override {
    if (!onPath({"Xvfb", "weston", "xdotool", "import", "python3"}))
      GTEST_SKIP() << "needs Xvfb, weston, xdotool, imagemagick, python3";
    if (!playerBuilt()) GTEST_SKIP() << "needs vex091 and sclm2 built beside the tests";
    std::string pattern = (fs::temp_directory_path() / "vex-wayland-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::create_directories(root_ / "runtime");
    const auto game = makeDemoGame(root_);
    ASSERT_TRUE(game);
    game_ = *game;
    // Room around the compositor's output, for the pointer to leave it.
    xvfb_.emplace(outputWidth() + 100, outputHeight() + 100);
    ASSERT_TRUE(xvfb_->ready());
    weston_.emplace(*xvfb_, root_ / "runtime", outputWidth(), outputHeight());
    ASSERT_TRUE(weston_->ready()) << "weston did not start";
  }

  void TearDown() override {
    player_.reset();
    weston_.reset();
    xvfb_.reset();
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }

  void startPlayer() {
    auto environment = playerEnvironment(root_);
    environment["WAYLAND_DISPLAY"] = weston_->socket();
    environment["SDL_VIDEODRIVER"] = "wayland";
    player_ = std::make_unique<ChildProcess>(std::vector<std::string>{(binaryFolder() / "vex091").string()},
                                             environment, game_);
  }

  // The output's pixels, or a part of them.
  std::vector<std::uint8_t> output(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
    return xvfb_->screenshot(x, y, width, height).value_or(std::vector<std::uint8_t>{});
  }

  // The shell puts the window where it likes: the window's top-left corner
  // is the start of the first row of the output that holds the menu bar's
  // face colour across 600 pixels (its labels lie lower).
  bool findWindow() {
    const auto screen = output(0, 0, outputWidth(), outputHeight());
    if (screen.empty()) return false;
    for (std::int32_t y = 0; y < outputHeight(); ++y) {
      std::int32_t run = 0;
      for (std::int32_t x = 0; x < outputWidth(); ++x) {
        const std::uint8_t* pixel = &screen[(std::size_t(y) * outputWidth() + std::size_t(x)) * 3];
        run = pixel[0] == 0xF0 && pixel[1] == 0xF0 && pixel[2] == 0xF0 ? run + 1 : 0;
        if (run < 600) continue;
        picture_ = {x - run + 1, y + kMenuBarHeight};
        return true;
      }
    }
    return false;
  }
  bool waitForWindow() {
    return eventually([this] { return findWindow(); });
  }
  // The window, `area` below its bar, lies wholly on the output: its bar's
  // first row shows across the whole width, and the picture ends above the
  // output's bottom edge.
  bool wholeWindowShown(std::int32_t width, std::int32_t height) {
    if (!findWindow() || picture_.y + height > outputHeight()) return false;
    const auto row = output(picture_.x, picture_.y - kMenuBarHeight, std::min(width + 1, outputWidth() - picture_.x), 1);
    const std::size_t face = pixelsOf(row, 0xF0, 0xF0, 0xF0);
    return face == std::size_t(width) && row.size() == std::size_t(width + 1) * 3;
  }

  // Savedata/WindowSize.dat as the player keeps it: the picture area and
  // sharp bilinear scaling.
  void rememberWindow(std::int32_t width, std::int32_t height) const {
    fs::create_directories(game_ / "Savedata");
    std::ofstream file(game_ / "Savedata" / "WindowSize.dat", std::ios::binary | std::ios::trunc);
    const auto u32 = [&file](std::int32_t value) {
      for (int shift = 0; shift < 32; shift += 8) file.put(char(std::uint32_t(value) >> shift & 0xFF));
    };
    file << "VXWSIZE1";
    u32(width);
    u32(height);
    file.put(1);
  }

  // Polls until `done` holds, for up to ten seconds.
  static bool eventually(const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (done()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  std::vector<std::uint8_t> shot(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
    return output(picture_.x + x, picture_.y + y, width, height);
  }
  std::vector<bool> text() const { return textMask(shot(25, 25, 590, 150)); }
  // The shell places the window anywhere: at twice the size, part of it may
  // lie beyond the output's edges.
  std::size_t notTwiceAsLargeWhereShown(const std::vector<std::uint8_t>& small) const {
    const std::int32_t width = std::min(1280, outputWidth() - picture_.x);
    const std::int32_t height = std::min(960, outputHeight() - picture_.y);
    return notTwiceAsLarge(small, shot(0, 0, width, height), std::size_t(width), std::size_t(height));
  }

  // The pointer leaves the compositor's window and comes back at a place of
  // the picture: Weston's X11 backend follows the pointer only once it has
  // entered its window.
  void pointTo(std::int32_t x, std::int32_t y) const {
    xvfb_->xdotool("mousemove " + std::to_string(outputWidth() + 50) + " " + std::to_string(outputHeight() + 50) +
                   " sleep 0.2 mousemove " + std::to_string(picture_.x + x) + " " + std::to_string(picture_.y + y) +
                   " sleep 0.2");
  }
  void click(std::int32_t x, std::int32_t y) const {
    pointTo(x, y);
    xvfb_->xdotool("click 1");
  }

  // Waits until the text area shows text that has stopped changing and is
  // not `before`.
  bool waitForTextOtherThan(const std::vector<bool>& before) const {
    std::vector<bool> last;
    for (int attempt = 0; attempt < 50; ++attempt) {
      std::vector<bool> now = text();
      if (std::count(now.begin(), now.end(), true) > 100 && now == last && now != before) return true;
      last = std::move(now);
      std::this_thread::sleep_for(300ms);
    }
    return false;
  }

  fs::path root_;
  fs::path game_;
  std::optional<XvfbSession> xvfb_;
  std::optional<WestonSession> weston_;
  std::unique_ptr<ChildProcess> player_;
  ScreenPoint picture_;
};

TEST_F(Vex091WaylandTest, PlaysClickByClickScalesTheWindowAndGoesFullScreen) {
  startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(200, 330, 240, 58), 0xA0, 0xA0, 0xA0) > 200; }))
      << "no title menu";

  click(320, 343);  // 最初から始める
  ASSERT_TRUE(waitForTextOtherThan({})) << "no text in the message window";
  const auto firstPage = text();
  click(320, 300);
  ASSERT_TRUE(waitForTextOtherThan(firstPage)) << "the click went on to no other text";

  // 設定, 画面モード, ×2: the window at twice the size, every pixel a square
  // of four (but for the blinking wait mark).
  // The page as it stands once the pointer has left the quick bar: the
  // same at two looks but for the mark.
  pointTo(320, 300);
  std::vector<std::uint8_t> small = shot(0, 0, 640, 480);
  ASSERT_TRUE(eventually([&] {
    std::vector<std::uint8_t> now = shot(0, 0, 640, 480);
    const bool same = differingPixels(now, small) <= kMarkPixels;
    small = std::move(now);
    return same && pixelsOf(shot(0, 450, 640, 30), 0xE0, 0xE0, 0x00) == 0;
  }));
  click(95, 10 - kMenuBarHeight);
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(60, 0, 300, 90), 0xF0, 0xF0, 0xF0) > 5000; }))
      << "no list under 設定";
  pointTo(130, 32 - kMenuBarHeight);
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(240, 0, 140, 100), 0xF0, 0xF0, 0xF0) > 3000; }))
      << "no list beside 画面モード";
  // The shell placed the window by its size at ×1: at twice the size it is
  // placed again, wholly on the output.
  click(300, 90 - kMenuBarHeight);
  EXPECT_TRUE(eventually([&] { return wholeWindowShown(1280, 960) && notTwiceAsLargeWhereShown(small) <= 4 * kMarkPixels; }))
      << "not twice as large, wholly on the output";

  // F1: the picture fills the output, 2.5 times its size; F1 again: back
  // in a window at twice the size.
  xvfb_->xdotool("key F1");
  const ScreenSampler screen(xvfb_->display());
  ASSERT_TRUE(screen.isOpen());
  EXPECT_TRUE(eventually([&] {
    return screen.at({800, outputHeight() - 5}) != WestonSession::kBackground &&
           screen.at({5, 5}) != WestonSession::kBackground;
  })) << "the picture reaches the bottom and the top-left corner";
  EXPECT_TRUE(eventually([this] { return textPixels(output(60, 60, 1480, 380)) > 200u; })) << "the text, scaled";
  xvfb_->xdotool("key F1");
  EXPECT_TRUE(eventually([&] { return findWindow() && notTwiceAsLargeWhereShown(small) <= 4 * kMarkPixels; }))
      << "no window at twice the size after full screen";
}

// The shell places a window once, when it first shows: a window that shows
// at ×1 and grows to the remembered ×2 after may reach past the output.
// Each of three starts shows it wholly on the output.
TEST_F(Vex091WaylandTest, ARememberedTwiceAsLargeWindowStartsWhollyOnTheOutput) {
  rememberWindow(1280, 960);
  for (int start = 0; start < 3; ++start) {
    startPlayer();
    EXPECT_TRUE(eventually([this] { return wholeWindowShown(1280, 960); })) << "start " << start;
    player_->stop(10s);
    ASSERT_TRUE(eventually([this] { return !findWindow(); })) << "the window stays after the end";
  }
}

// An output that holds ×2 with little room to spare: the shell places the
// ×1 window where ×2 would reach past the output's edges.
class Vex091SmallWaylandOutputTest : public Vex091WaylandTest {
 protected:
  std::int32_t outputWidth() const override { return 1300; }
  std::int32_t outputHeight() const override { return 1060; }
};

TEST_F(Vex091SmallWaylandOutputTest, TwiceTheSizeFromTheMenuIsPlacedAgainWhollyOnTheOutput) {
  startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(200, 330, 240, 58), 0xA0, 0xA0, 0xA0) > 200; }))
      << "no title menu";
  // 設定, 画面モード, ×2.
  click(95, 10 - kMenuBarHeight);
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(60, 0, 300, 90), 0xF0, 0xF0, 0xF0) > 5000; }))
      << "no list under 設定";
  pointTo(130, 32 - kMenuBarHeight);
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(240, 0, 140, 100), 0xF0, 0xF0, 0xF0) > 3000; }))
      << "no list beside 画面モード";
  click(300, 90 - kMenuBarHeight);
  EXPECT_TRUE(eventually([this] { return wholeWindowShown(1280, 960); })) << "not wholly on the output";
}

}  // namespace
}  // namespace vex::testing
