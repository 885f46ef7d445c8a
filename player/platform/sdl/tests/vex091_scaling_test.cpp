// The player's picture on a real (virtual) screen, scaled each of the three
// ways, in a window between whole multiples and in full screen at 1080p,
// compared pixel for pixel with the picture at its own size scaled by the
// PictureScaler; what a signal to end leaves behind; and the size a
// maximised window keeps.

#include "player/graphics/picture_scaler.h"
#include "player/platform/sdl/tests/demo_play.h"
#include "player/platform/sdl/tests/xvfb_session.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

namespace vex::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::int32_t kMenuBarHeight = 20;
constexpr Size kPicture{640, 480};
const Size kScreen{1920, 1080};

// Polls until `done` holds, for up to fifteen seconds.
bool eventually(const std::function<bool()>& done) {
  for (int attempt = 0; attempt < 150; ++attempt) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

std::vector<std::uint32_t> pixelsOfShot(const std::vector<std::uint8_t>& rgb) {
  std::vector<std::uint32_t> pixels(rgb.size() / 3);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = 0xFF000000u | std::uint32_t(rgb[3 * i]) << 16 | std::uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  return pixels;
}

std::vector<std::uint8_t> shotOfPixels(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(3 * pixels.size());
  for (const std::uint32_t pixel : pixels) {
    rgb.push_back(std::uint8_t(pixel >> 16));
    rgb.push_back(std::uint8_t(pixel >> 8));
    rgb.push_back(std::uint8_t(pixel));
  }
  return rgb;
}

// The title screen at its own size scaled to `size` as `scaling` scales.
std::vector<std::uint8_t> scaledReference(const std::vector<std::uint8_t>& reference, Size size, Scaling scaling) {
  const std::vector<std::uint32_t> source = pixelsOfShot(reference);
  std::vector<std::uint32_t> out(std::size_t(size.width) * std::size_t(size.height));
  PictureScaler scaler(kPicture, size, scaling);
  scaler.scale(source.data(), std::size_t(kPicture.width), out.data(), std::size_t(size.width),
               {0, 0, size.width, size.height});
  return shotOfPixels(out);
}

class Vex091ScalingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath({"Xvfb", "xdotool", "xwininfo", "import", "python3"}))
      GTEST_SKIP() << "needs Xvfb, xdotool, x11-utils, imagemagick, python3";
    if (windowManager() == WindowManager::Openbox && !onPath({"openbox"})) GTEST_SKIP() << "needs openbox";
    if (!playerBuilt()) GTEST_SKIP() << "needs vex091 and sclm2 built beside the tests";
    std::string pattern = (fs::temp_directory_path() / "vex-scaling-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::create_directories(root_ / "runtime");
    const auto game = makeDemoGame(root_);
    ASSERT_TRUE(game);
    game_ = *game;
    fs::create_directories(game_ / "Savedata");
    xvfb_.emplace(kScreen.width, kScreen.height, windowManager());
    ASSERT_TRUE(xvfb_->ready());
  }

  virtual WindowManager windowManager() const { return WindowManager::None; }

  void TearDown() override {
    player_.reset();
    xvfb_.reset();
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }

  fs::path windowSizeFile() const { return game_ / "Savedata" / "WindowSize.dat"; }

  // The picture area the file holds; zero when it holds none.
  Size rememberedArea() const {
    std::ifstream file(windowSizeFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 16) return {};
    const auto u32 = [&bytes](std::size_t at) {
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
      return std::int32_t(value);
    };
    return {u32(8), u32(12)};
  }

  std::optional<ScreenPoint> windowSize() const { return xvfb_->windowSize(player_->pid()); }

  void rememberWindow(Size area, Scaling scaling) const {
    std::ofstream file(windowSizeFile(), std::ios::binary | std::ios::trunc);
    const auto u32 = [&file](std::int32_t value) {
      for (int shift = 0; shift < 32; shift += 8) file.put(char(std::uint32_t(value) >> shift & 0xFF));
    };
    file << "VXWSIZE1";
    u32(area.width);
    u32(area.height);
    file.put(char(scaling));
  }

  void startPlayer() {
    auto environment = playerEnvironment(root_);
    environment["DISPLAY"] = xvfb_->display();
    environment["SDL_VIDEODRIVER"] = "x11";
    player_ = std::make_unique<ChildProcess>(std::vector<std::string>{(binaryFolder() / "vex091").string()},
                                             environment, game_);
  }

  std::vector<std::uint8_t> shot(ScreenPoint at, Size size) const {
    return xvfb_->screenshot(at.x, at.y, size.width, size.height).value_or(std::vector<std::uint8_t>{});
  }

  // The title screen at its own size, once it has stopped changing.
  std::vector<std::uint8_t> titleAtItsOwnSize() {
    startPlayer();
    std::vector<std::uint8_t> last, now;
    const bool steady = eventually([&] {
      const auto origin = xvfb_->windowOrigin(player_->pid());
      if (!origin) return false;
      now = shot({origin->x, origin->y + kMenuBarHeight}, kPicture);
      const bool same = pixelsOf(now, 0xA0, 0xA0, 0xA0) > 200 && now == last;
      last = now;
      return same;
    });
    player_.reset();
    return steady ? now : std::vector<std::uint8_t>{};
  }

  // Waits until the screen's rectangle shows `expected`; the pixels that
  // differ when it never does.
  std::size_t waitForPicture(ScreenPoint at, Size size, const std::vector<std::uint8_t>& expected) const {
    std::vector<std::uint8_t> seen;
    if (eventually([&] { return (seen = shot(at, size)) == expected; })) return 0;
    return seen.size() == expected.size() ? differingPixels(seen, expected) : expected.size() / 3;
  }

  fs::path root_;
  fs::path game_;
  std::optional<XvfbSession> xvfb_;
  std::unique_ptr<ChildProcess> player_;
};

