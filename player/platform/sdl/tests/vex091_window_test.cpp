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

  // Waits until the title menu's two buttons show in grey.
  bool waitForTitleMenu() const {
    for (int attempt = 0; attempt < 50; ++attempt) {
      const auto buttons = shot(200, 330, 240, 58);
      if (pixelsOf(buttons, 0xA0, 0xA0, 0xA0) > 200) return true;
      std::this_thread::sleep_for(300ms);
    }
    return false;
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

  // A click at a place of the picture; the menu bar lies above it.
  void click(std::int32_t x, std::int32_t y, int button = 1) const {
    xvfb_->xdotool("mousemove " + std::to_string(picture_.x + x) + " " + std::to_string(picture_.y + y) + " click " +
                   std::to_string(button));
  }

  bool readFlagsWritten() const {
    for (const auto& entry : fs::directory_iterator(game_)) {
      std::string name = entry.path().filename().string();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      if (name == "savedata" && fs::exists(entry.path() / "Yonda.dat"))
        return fs::file_size(entry.path() / "Yonda.dat") > 0;
    }
    return false;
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
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
  const ScreenPoint windowed = picture_;
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  // Keys before any click reach the player.
  xvfb_->xdotool("key Escape");  // the title menu cannot be cancelled
  xvfb_->xdotool("key Down");    // 最初から始める
  std::this_thread::sleep_for(200ms);
  xvfb_->xdotool("key Return");
  ASSERT_TRUE(waitForText()) << "no text in the message window";
  const auto firstPage = text();

  // Waiting at a click costs next to nothing: only the blinking mark is drawn.
  std::this_thread::sleep_for(1500ms);
  const auto before = player_->cpuTime();
  std::this_thread::sleep_for(2s);
  EXPECT_LT((player_->cpuTime() - before).count(), 200) << "ms of CPU in 2 s of waiting";

  // Full screen on a 1024 × 768 screen that lists no 640 × 480 mode: the
  // picture scaled by 1.6 fills the screen exactly, the bar only at the top
  // edge; and back to the window's place.
  xvfb_->xdotool("key F1");
  std::this_thread::sleep_for(800ms);
  EXPECT_EQ(xvfb_->windowOrigin(player_->pid()), (ScreenPoint{0, 0}));
  EXPECT_GT(textPixels(xvfb_->screenshot(40, 40, 944, 240).value_or(std::vector<std::uint8_t>{})), 100);
  EXPECT_NE(xvfb_->screenshot(500, 5, 1, 1), kBarFace) << "the bar is hidden";
  EXPECT_NE(xvfb_->screenshot(500, 760, 1, 1), kBlack) << "the picture reaches the bottom edge";
  xvfb_->xdotool("mousemove 500 0");
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(xvfb_->screenshot(500, 5, 1, 1), kBarFace) << "the pointer at the top shows the bar";
  xvfb_->xdotool("mousemove 500 400");
  xvfb_->xdotool("key F1");
  std::this_thread::sleep_for(800ms);
  ASSERT_TRUE(findPicture());
  EXPECT_EQ(picture_, windowed) << "the window is back in its place";
  // A slow machine may show the window cleared to black a little longer.
  EXPECT_TRUE(eventually([&] { return text() == firstPage; })) << "back in the window, the text is where it was";

  // The system menu over the darkened picture, moved through with the keys,
  // and the picture as it was once it closes (but for the blinking mark).
  const auto page = picture();
  click(630, 450, 3);
  std::this_thread::sleep_for(500ms);
  const auto menu = picture();
  EXPECT_GT(pixelsOf(menu, 0xA0, 0xA0, 0xA0), 1000) << "the rows in grey";
  EXPECT_EQ(textPixels(menu), 0u) << "no row is white, and the message window is gone";
  xvfb_->xdotool("key Up");  // 戻る
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(textPixels(shot(280, 330, 80, 26)), 50);
  xvfb_->xdotool("key Escape");
  EXPECT_TRUE(eventually([&] { return text() == firstPage; })) << "the page is back once the menu closes";
  EXPECT_LE(differingPixels(page, picture()), std::size_t(22 * 22));

  for (int page = 0; page < 5; ++page) {
    click(320, 300);
    std::this_thread::sleep_for(1500ms);
  }
  EXPECT_TRUE(waitForText());
  EXPECT_NE(text(), firstPage) << "the clicks moved on to later text";

  click(20, 10 - kMenuBarHeight);  // ゲーム(G)
  std::this_thread::sleep_for(300ms);
  click(40, 30 - kMenuBarHeight);  // 終了する(X): the exit confirmation
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(player_->waitForExit(0ms)) << "closing asks first";
  xvfb_->xdotool("key Down");  // highlights は　い
  xvfb_->xdotool("key Return");
  EXPECT_EQ(player_->waitForExit(5s), 0);
  EXPECT_TRUE(readFlagsWritten());

  // The disk audio driver wrote what was played: music and the chime.
  std::ifstream audio(root_ / "audio.raw", std::ios::binary);
  const std::vector<char> samples((std::istreambuf_iterator<char>(audio)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](char byte) { return byte != 0; }));
}

