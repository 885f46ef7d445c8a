// The player on a real (virtual) screen: vex091 plays the demo game under
// Xvfb, with no window manager and under openbox, driven with xdotool and
// looked at through screenshots.

#include "common/sjis.h"
#include "player/platform/sdl/tests/demo_play.h"
#include "player/platform/sdl/tests/xvfb_session.h"
#include "player/testing/websocket_client.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <thread>

namespace vex::testing {

// How test names show the parameter; found by argument-dependent lookup.
void PrintTo(WindowManager windowManager, std::ostream* out) {
  *out << (windowManager == WindowManager::None ? "no window manager" : "openbox");
}

namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;

// The menu bar takes the window's first 20 rows, above the picture.
constexpr std::int32_t kMenuBarHeight = 20;
// The menu bar's face colour.
const std::optional<std::vector<std::uint8_t>> kBarFace{{0xF0, 0xF0, 0xF0}};
const std::optional<std::vector<std::uint8_t>> kBlack{{0, 0, 0}};
// The blinking mark of a click wait covers at most this many pixels.
constexpr std::size_t kMarkPixels = 22 * 22;

class Vex091WindowTest : public ::testing::TestWithParam<WindowManager> {
 protected:
  void SetUp() override {
    if (!onPath({"Xvfb", "xdotool", "xwininfo", "xprop", "import", "python3"}))
      GTEST_SKIP() << "needs Xvfb, xdotool, x11-utils, imagemagick, python3";
    if (GetParam() == WindowManager::Openbox && !onPath({"openbox"})) GTEST_SKIP() << "needs openbox";
    if (!playerBuilt()) GTEST_SKIP() << "needs vex091 and sclm2 built beside the tests";
    std::string pattern = (fs::temp_directory_path() / "vex-window-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::create_directories(root_ / "runtime");
    const auto game = makeDemoGame(root_);
    ASSERT_TRUE(game);
    game_ = *game;
    const ScreenPoint screen = screenSize();
    xvfb_.emplace(screen.x, screen.y, GetParam());
    ASSERT_TRUE(xvfb_->ready());
  }

  virtual ScreenPoint screenSize() const { return {1024, 768}; }

  void TearDown() override {
    player_.reset();
    xvfb_.reset();
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }

  // vex091 with these arguments, in the game folder.
  std::unique_ptr<ChildProcess> startPlayer(const std::vector<std::string>& arguments = {}) {
    auto environment = playerEnvironment(root_);
    environment["DISPLAY"] = xvfb_->display();
    environment["SDL_VIDEODRIVER"] = "x11";
    std::vector<std::string> command{(binaryFolder() / "vex091").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(command, environment, game_);
  }

  // Where the picture's top-left pixel is on the screen: below the menu
  // bar of the window, wherever the window manager put it.
  bool findPicture() {
    const auto origin = xvfb_->windowOrigin(player_->pid());
    if (!origin) return false;
    picture_ = {origin->x, origin->y + kMenuBarHeight};
    return true;
  }

  // The screen's pixels in a rectangle of the picture, placed as the picture's pixels are.
  std::vector<std::uint8_t> shot(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const {
    return xvfb_->screenshot(picture_.x + x, picture_.y + y, width, height).value_or(std::vector<std::uint8_t>{});
  }
  std::vector<std::uint8_t> textArea() const { return shot(25, 25, 590, 150); }
  std::vector<bool> text() const { return textMask(textArea()); }
  std::vector<std::uint8_t> picture() const { return shot(0, 0, 640, 480); }

  // Waits until the window shows and its picture has been found.
  bool waitForWindow() {
    return eventually([this] { return findPicture(); });
  }

  // Waits until the title menu's two buttons show in grey.
  bool waitForTitleMenu() const {
    return eventually([this] { return pixelsOf(shot(200, 330, 240, 58), 0xA0, 0xA0, 0xA0) > 200; });
  }

  // Waits until the text area shows text that has stopped changing for two
  // looks 300 ms apart: the message has been typed out, even on a loaded
  // machine that stalls the typing for a moment.
  bool waitForText() const {
    std::vector<bool> last;
    int unchanged = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
      std::vector<bool> now = text();
      unchanged = std::count(now.begin(), now.end(), true) > 100 && now == last ? unchanged + 1 : 0;
      if (unchanged == 2) return true;
      last = std::move(now);
      std::this_thread::sleep_for(300ms);
    }
    return false;
  }

  // Polls until `done` holds, for up to ten seconds: a loaded machine may
  // take long for what is quick otherwise.
  static bool eventually(const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (done()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  // Polls until `holds` holds at three looks in a row, 200 ms apart: what
  // must not change, such as the page when a key should do nothing, has
  // had the time to go wrong.
  static bool holdsStill(const std::function<bool()>& holds) {
    return eventually([&] {
      for (int look = 0; look < 3; ++look) {
        if (look > 0) std::this_thread::sleep_for(200ms);
        if (!holds()) return false;
      }
      return true;
    });
  }
  // What `look` shows once it has stopped changing: the same at two looks
  // 200 ms apart (the last look after ten seconds).
  static std::vector<std::uint8_t> settled(const std::function<std::vector<std::uint8_t>()>& look) {
    std::vector<std::uint8_t> last = look();
    eventually([&] {
      std::this_thread::sleep_for(100ms);
      std::vector<std::uint8_t> now = look();
      const bool same = now == last;
      last = std::move(now);
      return same;
    });
    return last;
  }

  // Whether two looks at the text area show the same text but for the
  // blinking mark at its end.
  static bool sameText(const std::vector<bool>& a, const std::vector<bool>& b) {
    if (a.size() != b.size()) return false;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return differing <= kMarkPixels;
  }

  // The picture fills the screen, and the bar is hidden.
  bool fullScreen() const {
    return xvfb_->windowOrigin(player_->pid()) == ScreenPoint{0, 0} && xvfb_->screenshot(500, 5, 1, 1) != kBarFace;
  }
  // The picture is in the window again, below the bar.
  bool windowed() { return findPicture() && shot(500, 5 - kMenuBarHeight, 1, 1) == kBarFace; }
  // The system menu's rows in grey, and nothing of the load or save menus
  // beside them: their rows reach further right than any of its own.
  bool systemMenu() const {
    const auto beside = shot(450, 100, 80, 260);
    return pixelsOf(shot(200, 130, 240, 230), 0xA0, 0xA0, 0xA0) > 1000 && pixelsOf(beside, 0xA0, 0xA0, 0xA0) == 0 &&
           textPixels(beside) == 0;
  }
  // The list of the menu bar's ゲーム, under the bar at the left.
  bool gameList() const { return pixelsOf(shot(0, 0, 100, 20), 0xF0, 0xF0, 0xF0) > 1000; }
  // The box that asks whether to end the game: its question in white,
  // `scale` times the picture's size.
  bool exitQuestion(std::int32_t scale = 1) const {
    return textPixels(shot(160 * scale, 200 * scale, 320 * scale, 30 * scale)) > std::size_t(300 * scale * scale);
  }

  // A click at a place of the picture; the menu bar lies above it.
  void click(std::int32_t x, std::int32_t y, int button = 1) const {
    xvfb_->xdotool("mousemove " + std::to_string(picture_.x + x) + " " + std::to_string(picture_.y + y) + " click " +
                   std::to_string(button));
  }

  // A file of the player's state folder, whatever the letter case of the
  // folder's name; empty while there is none.
  std::string stateFile(const std::string& fileName) const {
    for (const auto& entry : fs::directory_iterator(game_)) {
      std::string name = entry.path().filename().string();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      if (name != "savedata") continue;
      std::ifstream file(entry.path() / fileName, std::ios::binary);
      return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    return {};
  }

  fs::path root_;
  fs::path game_;
  std::optional<XvfbSession> xvfb_;
  std::unique_ptr<ChildProcess> player_;
  ScreenPoint picture_;
};

TEST_P(Vex091WindowTest, PlaysTheDemoThroughSeveralPagesAndEndsOnTheExitConfirmation) {
  // The pointer away from the window: without a window manager the keyboard
  // would follow it, unless the player has it.
  xvfb_->xdotool("mousemove 1000 750");
  player_ = startPlayer();
  ASSERT_TRUE(player_->started());
  ASSERT_TRUE(waitForWindow()) << "no window";
  const ScreenPoint windowPlace = picture_;
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  // Keys before any click reach the player.
  xvfb_->xdotool("key Escape");  // the title menu cannot be cancelled
  xvfb_->xdotool("key Down");    // 最初から始める
  ASSERT_TRUE(eventually([this] { return textPixels(shot(200, 330, 240, 26)) > 50; })) << "Down highlights no button";
  xvfb_->xdotool("key Return");
  ASSERT_TRUE(waitForText()) << "no text in the message window";
  const auto firstPage = text();

  // Waiting at a click costs next to nothing: only the blinking mark is
  // drawn.  The two seconds are the span measured.
  const auto before = player_->cpuTime();
  std::this_thread::sleep_for(2s);
  EXPECT_LT((player_->cpuTime() - before).count(), 200) << "ms of CPU in 2 s of waiting";

  // Full screen on a 1024 × 768 screen that lists no 640 × 480 mode: the
  // picture scaled by 1.6 fills the screen exactly, the bar only at the top
  // edge; and back to the window's place.
  xvfb_->xdotool("key F1");
  ASSERT_TRUE(eventually([this] { return fullScreen(); })) << "the bar is not hidden at the origin";
  EXPECT_TRUE(eventually(
      [this] { return textPixels(xvfb_->screenshot(40, 40, 944, 240).value_or(std::vector<std::uint8_t>{})) > 100; }));
  EXPECT_TRUE(eventually([this] { return xvfb_->screenshot(500, 760, 1, 1) != kBlack; }))
      << "the picture reaches the bottom edge";
  xvfb_->xdotool("mousemove 500 0");
  EXPECT_TRUE(eventually([this] { return xvfb_->screenshot(500, 5, 1, 1) == kBarFace; }))
      << "the pointer at the top shows the bar";
  xvfb_->xdotool("mousemove 500 400");
  xvfb_->xdotool("key F1");
  ASSERT_TRUE(eventually([this] { return windowed(); }));
  EXPECT_TRUE(eventually([&] { return findPicture() && picture_ == windowPlace; })) << "the window is back in its place";
  // A slow machine may show the window cleared to black a little longer.
  EXPECT_TRUE(eventually([&] { return text() == firstPage; })) << "back in the window, the text is where it was";

  // The system menu over the darkened picture, moved through with the keys,
  // and the picture as it was once it closes (but for the blinking mark).
  const auto page = picture();
  click(630, 450, 3);
  ASSERT_TRUE(eventually([this] { return systemMenu(); })) << "the rows in grey";
  EXPECT_TRUE(eventually([this] { return textPixels(picture()) == 0; }))
      << "no row is white, and the message window is gone";
  xvfb_->xdotool("key Up");  // 戻る
  EXPECT_TRUE(eventually([this] { return textPixels(shot(280, 330, 80, 26)) > 50; }));
  xvfb_->xdotool("key Escape");
  EXPECT_TRUE(eventually([&] { return text() == firstPage; })) << "the page is back once the menu closes";
  EXPECT_TRUE(eventually([&] { return differingPixels(page, picture()) <= kMarkPixels; }));

  // Each click goes on to other text, once the page has taken it.
  for (int turn = 0; turn < 5; ++turn) {
    const auto before = text();
    click(320, 300);
    EXPECT_TRUE(eventually([&] { return text() != before; })) << "click " << turn;
    EXPECT_TRUE(waitForText()) << "click " << turn;
  }
  EXPECT_NE(text(), firstPage) << "the clicks moved on to later text";

  click(20, 10 - kMenuBarHeight);  // ゲーム(G)
  ASSERT_TRUE(eventually([this] { return gameList(); })) << "no list under ゲーム";
  click(40, 30 - kMenuBarHeight);  // 終了する(X): the exit confirmation
  ASSERT_TRUE(eventually([this] { return exitQuestion(); })) << "no exit question";
  EXPECT_FALSE(player_->waitForExit(0ms)) << "closing asks first";
  xvfb_->xdotool("key Down");  // highlights は　い
  xvfb_->xdotool("key Return");
  EXPECT_EQ(player_->waitForExit(5s), 0);
  EXPECT_FALSE(stateFile("Yonda.dat").empty()) << "the read flags are written";

  // The disk audio driver wrote what was played: music and the chime.
  std::ifstream audio(root_ / "audio.raw", std::ios::binary);
  const std::vector<char> samples((std::istreambuf_iterator<char>(audio)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](char byte) { return byte != 0; }));
}

TEST_P(Vex091WindowTest, SettingsConfirmedInTheConfigMenuSurviveAKillAndControlAtStartOpensTheSystemSettings) {
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  click(320, 343);  // 最初から始める
  ASSERT_TRUE(waitForText()) << "no text in the message window";

  // The system menu's 環境設定, then 遅い and ゴシック, and 決定.
  const auto configMenu = [this] { return pixelsOf(picture(), 0xE0, 0xE0, 0x00) > 500; };
  click(630, 450, 3);
  ASSERT_TRUE(eventually([this] { return systemMenu(); })) << "no system menu";
  click(320, 279);
  ASSERT_TRUE(eventually(configMenu)) << "the settings in force in yellow";
  const std::string settingsBefore = stateFile("system.dat");
  click(460, 181);  // 遅い
  click(420, 211);  // ゴシック
  click(500, 461);  // 決定
  // A signal ends the player at once, without the end's own writing: the
  // settings file was written when the page was confirmed.
  ASSERT_TRUE(eventually([&] { return stateFile("system.dat") != settingsBefore; })) << "no settings written";
  kill(player_->pid(), SIGTERM);
  EXPECT_EQ(player_->waitForExit(5s), 0);

  // Control held while the player starts: the system settings screen.
  xvfb_->xdotool("keydown ctrl");
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  const bool settingsScreen =
      eventually([this] { return pixelsOf(picture(), 0x33, 0x55, 0x55) > 640 * 480 / 2; });
  xvfb_->xdotool("keyup ctrl");
  ASSERT_TRUE(settingsScreen) << "no system settings screen";
  xvfb_->xdotool("mousemove " + std::to_string(picture_.x + 320) + " " + std::to_string(picture_.y + 230) +
                 " key Escape");  // leaves it: the game starts
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu after the system settings";

  click(320, 343);
  ASSERT_TRUE(waitForText()) << "the first message, slowly";
  click(630, 450, 3);
  ASSERT_TRUE(eventually([this] { return systemMenu(); })) << "no system menu";
  click(320, 279);
  ASSERT_TRUE(eventually(configMenu)) << "no config menu";
  const auto yellowIn = [this](std::int32_t x, std::int32_t y, std::int32_t width) {
    return pixelsOf(shot(x, y, width, 22), 0xE0, 0xE0, 0x00);
  };
  EXPECT_TRUE(eventually([&] { return yellowIn(430, 170, 60) > 50u; })) << "遅い is in force";
  EXPECT_GT(yellowIn(370, 200, 100), 50u) << "ゴシック is in force";
  EXPECT_EQ(yellowIn(370, 170, 50), 0u) << "普通 is not";
}

TEST_P(Vex091WindowTest, ChoosesWithTheMouseAndPagesTheBacklogWithTheWheel) {
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(player_->started());
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  click(320, 343);  // 最初から始める

  // Clicks in the empty lower half go on until the choice's grey rows show:
  // the story has fourteen click waits before it, and a click may also go to
  // a picture's fade, the typing of a line or a timed wait.
  const auto rows = [&] { return pixelsOf(textArea(), 0xA0, 0xA0, 0xA0); };
  for (int attempt = 0; attempt < 40 && rows() < 200; ++attempt) {
    click(320, 300);
    waitForText();
  }
  ASSERT_GE(rows(), 200u) << "no choice";
  const auto question = text();

  xvfb_->xdotool("mousemove " + std::to_string(picture_.x + 80) + " " +
                 std::to_string(picture_.y + 49 + 26 + 12));  // the second row
  EXPECT_TRUE(eventually([&] { return pixelsOf(textArea(), 0xE0, 0xE0, 0x00) > 100u; }))
      << "the row under the pointer is yellow";
  xvfb_->xdotool("click 1");
  EXPECT_TRUE(eventually([&] { return rows() == 0u; })) << "the rows are gone";
  ASSERT_TRUE(waitForText());
  const auto branch = text();
  EXPECT_NE(branch, question);

  // The wheel turned away pages back: the choice's page in orange, then
  // the page before; turned toward, forward again and out.
  const auto backlogText = [&] { return pixelsOf(textArea(), 0xFF, 0x80, 0x40); };
  click(320, 300, 4);
  EXPECT_TRUE(eventually([&] { return backlogText() > 200u; })) << "the backlog's orange text";
  EXPECT_TRUE(eventually([&] { return textPixels(textArea()) == 0u; })) << "no white text while the backlog shows";
  const auto choicePage = settled([&] { return textArea(); });
  xvfb_->xdotool("click 4");
  EXPECT_TRUE(eventually([&] { return differingPixels(choicePage, textArea()) > 100u; })) << "an earlier page";
  xvfb_->xdotool("click 5");
  EXPECT_TRUE(eventually([&] { return differingPixels(choicePage, textArea()) == 0u; }))
      << "forward to the choice's page";
  xvfb_->xdotool("click 5");
  EXPECT_TRUE(eventually([&] { return backlogText() == 0u; }));
  // The blinking mark shows at the same phase again within a blink.
  EXPECT_TRUE(eventually([&] { return text() == branch; }))
      << "forward past the newest page: the current page is back";

  // The system menu over the page, left with "戻る" chosen by the keys (the
  // pointer away from its rows).
  click(630, 450, 3);
  ASSERT_TRUE(eventually([this] { return systemMenu() && textPixels(textArea()) == 0u; })) << "the system menu";
  xvfb_->xdotool("key Up key Return");
  EXPECT_TRUE(eventually([&] { return text() == branch; }));
}

TEST_P(Vex091WindowTest, FullScreenComesAndGoesWithNoBlackFrameNorThePictureCutOffAndTheTitleReadsInEveryForm) {
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  const ScreenPoint bar{picture_.x + 600, picture_.y - kMenuBarHeight + 5};

  // The title in the ICCCM's text forms as much as in the EWMH's UTF-8.
  const auto window = xvfb_->windowOf(player_->pid());
  ASSERT_TRUE(window);
  const std::string title = "\"星の見える丘\"";
  for (const char* property : {"WM_NAME", "_NET_WM_NAME"}) {
    const auto value = runShell("DISPLAY=" + xvfb_->display() + " LC_ALL=C.UTF-8 xprop -id " + *window + " " + property);
    ASSERT_TRUE(value) << property;
    EXPECT_NE(value->find(title), std::string::npos) << *value;
  }

  // A point of the title picture, dark blue in the window and another
  // colour, not black either, in full screen.  Sampled at every frame
  // from the key until full screen shows there: never black between.
  const ScreenSampler screen(xvfb_->display());
  ASSERT_TRUE(screen.isOpen());
  const ScreenPoint button{picture_.x + 320, picture_.y + 343};
  const std::uint32_t windowPixel = screen.at(button);
  ASSERT_NE(windowPixel, 0u);
  xvfb_->xdotool("mousemove 500 400 key F1");
  int blackEntering = 0, samplesEntering = 0;
  for (const auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
    const std::uint32_t pixel = screen.at(button);
    blackEntering += pixel == 0;
    ++samplesEntering;
    if (pixel != 0 && pixel != windowPixel && fullScreen()) break;
  }
  EXPECT_EQ(blackEntering, 0) << "of " << samplesEntering << " samples show a black window on entering full screen";
  ASSERT_TRUE(eventually([this] { return fullScreen(); })) << "no full screen";
  // Outside the window's place, the screen shows the scaled picture now and
  // the desktop once full screen is left.
  const ScreenPoint outside{1000, 700};
  const std::uint32_t fullScreenPixel = screen.at(outside);
  xvfb_->xdotool("key F1");
  // Every frame from the key until the window shows its bar again.
  int cutOff = 0, samples = 0;
  for (const auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
    const bool left = screen.at(outside) != fullScreenPixel;
    const std::uint32_t inTheWindow = screen.at(bar);
    // Once the window is small again, its bar row shows the bar, or black
    // before the first frame: never a part of the full-screen picture.
    cutOff += left && inTheWindow != 0xF0F0F0 && inTheWindow != 0;
    ++samples;
    if (left && inTheWindow == 0xF0F0F0 && screen.at(button) == windowPixel) break;
  }
  EXPECT_EQ(cutOff, 0) << "of " << samples << " samples show the full-screen picture in the window";
  EXPECT_EQ(screen.at(bar), 0xF0F0F0u);
}

TEST_P(Vex091WindowTest, KeysInAnOpenMenuListStayThereAndNoHighlightOrKeyOutlivesWhatItWasFor) {
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  click(320, 343);  // 最初から始める
  ASSERT_TRUE(waitForText()) << "no text in the message window";
  const auto firstPage = text();
  const auto pointerAway = [this] { xvfb_->xdotool("mousemove 1020 760"); };
  const auto fullScreen = [this] { return this->fullScreen(); };
  const auto windowed = [this] { return this->windowed(); };

  // xdotool lets Alt go before Return: the release of Return is still part
  // of the accelerator, not a key that goes on with the text.
  xvfb_->xdotool("key alt+Return");
  ASSERT_TRUE(eventually(fullScreen));
  xvfb_->xdotool("key alt+Return");
  ASSERT_TRUE(eventually(windowed));
  const auto onFirstPage = [&] { return sameText(text(), firstPage); };
  EXPECT_TRUE(eventually(onFirstPage)) << "Alt+Enter went on with the text";

  // Escape closes an open list of the menu bar and nothing else.
  const auto listFace = [this] { return pixelsOf(shot(60, 0, 300, 90), 0xF0, 0xF0, 0xF0); };
  click(100, 10 - kMenuBarHeight);  // 設定(C)
  ASSERT_TRUE(eventually([&] { return listFace() > 5000; })) << "the list does not open";
  xvfb_->xdotool("key Escape");
  EXPECT_TRUE(eventually([&] { return listFace() == 0; })) << "the list stays open";
  EXPECT_TRUE(holdsStill(onFirstPage)) << "the Escape opened the system menu";

  // Nor does an Escape pressed at the click wait and let go over a list
  // opened meanwhile reach the game.
  xvfb_->xdotool("keydown Escape");
  click(100, 10 - kMenuBarHeight);
  ASSERT_TRUE(eventually([&] { return listFace() > 5000; })) << "the list does not open";
  xvfb_->xdotool("keyup Escape");
  EXPECT_TRUE(holdsStill([&] { return listFace() > 5000; })) << "the release closed the list";
  xvfb_->xdotool("key Escape");
  EXPECT_TRUE(eventually([&] { return listFace() == 0; })) << "the list stays open";
  EXPECT_TRUE(holdsStill(onFirstPage)) << "the release opened the system menu";

  // The arrows and Return work in an open list: 画面モード, then フルスクリーン.
  click(100, 10 - kMenuBarHeight);
  ASSERT_TRUE(eventually([&] { return listFace() > 5000; }));
  xvfb_->xdotool("key Down");
  EXPECT_TRUE(eventually([this] { return pixelsOf(shot(60, 0, 200, 20), 0x33, 0x99, 0xFF) > 1000; }))
      << "Down highlights no row";
  xvfb_->xdotool("key Right key Down key Return");
  EXPECT_TRUE(eventually(fullScreen)) << "no full screen from the keys";
  xvfb_->xdotool("key F1");
  ASSERT_TRUE(eventually(windowed));

  // A row of the system menu chosen with the pointer is plain when its
  // sub-menu closes with the pointer moved away, and the keys start afresh.
  const auto menuRows = [this] { return shot(200, 130, 240, 230); };
  const auto systemMenu = [this] { return this->systemMenu(); };
  click(630, 450, 3);
  ASSERT_TRUE(eventually(systemMenu)) << "no system menu";
  click(320, 183);  // 読み込む
  ASSERT_TRUE(eventually([&] { return !systemMenu(); })) << "no load menu";
  pointerAway();
  xvfb_->xdotool("key Escape");
  ASSERT_TRUE(eventually(systemMenu)) << "the load menu stays";
  EXPECT_TRUE(eventually([&] { return textPixels(menuRows()) == 0u; })) << "a row is still white";
  xvfb_->xdotool("key Down");
  EXPECT_TRUE(eventually([this] { return textPixels(shot(250, 138, 140, 26)) > 50; })) << "Down takes no 保存する";
  xvfb_->xdotool("key Escape");
  ASSERT_TRUE(eventually(onFirstPage));

  // So is the quick bar's 書込 when the save menu it opened closes.
  click(45, 468);
  ASSERT_TRUE(eventually([this] { return pixelsOf(textArea(), 0xA0, 0xA0, 0xA0) > 1000; })) << "no save menu";
  pointerAway();
  xvfb_->xdotool("key Escape");
  ASSERT_TRUE(eventually(onFirstPage));
  EXPECT_TRUE(eventually([this] { return pixelsOf(shot(0, 450, 640, 30), 0xE0, 0xE0, 0x00) == 0u; }))
      << "書込 is still yellow";
}

// Ending before its window opens, the player says why in a small dialog
// too, since its standard error reaches no terminal here; the dialog's
// button ends it with the status it always had.
TEST_P(Vex091WindowTest, ASecondCopyAndAFolderWithoutAGameSayWhyInADialog) {
  player_ = startPlayer();
  ASSERT_TRUE(player_->started());
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";

  const fs::path empty = root_ / "empty";
  fs::create_directories(empty);
  struct Case {
    std::vector<std::string> arguments;
    int status;
  };
  for (const Case& c : {Case{{}, 0}, Case{{empty.string()}, 1}}) {
    SCOPED_TRACE(c.arguments.empty() ? "a second copy" : "no game");
    const auto refused = startPlayer(c.arguments);
    // SDL's dialog names itself in UTF-8 only, which xdotool's search does not read.
    std::string dialog;
    ASSERT_TRUE(eventually([&] {
      dialog = runShell("DISPLAY=" + xvfb_->display() +
                        " xwininfo -root -tree | awk '/\"VEX-091 Player\"/ { print $1; exit }'")
                   .value_or("");
      return !dialog.empty();
    })) << "no dialog";
    xvfb_->xdotool("windowfocus --sync " + dialog.substr(0, dialog.find('\n')) + " key Return");
    EXPECT_EQ(refused->waitForExit(10s), c.status);
  }
}

// The first lines of messages of the demo's first script, as UTF-8.
std::vector<std::string> demoMessages(const fs::path& game, std::size_t count) {
  std::ifstream source(game / "start.txt", std::ios::binary);
  std::vector<std::string> messages;
  std::string line;
  while (messages.size() < count && std::getline(source, line)) {
    const std::size_t last = line.rfind('\'');
    if (line.starts_with("'") && last > 0) messages.push_back(cp932ToUtf8Lossy(line.substr(1, last - 1)));
  }
  return messages;
}

// A port on the loopback address that nothing listens on now.
int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// With text out on, a page connected to the WebSocket receives each message
// as it appears, and the clipboard holds the last one; a page that never
// reads holds nothing up.
TEST_P(Vex091WindowTest, TextOutSendsEachMessageToTheWebSocketAndTheClipboard) {
  if (GetParam() == WindowManager::Openbox) GTEST_SKIP() << "text out is the same under every window manager";
  if (!onPath({"xclip"})) GTEST_SKIP() << "needs xclip";
  const int port = freePort();
  player_ = startPlayer({"--text-out", "clipboard,websocket", "--websocket-port", std::to_string(port)});
  ASSERT_TRUE(player_->started());
  std::unique_ptr<WebSocketClient> page;
  ASSERT_TRUE(eventually([&] { return (page = std::make_unique<WebSocketClient>("127.0.0.1", port))->isOpen(); }));
  const WebSocketClient idlePage("127.0.0.1", port);
  ASSERT_TRUE(idlePage.isOpen());
  EXPECT_EQ(listeningAddresses(port), (std::vector<std::string>{"127.0.0.1"}));

  ASSERT_TRUE(findPicture());
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  xvfb_->xdotool("key Down");  // 最初から始める
  std::this_thread::sleep_for(200ms);
  xvfb_->xdotool("key Return");

  // The first page and the first line of the second, each after a click.
  const std::vector<std::string> expected = demoMessages(game_, 5);
  ASSERT_EQ(expected.size(), 5u);
  const auto clipboard = [&] { return runShell("DISPLAY=" + xvfb_->display() + " xclip -o -selection clipboard"); };
  for (const std::string& message : expected) {
    EXPECT_EQ(page->receive(20s), message);
    EXPECT_TRUE(eventually([&] { return clipboard() == message; })) << clipboard().value_or("nothing");
    ASSERT_TRUE(waitForText());
    click(320, 240);
  }
}

// The desktop entry's command opens the library; two game folders added
// through the folder dialog are kept with their titles, and Return plays
// the one chosen in a player of its own.
TEST_P(Vex091WindowTest, TheLibraryAddsFoldersThroughTheDialogAndPlaysOneWithReturn) {
  if (GetParam() == WindowManager::None) GTEST_SKIP() << "dialogs take the keyboard from a window manager";
  const fs::path starter = root_ / "starter";
  fs::copy(sourceRoot() / "examples" / "starter", starter, fs::copy_options::recursive);
  ASSERT_TRUE(runShell("cd " + starter.string() + " && " + (binaryFolder() / "sclm2").string() + " -o game start.txt"));

  auto environment = playerEnvironment(root_);
  environment["DISPLAY"] = xvfb_->display();
  environment["XDG_DATA_HOME"] = (root_ / "data").string();
  environment["SDL_VIDEODRIVER"] = "x11";
  player_ = std::make_unique<ChildProcess>(std::vector<std::string>{(binaryFolder() / "vex091").string(), "--library"},
                                           environment, root_);
  ASSERT_TRUE(eventually([&] { return xvfb_->windowOf(player_->pid()).has_value(); })) << "no library window";
  const fs::path listFile = root_ / "data" / "vex091" / "library.json";
  const auto listHolds = [&](const std::string& text) {
    std::ifstream in(listFile);
    return std::string(std::istreambuf_iterator<char>(in), {}).find(text) != std::string::npos;
  };
  const auto dialogShows = [&] {
    return !runShell("DISPLAY=" + xvfb_->display() + " xdotool search --onlyvisible --name 'Add game folder'")
                .value_or("")
                .empty();
  };
  for (const fs::path& folder : {game_, starter}) {
    xvfb_->xdotool("key alt+a");
    ASSERT_TRUE(eventually(dialogShows)) << "no folder dialog";
    xvfb_->xdotool("key ctrl+a type --delay 20 '" + folder.string() + "'");
    xvfb_->xdotool("key Return");
    ASSERT_TRUE(eventually([&] { return listHolds(folder.filename().string() + "\""); })) << folder;
    ASSERT_TRUE(eventually([&] { return !dialogShows(); }));
  }
  EXPECT_TRUE(listHolds("はじめてのゲーム"));
  // The starter, added last, is the one chosen.
  xvfb_->xdotool("key Return");
  std::optional<std::string> game;
  ASSERT_TRUE(eventually([&] {
    game = runShell("DISPLAY=" + xvfb_->display() + " xdotool search --onlyvisible --name 'はじめてのゲーム'");
    return game && !game->empty();
  })) << "the starter does not play";
  EXPECT_TRUE(eventually([&] { return listHolds("lastPlayed"); }));
  const auto pid = runShell("DISPLAY=" + xvfb_->display() + " xdotool getwindowpid " + game->substr(0, game->find('\n')));
  ASSERT_TRUE(pid && !pid->empty());
  kill(pid_t(std::stol(*pid)), SIGTERM);
}

// A screen with room for the window at twice its size.
class Vex091ScaledWindowTest : public Vex091WindowTest {
 protected:
  ScreenPoint screenSize() const override { return {1600, 1200}; }

  std::optional<ScreenPoint> windowSize() const { return xvfb_->windowSize(player_->pid()); }

  // Waits until the window has this inside size.
  bool waitForWindowSize(ScreenPoint size) const {
    return eventually([&] { return windowSize() == size; });
  }
};

TEST_P(Vex091ScaledWindowTest, AWindowMadeTwiceAsLargeShowsThePictureTwiceAsLargeAndKeepsItsSizeForTheNextRun) {
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  const auto small = settled([this] { return picture(); });

  ASSERT_TRUE(xvfb_->xdotool("windowsize " + xvfb_->windowOf(player_->pid()).value_or("") + " 1280 980"));
  ASSERT_TRUE(waitForWindowSize({1280, 980}));
  EXPECT_TRUE(eventually([&] { return findPicture() && notTwiceAsLarge(small, shot(0, 0, 1280, 960)) == 0u; }))
      << "every pixel a square of four, below the bar";
  EXPECT_EQ(xvfb_->screenshot(picture_.x + 1270, picture_.y - 10, 1, 1), kBarFace) << "the bar spans the window";

  // A click at twice the place of 最初から始める starts the game.
  click(640, 686);
  ASSERT_TRUE(eventually([this] { return textPixels(shot(50, 50, 1180, 300)) > 400; })) << "no text at twice its size";

  click(20, 10 - kMenuBarHeight);  // ゲーム(G), at its own size
  ASSERT_TRUE(eventually([this] { return gameList(); })) << "no list under ゲーム";
  click(40, 30 - kMenuBarHeight);  // 終了する(X)
  ASSERT_TRUE(eventually([this] { return exitQuestion(2); })) << "no exit question at twice its size";
  xvfb_->xdotool("key Down key Return");
  ASSERT_EQ(player_->waitForExit(5s), 0);

  // The next run opens at the same size; 設定, 画面モード, ×1 makes it small.
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindowSize({1280, 980})) << "the size is kept";
  ASSERT_TRUE(waitForWindow()) << "no window";
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(400, 660, 480, 116), 0xA0, 0xA0, 0xA0) > 800; }))
      << "no title menu at twice its size";
  click(95, 10 - kMenuBarHeight);
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(60, 0, 300, 90), 0xF0, 0xF0, 0xF0) > 5000; }))
      << "no list under 設定";
  xvfb_->xdotool("mousemove " + std::to_string(picture_.x + 130) + " " + std::to_string(picture_.y + 12));
  ASSERT_TRUE(eventually([this] { return pixelsOf(shot(240, 0, 140, 60), 0xF0, 0xF0, 0xF0) > 3000; }))
      << "no list beside 画面モード";
  click(300, 70 - kMenuBarHeight);
  EXPECT_TRUE(waitForWindowSize({640, 500})) << "×1";

  if (GetParam() == WindowManager::Openbox) {
    // The window manager's maximise makes the window as large as the screen
    // allows, the picture scaled within it, and leaves it a window.
    ASSERT_TRUE(xvfb_->maximise(player_->pid()));
    ASSERT_TRUE(eventually([this] { return windowSize() && windowSize()->x > 1280; })) << "not maximised";
    const std::int32_t width = windowSize()->x;
    EXPECT_TRUE(eventually([&] {
      return findPicture() && xvfb_->screenshot(picture_.x + width - 10, picture_.y - 10, 1, 1) == kBarFace;
    })) << "the bar spans the window";
    EXPECT_TRUE(eventually(
        [&] { return findPicture() && xvfb_->screenshot(picture_.x + width / 2, picture_.y + 300, 1, 1) != kBlack; }))
        << "the picture";
  }
}

const auto kWindowManagers = ::testing::Values(WindowManager::None, WindowManager::Openbox);
std::string windowManagerName(const ::testing::TestParamInfo<WindowManager>& info) {
  return info.param == WindowManager::None ? "NoWindowManager" : "Openbox";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, Vex091WindowTest, kWindowManagers, windowManagerName);
INSTANTIATE_TEST_SUITE_P(WindowManagers, Vex091ScaledWindowTest, kWindowManagers, windowManagerName);

}  // namespace
}  // namespace vex::testing