// A window of 1001 × 777 below its bar (no whole multiple), then full
// screen at 1920 × 1080, each scaling as it was kept in WindowSize.dat.
TEST_F(Vex091ScalingTest, EachScalingShowsAsKeptInAWindowBetweenMultiplesAndInFullScreen) {
  const std::vector<std::uint8_t> reference = titleAtItsOwnSize();
  ASSERT_FALSE(reference.empty()) << "no steady title screen";
  const Size area{1001, 777};
  for (const Scaling scaling : {Scaling::Integer, Scaling::SharpBilinear, Scaling::Smooth}) {
    SCOPED_TRACE("scaling " + std::to_string(int(scaling)));
    rememberWindow(area, scaling);
    startPlayer();
    ASSERT_TRUE(eventually([&] { return xvfb_->windowSize(player_->pid()) == ScreenPoint{1001, 797}; }));
    const auto origin = xvfb_->windowOrigin(player_->pid());
    ASSERT_TRUE(origin);
    const Size size = PictureScaler::scaledSize(kPicture, area, scaling);
    const ScreenPoint at{origin->x + (area.width - size.width) / 2,
                         origin->y + kMenuBarHeight + (area.height - size.height) / 2};
    // The pointer away from the title's buttons, which light up under it.
    xvfb_->xdotool("mousemove 1915 1075");
    EXPECT_EQ(waitForPicture(at, size, scaledReference(reference, size, scaling)), 0u) << "in the window";
    if (scaling == Scaling::Integer) {
      EXPECT_EQ(pixelsOf(shot({origin->x, origin->y + kMenuBarHeight}, {180, 777}), 0, 0, 0), 180u * 777u)
          << "a black bar left of the picture";
    }

    xvfb_->xdotool("key F1");
    const Size full = PictureScaler::scaledSize(kPicture, kScreen, scaling);
    const ScreenPoint fullAt{(kScreen.width - full.width) / 2, (kScreen.height - full.height) / 2};
    EXPECT_EQ(waitForPicture(fullAt, full, scaledReference(reference, full, scaling)), 0u) << "in full screen";
    player_.reset();
  }
}

// A logout or Control+C in the terminal the player was started from: the
// settings and the window's size and scaling are written as at an end.
TEST_F(Vex091ScalingTest, ASignalToEndWritesTheSettingsAndTheWindowSize) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    fs::remove(game_ / "Savedata" / "system.dat");
    rememberWindow({1001, 777}, Scaling::Smooth);
    startPlayer();
    ASSERT_TRUE(eventually([&] { return xvfb_->windowSize(player_->pid()) == ScreenPoint{1001, 797}; }));
    fs::remove(windowSizeFile());
    ASSERT_EQ(kill(player_->pid(), signal), 0);
    EXPECT_EQ(player_->waitForExit(10s), 0);
    EXPECT_TRUE(fs::exists(game_ / "Savedata" / "system.dat"));
    std::ifstream file(windowSizeFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), 17u);
    EXPECT_EQ(bytes.substr(0, 8), "VXWSIZE1");
    EXPECT_EQ(bytes.empty() ? -1 : int(bytes.back()), int(Scaling::Smooth));
  }
}