TEST_P(Vex091WindowTest, SettingsConfirmedInTheConfigMenuSurviveAKillAndControlAtStartOpensTheSystemSettings) {
  player_ = startPlayer();
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  click(320, 343);  // 最初から始める
  ASSERT_TRUE(waitForText()) << "no text in the message window";

  // The system menu's 環境設定, then 遅い and ゴシック, and 決定.
  click(630, 450, 3);
  std::this_thread::sleep_for(500ms);
  click(320, 279);
  std::this_thread::sleep_for(500ms);
  const auto page = picture();
  EXPECT_GT(pixelsOf(page, 0xE0, 0xE0, 0x00), 500) << "the settings in force in yellow";
  click(460, 181);  // 遅い
  click(420, 211);  // ゴシック
  click(500, 461);  // 決定
  std::this_thread::sleep_for(500ms);
  // A signal ends the player at once, without the end's own writing: the
  // settings file was written when the page was confirmed.
  kill(player_->pid(), SIGTERM);
  EXPECT_EQ(player_->waitForExit(5s), 0);

  // Control held while the player starts: the system settings screen.
  xvfb_->xdotool("keydown ctrl");
  player_ = startPlayer();
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
  bool settingsScreen = false;
  for (int attempt = 0; attempt < 30 && !settingsScreen; ++attempt) {
    std::this_thread::sleep_for(200ms);
    settingsScreen = pixelsOf(picture(), 0x33, 0x55, 0x55) > 640 * 480 / 2;
  }
  xvfb_->xdotool("keyup ctrl");
  ASSERT_TRUE(settingsScreen) << "no system settings screen";
  xvfb_->xdotool("mousemove " + std::to_string(picture_.x + 320) + " " + std::to_string(picture_.y + 230) +
                 " key Escape");  // leaves it: the game starts
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu after the system settings";

  click(320, 343);
  std::this_thread::sleep_for(4s);  // the first message, slowly
  click(630, 450, 3);
  std::this_thread::sleep_for(500ms);
  click(320, 279);
  std::this_thread::sleep_for(500ms);
  const auto yellowIn = [this](std::int32_t x, std::int32_t y, std::int32_t width) {
    return pixelsOf(shot(x, y, width, 22), 0xE0, 0xE0, 0x00);
  };
  EXPECT_GT(yellowIn(430, 170, 60), 50u) << "遅い is in force";
  EXPECT_GT(yellowIn(370, 200, 100), 50u) << "ゴシック is in force";
  EXPECT_EQ(yellowIn(370, 170, 50), 0u) << "普通 is not";
}

