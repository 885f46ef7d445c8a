// vex091 --start and --watch on a real (virtual) screen: the demo opened at
// a source line, a message edited and saved while it shows, and a line that
// does not compile, as an author works.

#include "common/sjis.h"
#include "player/platform/sdl/tests/demo_play.h"
#include "player/platform/sdl/tests/xvfb_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <iterator>
#include <thread>

namespace vex::testing {
namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;

// The menu bar takes the window's first 20 rows, above the picture.
constexpr std::int32_t kMenuBarHeight = 20;
// The message the demo's line 29 starts its page with, and what it becomes.
constexpr std::string_view kMessage = "ちりん、と縁側の風鈴が鳴った。";
constexpr std::string_view kEdited = "ちりん、と風鈴が二度鳴った。";

class Vex091WatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath({"Xvfb", "xdotool", "xwininfo", "import", "python3"}))
      GTEST_SKIP() << "needs Xvfb, xdotool, x11-utils, imagemagick, python3";
    if (!playerBuilt()) GTEST_SKIP() << "needs vex091 and sclm2 built beside the tests";
    std::string pattern = (fs::temp_directory_path() / "vex-watch-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::create_directories(root_ / "runtime");
    const auto game = makeDemoGame(root_);
    ASSERT_TRUE(game);
    game_ = *game;
    xvfb_.emplace(1024, 768);
    ASSERT_TRUE(xvfb_->ready());
  }

  void TearDown() override {
    player_.reset();
    xvfb_.reset();
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }

  void startPlayer(const std::vector<std::string>& options) {
    auto environment = playerEnvironment(root_);
    environment["DISPLAY"] = xvfb_->display();
    environment["SDL_VIDEODRIVER"] = "x11";
    std::vector<std::string> arguments{(binaryFolder() / "vex091").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    player_ = std::make_unique<ChildProcess>(arguments, environment, game_);
    ASSERT_TRUE(eventually([&] { return xvfb_->windowOrigin(player_->pid()).has_value(); }));
    const ScreenPoint origin = *xvfb_->windowOrigin(player_->pid());
    picture_ = {origin.x, origin.y + kMenuBarHeight};
  }

  std::vector<std::uint8_t> shot(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
    return xvfb_->screenshot(picture_.x + x, picture_.y + y, width, height).value_or(std::vector<std::uint8_t>{});
  }
  std::vector<bool> text() const { return textMask(shot(25, 25, 590, 150)); }
  // Above the message window's text, right of it: the picture alone.
  std::vector<std::uint8_t> window() const { return shot(380, 100, 180, 160); }

  // Text that has stopped changing for two looks: typed out.
  std::optional<std::vector<bool>> typedText() const {
    std::vector<bool> last;
    int unchanged = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::vector<bool> now = text();
      unchanged = std::count(now.begin(), now.end(), true) > 100 && now == last ? unchanged + 1 : 0;
      if (unchanged == 2) return now;
      last = std::move(now);
      std::this_thread::sleep_for(200ms);
    }
    return std::nullopt;
  }

  static bool eventually(const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 150; ++attempt) {
      if (done()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // Replaces a text of start.txt (Shift-JIS, as the demo is saved) and saves.
  void edit(std::string_view from, std::string_view to) const {
    const fs::path source = game_ / "start.txt";
    std::ifstream in(source, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string fromBytes = utf8ToCp932(from).value();
    const std::size_t at = bytes.find(fromBytes);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, fromBytes.size(), utf8ToCp932(to).value());
    std::ofstream(source, std::ios::binary) << bytes;
  }

  fs::path root_;
  fs::path game_;
  std::optional<XvfbSession> xvfb_;
  std::unique_ptr<ChildProcess> player_;
  ScreenPoint picture_;
};

TEST_F(Vex091WatchTest, OpensAtASourceLineAndShowsASavedEditOnTheSamePage) {
  startPlayer({"--start", "start.txt:29", "--watch"});
  const auto before = typedText();
  ASSERT_TRUE(before) << "the page of line 29";
  const std::vector<std::uint8_t> room = window();

  edit(kMessage, kEdited);
  std::optional<std::vector<bool>> after;
  ASSERT_TRUE(eventually([&] {
    after = typedText();
    return after && *after != *before;
  })) << "the new text";
  EXPECT_EQ(differingPixels(window(), room), 0u) << "the same page, its picture as it was";

  // A line that does not compile: a box, and the game goes on.
  edit(kEdited, std::string(kEdited) + "'p:\nshwo_image:\n'");
  ASSERT_TRUE(eventually([&] { return differingPixels(window(), room) > 1000; })) << "the box over the page";
  EXPECT_FALSE(player_->waitForExit(0ms)) << "still playing";
}

}  // namespace
}  // namespace vex::testing