// Without a window manager a window that lost the keyboard to another
// client gets it back by a click, and the click counts: the game, paused
// while inactive, goes on at once.
TEST_F(Vex091ScalingTest, WithoutAWindowManagerAClickTakesTheFocusBackAndCounts) {
  rememberWindow({640, 480}, Scaling::SharpBilinear);
  startPlayer();
  std::optional<ScreenPoint> origin;
  const auto picture = [&](std::int32_t x, std::int32_t y, Size size) {
    return shot({origin->x + x, origin->y + kMenuBarHeight + y}, size);
  };
  ASSERT_TRUE(eventually([&] {
    origin = xvfb_->windowOrigin(player_->pid());
    return origin && pixelsOf(picture(200, 330, {240, 58}), 0xA0, 0xA0, 0xA0) > 200;
  })) << "no title menu";
  const auto root = runShell("DISPLAY=" + xvfb_->display() + " xwininfo -root | sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
  ASSERT_TRUE(root && !root->empty());
  ASSERT_TRUE(xvfb_->xdotool("windowfocus --sync " + *root));
  std::this_thread::sleep_for(300ms);  // the player hears of the focus it lost
  xvfb_->xdotool("mousemove " + std::to_string(origin->x + 320) + " " + std::to_string(origin->y + kMenuBarHeight + 343) +
                 " click 1");
  EXPECT_TRUE(eventually([&] { return textPixels(picture(25, 25, {590, 150})) > 100; })) << "the click was dropped";
  const auto focused = runShell("DISPLAY=" + xvfb_->display() + " xdotool getwindowfocus");
  const auto window = xvfb_->windowOf(player_->pid());
  ASSERT_TRUE(focused && window);
  EXPECT_EQ(std::stoul(*focused), std::stoul(*window, nullptr, 0)) << "the keyboard stays elsewhere";
}

// In full screen the bar shows at the top edge and moves the client area
// down; a pointer taken from there straight to the quick bar in one motion
// hides it again before the click, which so lands on the button under it.
TEST_F(Vex091ScalingTest, InFullScreenAClickStraightAfterTheMenuBarHidLandsWhereThePointerIs) {
  rememberWindow({640, 480}, Scaling::SharpBilinear);
  startPlayer();
  std::optional<ScreenPoint> origin;
  ASSERT_TRUE(eventually([&] {
    origin = xvfb_->windowOrigin(player_->pid());
    return origin && pixelsOf(shot({origin->x + 200, origin->y + kMenuBarHeight + 330}, {240, 58}), 0xA0, 0xA0,
                              0xA0) > 200;
  })) << "no title menu";
  xvfb_->xdotool("mousemove " + std::to_string(origin->x + 320) + " " + std::to_string(origin->y + kMenuBarHeight + 343) +
                 " click 1");
  // The picture 2.25 times its size from x = 240 across the screen.
  const auto onScreen = [](std::int32_t x, std::int32_t y) { return ScreenPoint{240 + x * 9 / 4, y * 9 / 4}; };
  const ScreenPoint text = onScreen(25, 25);
  const auto textArea = [&] { return shot(text, {590 * 9 / 4, 150 * 9 / 4}); };
  xvfb_->xdotool("key F1");
  // Typed out: the text stands still between two looks.
  std::vector<std::uint8_t> last;
  ASSERT_TRUE(eventually([&] {
    std::vector<std::uint8_t> now = textArea();
    const bool still = textPixels(now) > 400 && now == last;
    last = std::move(now);
    return still;
  })) << "no text in full screen";
  const ScreenPoint save = onScreen(45, 468);  // 書込 on the quick bar
  xvfb_->xdotool("mousemove " + std::to_string(save.x) + " 0");
  ASSERT_TRUE(eventually([&] { return xvfb_->screenshot(1000, 5, 1, 1) == std::vector<std::uint8_t>{0xF0, 0xF0, 0xF0}; }))
      << "no menu bar at the top edge";
  xvfb_->xdotool("mousemove " + std::to_string(save.x) + " " + std::to_string(save.y) + " click 1");
  EXPECT_TRUE(eventually([&] { return pixelsOf(textArea(), 0xA0, 0xA0, 0xA0) > 1000; })) << "no save menu";
}

class Vex091MaximisedWindowTest : public Vex091ScalingTest {
 protected:
  WindowManager windowManager() const override { return WindowManager::Openbox; }
};

// Maximised, then full screen and back: the window is maximised again, all
// of it on the screen.  Ended while maximised, it keeps the size it had
// before, so the next run opens a window the screen holds.
TEST_F(Vex091MaximisedWindowTest, AMaximisedWindowComesBackMaximisedAndKeepsTheSizeItHadBefore) {
  rememberWindow({640, 480}, Scaling::SharpBilinear);
  startPlayer();
  ASSERT_TRUE(eventually([&] { return windowSize() == ScreenPoint{640, 500}; }));
  ASSERT_TRUE(xvfb_->maximise(player_->pid()));
  ASSERT_TRUE(eventually([&] { return windowSize() && windowSize()->x > 1280; })) << "not maximised";
  // The size settles once the window manager's frame has its final size.
  std::optional<ScreenPoint> maximised;
  ASSERT_TRUE(eventually([&] {
    const auto now = windowSize();
    const bool settled = now && now == maximised;
    maximised = now;
    return settled;
  }));

  xvfb_->xdotool("mousemove 800 1070 key F1");
  ASSERT_TRUE(eventually([&] { return windowSize() == ScreenPoint{kScreen.width, kScreen.height}; }))
      << "no full screen";
  xvfb_->xdotool("key F1");
  EXPECT_TRUE(eventually([&] { return windowSize() == maximised; })) << "not maximised again";
  const auto origin = xvfb_->windowOrigin(player_->pid());
  ASSERT_TRUE(origin);
  EXPECT_LE(origin->y + windowSize()->y, kScreen.height) << "the window passes the screen's bottom";

  ASSERT_EQ(kill(player_->pid(), SIGTERM), 0);
  ASSERT_EQ(player_->waitForExit(10s), 0);
  EXPECT_EQ(rememberedArea(), (Size{640, 480})) << "the size before the maximise";
}

}  // namespace
}  // namespace vex::testing