TEST_P(Vex091WindowTest, ChoosesWithTheMouseAndPagesTheBacklogWithTheWheel) {
  player_ = startPlayer();
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(player_->started());
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  click(320, 343);  // 最初から始める

  // Clicks in the empty lower half go on until the choice's grey rows show:
  // the story has fourteen click waits before it, and a click may also go to
  // a picture's fade, the typing of a line or a timed wait.
  const auto rows = [&] { return pixelsOf(textArea(), 0xA0, 0xA0, 0xA0); };
  for (int attempt = 0; attempt < 40 && rows() < 200; ++attempt) {
    click(320, 300);
    std::this_thread::sleep_for(1s);
  }
  ASSERT_GE(rows(), 200u) << "no choice";
  const auto question = text();

  xvfb_->xdotool("mousemove " + std::to_string(picture_.x + 80) + " " +
                 std::to_string(picture_.y + 49 + 26 + 12));  // the second row
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(pixelsOf(textArea(), 0xE0, 0xE0, 0x00), 100u) << "the row under the pointer is yellow";
  xvfb_->xdotool("click 1");
  ASSERT_TRUE(waitForText());
  EXPECT_EQ(rows(), 0u) << "the rows are gone";
  const auto branch = text();
  EXPECT_NE(branch, question);

  // The wheel turned away pages back: the choice's page in orange, then
  // the page before; turned toward, forward again and out.
  const auto backlogText = [&] { return pixelsOf(textArea(), 0xFF, 0x80, 0x40); };
  click(320, 300, 4);
  EXPECT_TRUE(eventually([&] { return backlogText() > 200u; })) << "the backlog's orange text";
  EXPECT_EQ(textPixels(textArea()), 0u) << "no white text while the backlog shows";
  const auto choicePage = textArea();
  xvfb_->xdotool("click 4");
  EXPECT_TRUE(eventually([&] { return differingPixels(choicePage, textArea()) > 100u; })) << "an earlier page";
  xvfb_->xdotool("click 5");
  EXPECT_TRUE(eventually([&] { return differingPixels(choicePage, textArea()) == 0u; }))
      << "forward to the choice's page";
  xvfb_->xdotool("click 5");
  EXPECT_TRUE(eventually([&] { return backlogText() == 0u; }));
  EXPECT_EQ(text(), branch) << "forward past the newest page: the current page is back";

  // The system menu over the page, left with "戻る" chosen by the keys (the
  // pointer away from its rows).
  click(630, 450, 3);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(textPixels(textArea()), 0u) << "the system menu";
  xvfb_->xdotool("key Up key Return");
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(text(), branch);
}

TEST_P(Vex091WindowTest, LeavingFullScreenShowsNoFrameOfThePictureCutOffAndTheTitleReadsInEveryForm) {
  player_ = startPlayer();
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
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

  xvfb_->xdotool("mousemove 500 400 key F1");
  std::this_thread::sleep_for(1s);
  // Outside the window's place, the screen shows the scaled picture now and
  // the desktop once full screen is left.
  const ScreenSampler screen(xvfb_->display());
  ASSERT_TRUE(screen.isOpen());
  const ScreenPoint outside{1000, 700};
  const std::uint32_t fullScreenPixel = screen.at(outside);
  xvfb_->xdotool("key F1");
  int cutOff = 0, samples = 0;
  for (const auto until = std::chrono::steady_clock::now() + 1500ms; std::chrono::steady_clock::now() < until;) {
    const bool left = screen.at(outside) != fullScreenPixel;
    const std::uint32_t inTheWindow = screen.at(bar);
    // Once the window is small again, its bar row shows the bar, or black
    // before the first frame: never a part of the full-screen picture.
    cutOff += left && inTheWindow != 0xF0F0F0 && inTheWindow != 0;
    ++samples;
  }
  EXPECT_EQ(cutOff, 0) << "of " << samples << " samples show the full-screen picture in the window";
  EXPECT_EQ(screen.at(bar), 0xF0F0F0u);
}

TEST_P(Vex091WindowTest, KeysInAnOpenMenuListStayThereAndNoHighlightOrKeyOutlivesWhatItWasFor) {
  player_ = startPlayer();
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  click(320, 343);  // 最初から始める
  ASSERT_TRUE(waitForText()) << "no text in the message window";
  const auto firstPage = text();
  const auto pointerAway = [this] { xvfb_->xdotool("mousemove 1020 760"); };
  const auto fullScreen = [this] {
    return xvfb_->windowOrigin(player_->pid()) == ScreenPoint{0, 0} && xvfb_->screenshot(500, 5, 1, 1) != kBarFace;
  };
  const auto windowed = [this] { return findPicture() && shot(500, 5 - kMenuBarHeight, 1, 1) == kBarFace; };

  // xdotool lets Alt go before Return: the release of Return is still part
  // of the accelerator, not a key that goes on with the text.
  xvfb_->xdotool("key alt+Return");
  ASSERT_TRUE(eventually(fullScreen));
  xvfb_->xdotool("key alt+Return");
  ASSERT_TRUE(eventually(windowed));
  const auto onFirstPage = [&] { return text() == firstPage; };
  EXPECT_TRUE(eventually(onFirstPage)) << "Alt+Enter went on with the text";

  // Escape closes an open list of the menu bar and nothing else.
  const auto listFace = [this] { return pixelsOf(shot(60, 0, 300, 90), 0xF0, 0xF0, 0xF0); };
  click(100, 10 - kMenuBarHeight);  // 設定(C)
  ASSERT_TRUE(eventually([&] { return listFace() > 5000; })) << "the list does not open";
  xvfb_->xdotool("key Escape");
  EXPECT_TRUE(eventually([&] { return listFace() == 0; })) << "the list stays open";
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(eventually(onFirstPage)) << "the Escape opened the system menu";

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
  // The load menu's rows reach further right than any of the system menu's.
  const auto systemMenu = [&] {
    const auto beside = shot(450, 100, 80, 260);
    return pixelsOf(menuRows(), 0xA0, 0xA0, 0xA0) > 1000 && pixelsOf(beside, 0xA0, 0xA0, 0xA0) == 0 &&
           textPixels(beside) == 0;
  };
  click(630, 450, 3);
  ASSERT_TRUE(eventually(systemMenu)) << "no system menu";
  click(320, 183);  // 読み込む
  ASSERT_TRUE(eventually([&] { return !systemMenu(); })) << "no load menu";
  pointerAway();
  xvfb_->xdotool("key Escape");
  ASSERT_TRUE(eventually(systemMenu)) << "the load menu stays";
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(textPixels(menuRows()), 0u) << "a row is still white";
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
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(pixelsOf(shot(0, 450, 640, 30), 0xE0, 0xE0, 0x00), 0u) << "書込 is still yellow";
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
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(waitForTitleMenu()) << "no title menu";
  const auto small = picture();

  ASSERT_TRUE(xvfb_->xdotool("windowsize " + xvfb_->windowOf(player_->pid()).value_or("") + " 1280 980"));
  ASSERT_TRUE(waitForWindowSize({1280, 980}));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(findPicture());
  EXPECT_EQ(notTwiceAsLarge(small, shot(0, 0, 1280, 960)), 0u) << "every pixel a square of four, below the bar";
  EXPECT_EQ(xvfb_->screenshot(picture_.x + 1270, picture_.y - 10, 1, 1), kBarFace) << "the bar spans the window";

  // A click at twice the place of 最初から始める starts the game.
  click(640, 686);
  bool typed = false;
  for (int attempt = 0; attempt < 50 && !typed; ++attempt) {
    std::this_thread::sleep_for(200ms);
    typed = textPixels(shot(50, 50, 1180, 300)) > 400;
  }
  ASSERT_TRUE(typed) << "no text at twice its size";

  click(20, 10 - kMenuBarHeight);  // ゲーム(G), at its own size
  std::this_thread::sleep_for(300ms);
  click(40, 30 - kMenuBarHeight);  // 終了する(X)
  std::this_thread::sleep_for(500ms);
  xvfb_->xdotool("key Down key Return");
  ASSERT_EQ(player_->waitForExit(5s), 0);

  // The next run opens at the same size; 設定, 画面モード, ×1 makes it small.
  player_ = startPlayer();
  ASSERT_TRUE(waitForWindowSize({1280, 980})) << "the size is kept";
  for (int attempt = 0; attempt < 50 && !findPicture(); ++attempt) std::this_thread::sleep_for(100ms);
  std::this_thread::sleep_for(1s);
  click(95, 10 - kMenuBarHeight);
  std::this_thread::sleep_for(300ms);
  xvfb_->xdotool("mousemove " + std::to_string(picture_.x + 130) + " " + std::to_string(picture_.y + 12));
  std::this_thread::sleep_for(300ms);
  click(300, 70 - kMenuBarHeight);
  EXPECT_TRUE(waitForWindowSize({640, 500})) << "×1";

  if (GetParam() == WindowManager::Openbox) {
    // The window manager's maximise makes the window as large as the screen
    // allows, the picture scaled within it, and leaves it a window.
    ASSERT_TRUE(xvfb_->maximise(player_->pid()));
    std::this_thread::sleep_for(1s);
    const auto maximised = windowSize();
    ASSERT_TRUE(maximised);
    EXPECT_GT(maximised->x, 1280);
    ASSERT_TRUE(findPicture());
    EXPECT_EQ(xvfb_->screenshot(picture_.x + maximised->x - 10, picture_.y - 10, 1, 1), kBarFace);
    EXPECT_NE(xvfb_->screenshot(picture_.x + maximised->x / 2, picture_.y + 300, 1, 1), kBlack) << "the picture";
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
