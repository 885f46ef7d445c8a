// Start-up, restart and shutdown: the settings file they read and write,
// the system settings screen that Control opens, and what a restart resets.

#include "common/binary_io.h"
#include "player/core/tests/shell_fixture.h"
#include "player/persist/settings_file.h"
#include "player/platform/virtual_key.h"
#include "player/testing/screen_pixels.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each test lets one player write its files and a later one read them: play starts a new player on
// the same folder, display and menu bar.
class GameLifecycleTest : public GameFixture {
 protected:
  GameLifecycleTest() {
    ScriptBuilder builder;
    // Two pages, each a message, a wait for a click and a new page, so that a test can rest on the
    // first and click on to the second.
    for (const char* text : {"一", "二"}) {
      builder.stringOp(Opcode::Message, cp932(text));
      builder.op(Opcode::ClickWait);
      builder.op(Opcode::NewPage);
    }
    writeCompiled({{"start.txt", scriptOf(builder)}});
  }
  ~GameLifecycleTest() override {
    // The base destructor does this too, but it runs after display_ and bar_ are destroyed, and
    // the Game still uses the bar when it goes: MenuModel's destructor calls it.
    loop_.reset();
    game_.reset();
  }

  // A player that keeps its state, on the fake display, after the one
  // before (if any) is gone without an end of its own.
  Game& play() {
    // The loop refers to the Game, so it goes first. Both go before the new Game is made; an
    // assignment alone would have two players on one display for a while.
    loop_.reset();
    game_.reset();
    Platform platform = headless_.platform();
    platform.display = &display_;
    platform.menuBar = &bar_;
    game_ = std::make_unique<Game>(platform, folder_);
    game_->messageBox().setObserver(&boxes_);
    loop_ = std::make_unique<MessageLoop>(*game_, headless_.messages(), headless_);
    game_->start();
    return *game_;
  }

  fs::path settingsFile() const { return folder_ / "Savedata" / "system.dat"; }
  // A file that cannot be read counts as empty, so a comparison fails instead of the helper.
  Bytes settingsBytes() const { return readWholeFile(settingsFile(), 1024).value_or(Bytes{}); }
  void writeSettings(const Settings& settings) {
    fs::create_directories(folder_ / "Savedata");
    const auto bytes = encodeSettingsFile(settings);
    // Leaves only this helper when it fails; the calling test runs on.
    ASSERT_TRUE(bytes);
    std::ofstream(settingsFile(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
  }
  std::string faceName() { return std::string(game_->messageWindow().mainRenderer().faceNameView()); }

  FakeDisplay display_;
  FakeMenuBar bar_;
};

TEST_F(GameLifecycleTest, ShutdownWritesTheSettingsWithTheWindowWhereItIsAndTheNextStartPutsThemBack) {
  play();
  game_->changeSettings([](Settings& s) {
    s.messageSpeed = MessageSpeed::Slow;
    s.antialias = true;
    s.skipUnread = true;
    s.confirmMessages = false;
    s.transitionTime = 500;
    s.fontFace = cp932("ＭＳ ゴシック");
    s.fontDecoration = 1;
    s.imageCacheSize = 16;
  });
  // The place is set on the display and not in the settings, so the file can only have it from the
  // window.
  display_.position = {300, 200};
  game_->shutdown();

  // After the four letters come the window's x and y, low byte first: 0x2C 0x01 is 300 and 0xC8
  // 0x00 is 200.
  Bytes expected{'V', 'S', 'F', '2', 0x2C, 0x01, 0xC8, 0x00, 0, 96};
  // Eleven fields of four bytes each; the last is the transition time set above.
  for (std::uint32_t field : {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 500}) appendU32(expected, field);
  const std::string gothic = cp932("ＭＳ ゴシック");
  // One byte of length, counted in Shift-JIS bytes and not in characters, then the name without a
  // terminator.
  expected.push_back(std::uint8_t(gothic.size()));
  expected.insert(expected.end(), gothic.begin(), gothic.end());
  for (std::uint8_t byte : {1, 0, 0, 0, 16, 0, 0, 0, 0}) expected.push_back(byte);
  EXPECT_EQ(settingsBytes(), expected) << "pauseWhenInactive is written before the end switches it off";

  // Cleared, so that the place checked below can only come from the file.
  display_.position = {};
  play();
  EXPECT_EQ(display_.position, (Point{300, 200}));
  EXPECT_EQ(game_->settings().messageSpeed, MessageSpeed::Slow);
  EXPECT_TRUE(game_->menu().isChecked(menu_id::SpeedSlow));
  EXPECT_TRUE(game_->menu().isChecked(menu_id::SkipUnread));
  EXPECT_FALSE(game_->settings().confirmMessages);
  EXPECT_EQ(faceName(), gothic);
  EXPECT_EQ(game_->messageWindow().mainRenderer().decoration, TextDecoration::Shadow);
  EXPECT_EQ(game_->images().loader().imageCacheSize(), 16);
}

// The names of the files renamed into the folder while `act` runs, in order:
// every file the player writes is a temporary renamed over the old one.
std::vector<std::string> filesWrittenInto(const fs::path& folder, const std::function<void()>& act) {
  // Non-blocking, so that the reading loop below ends when no event is left instead of waiting for
  // another.
  const int watch = inotify_init1(IN_NONBLOCK);
  // The watch must stand before `act` runs, since earlier renames are not reported, and the folder
  // must exist by then.
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO) < 0) {
    ADD_FAILURE() << "cannot watch " << folder;
    return {};
  }
  act();
  std::vector<std::string> names;
  // The buffer is read as inotify_event structures, so it needs their alignment.
  alignas(inotify_event) char buffer[4096];
  // One read can return several events; with none left it returns -1, which ends the loop.
  for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      names.emplace_back(event->name);
      // The name after the fixed part takes event->len bytes, padding included, so both sizes make
      // up the step to the next event.
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  return names;
}

TEST_F(GameLifecycleTest, TheEndWritesTheSettingsFirstThenTheReadFlagsAndTheAutomaticSave) {
  play();
  // Brings the player to the first page. Without a page start the end would write the read flags
  // but no AutoSave.dat.
  runUntilWait();
  const auto written = filesWrittenInto(folder_ / "Savedata", [this] { game_->shutdown(); });
  EXPECT_EQ(written, (std::vector<std::string>{"system.dat", "WindowSize.dat", "Yonda.dat", "AutoSave.dat"}));
}

// A logout or Control+C in a terminal: the player ends without asking, but
// keeps what an end keeps.
TEST_F(GameLifecycleTest, TheSessionEndingWritesWhatTheEndWritesAndEndsThePlayer) {
  play();
  runUntilWait();
  const auto written = filesWrittenInto(folder_ / "Savedata", [this] {
    // Posted inside the watched call, so that the loop itself takes the message and the files it
    // causes are seen.
    headless_.post({MessageType::EndSession, 0, 0});
    EXPECT_EQ(loop_->run(), 0);
  });
  EXPECT_EQ(written, (std::vector<std::string>{"system.dat", "WindowSize.dat", "Yonda.dat", "AutoSave.dat"}));
}

TEST_F(GameLifecycleTest, TheWindowSizeComesBackWhenTheDesktopHasRoomForItAndTheLargestMultipleThatFitsOtherwise) {
  display_.desktop = {1920, 1080, 32, 60};
  play();
  EXPECT_EQ(display_.area, (Size{640, 480})) << "no file yet: ×1";
  EXPECT_TRUE(game_->menu().isChecked(menu_id::WindowSize1));
  // 1000 / 640 is 1.5625, so this size is no whole multiple and no size item may be checked for it
  // later.
  display_.area = {1000, 750};  // resized by hand
  game_->shutdown();
  // The window's size has a file of its own, so system.dat must be as long as that of default
  // settings.
  EXPECT_EQ(settingsBytes().size(), encodeSettingsFile(Settings{})->size()) << "the settings file keeps its layout";

  display_.area = {};
  play();
  EXPECT_EQ(display_.area, (Size{1000, 750}));
  for (std::uint16_t id : {menu_id::WindowSize1, menu_id::WindowSize2})
    EXPECT_FALSE(game_->menu().isChecked(id)) << id << ": no whole multiple";

  // Three times 640×480. Its height of 1440 exceeds the desktop's 1080, while the 960 of ×2 fits.
  display_.area = {1920, 1440};
  game_->shutdown();
  play();
  EXPECT_EQ(display_.area, (Size{1280, 960})) << "too tall for the desktop: x2, the largest multiple that fits";
  EXPECT_TRUE(game_->menu().isChecked(menu_id::WindowSize2));
  // This player ran at 1280×960 only because the desktop was small. Its end must not put that size
  // in place of the 1920×1440 remembered.
  game_->shutdown();
  display_.desktop = {3840, 2160, 32, 60};
  play();
  EXPECT_EQ(display_.area, (Size{1920, 1440})) << "an evening on a small desktop keeps the size remembered";
  display_.desktop = {1920, 1080, 32, 60};
  play();
  // Unlike the fitted size above, this one differs from what the start chose, so the end has to
  // remember it.
  display_.area = {1100, 825};  // resized by hand on the small desktop
  game_->shutdown();
  display_.desktop = {3840, 2160, 32, 60};
  play();
  EXPECT_EQ(display_.area, (Size{1100, 825})) << "a size chosen there is the one remembered";
  display_.desktop = {1920, 1080, 32, 60};

  // The player still alive here is dropped by play without a shutdown, so it does not write over
  // the broken file.
  std::ofstream(folder_ / "Savedata" / "WindowSize.dat", std::ios::binary | std::ios::trunc) << "VXWSIZE1 broken";
  // A size other than ×1, so that the check below shows the start setting ×1 itself.
  display_.area = {1280, 960};
  play();
  EXPECT_EQ(display_.area, (Size{640, 480})) << "a broken file";
}

TEST_F(GameLifecycleTest, TheScalingChosenInTheMenuComesBackWithTheWindowSize) {
  play();
  EXPECT_EQ(display_.scaling, Scaling::SharpBilinear) << "no file yet";
  EXPECT_TRUE(game_->menu().isChecked(menu_id::ScaleSharp));
  game_->dispatch({MessageType::Command, menu_id::ScaleInteger, 0});
  EXPECT_EQ(display_.scaling, Scaling::Integer);
  EXPECT_TRUE(game_->menu().isChecked(menu_id::ScaleInteger));
  EXPECT_FALSE(game_->menu().isChecked(menu_id::ScaleSharp));
  game_->shutdown();
  // Back to the value used without a file, so that Integer can only return from the file.
  display_.scaling = Scaling::SharpBilinear;
  play();
  EXPECT_EQ(display_.scaling, Scaling::Integer);
  EXPECT_TRUE(game_->menu().isChecked(menu_id::ScaleInteger));
  game_->dispatch({MessageType::Command, menu_id::ScaleSmooth, 0});
  game_->shutdown();
  play();
  EXPECT_EQ(display_.scaling, Scaling::Smooth);
}

TEST_F(GameLifecycleTest, AFaceNameShorterThanTheDefaultReadsBackExactly) {
  Settings settings;
  settings.fontFace = "Sans";
  writeSettings(settings);
  play();
  EXPECT_EQ(faceName(), "Sans");
  game_->shutdown();
  const Bytes file = settingsBytes();
  // Guards the indexing below, which reads up to byte 58.
  ASSERT_GT(file.size(), 59u);
  // The name's length stands at 54: 4 letters, 4 bytes of position, 2 further bytes and 11 fields
  // of 4 bytes come before it.
  EXPECT_EQ(file[54], 4);
  EXPECT_EQ(std::string(file.begin() + 55, file.begin() + 59), "Sans");
}

TEST_F(GameLifecycleTest, AWindowThatWouldLieMostlyOffTheDesktopGoesBackToZero) {
  struct Case {
    std::int16_t x, y;
    Point expected;
  };
  // With a 640×480 window on a 1024×768 desktop, half of it must stay visible: x may reach 1024 -
  // 320 = 704 and y 768 - 240 = 528. One pixel more gives 0, and so does a negative value. The
  // axes are judged apart, so -5, 300 becomes 0, 300.
  const Case cases[] = {
      {1000, 700, {0, 0}}, {700, 500, {700, 500}}, {704, 528, {704, 528}},
      {705, 529, {0, 0}},  {-5, 300, {0, 300}},    {300, -1, {300, 0}},
  };
  display_.desktop = {1024, 768, 32, 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Settings settings;
    settings.windowX = c.x;
    settings.windowY = c.y;
    writeSettings(settings);
    // Drops the player of the case before without a shutdown, so the settings just written are the
    // ones read.
    play();
    EXPECT_EQ(display_.position, c.expected);
  }
}

TEST_F(GameLifecycleTest, FullScreenComesBackAndKeepsThePlaceOfTheWindow) {
  // Gives the fake display a mode of the picture's size to switch to.
  display_.modes = {{640, 480, 32, 60}};
  Settings settings;
  settings.fullScreen = true;
  settings.windowX = 120;
  settings.windowY = 80;
  writeSettings(settings);
  play();
  EXPECT_TRUE(game_->windowMode().fullScreen());
  EXPECT_TRUE(game_->menu().isChecked(menu_id::FullScreen));
  // The end must write 120, 80 from the settings it read, not this place.
  display_.position = {};  // where the full-screen window lies
  game_->shutdown();
  const auto written = decodeSettingsFile(settingsBytes());
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->fullScreen);
  EXPECT_EQ(written->windowX, 120);
  EXPECT_EQ(written->windowY, 80);
}

TEST_F(GameLifecycleTest, AForeignFileKeepsEverySetting) {
  fs::create_directories(folder_ / "Savedata");
  // The files the player writes begin with VSF2, so this beginning marks the file as foreign,
  // however long it is.
  std::ofstream(settingsFile(), std::ios::binary) << "VSF1 and some more bytes than a settings file has";
  play();
  EXPECT_EQ(game_->settings(), Settings{});
}

TEST_F(GameLifecycleTest, TheSettingsFileIsReadFromAndWrittenToTheStateFolder) {
  Settings settings;
  settings.messageSpeed = MessageSpeed::Fast;
  writeSettings(settings);
  const fs::path state = folder_ / "state";
  fs::create_directories(state / "Savedata");
  fs::copy_file(settingsFile(), state / "Savedata" / "system.dat");
  // With the game folder's copy gone, the Fast speed can only come from the state folder, and the
  // check after the end shows that nothing was written back here.
  fs::remove(settingsFile());
  makeGame();
  // Has to come between making the Game and starting it, as the start reads the settings; play
  // would do both at once.
  game_->setStateFolder(state);
  game_->start();
  EXPECT_EQ(game_->settings().messageSpeed, MessageSpeed::Fast);
  game_->changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::Slow; });
  game_->shutdown();
  EXPECT_FALSE(fs::exists(settingsFile()));
  const auto written = readSettingsFile(GamePath(state));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->messageSpeed, MessageSpeed::Slow);
}

TEST_F(GameLifecycleTest, RestartPlaysTheFirstScriptAgainOnABlackScreenWithTheSettingsKept) {
  play();
  game_->changeSettings([](Settings& s) { s.messageSpeed = MessageSpeed::NoWait; });
  runUntilWait();
  // Goes on to the second page, so that script position, backlog and page text all differ from
  // those of a fresh start.
  headless_.leftClick();
  runUntilWait();
  ASSERT_EQ(game_->currentScene(), &game_->clickWaitScene()) << "at the second page";
  ASSERT_GT(game_->scriptRunner().pc(), 0u);
  ASSERT_GT(game_->backlogScene().filledPages(), 0);
  // Leaves picture names behind for the restart to clear, though no such file exists.
  game_->images().load("missing.bmp");
  game_->images().recordNames(true);

  game_->restart();
  EXPECT_EQ(colourAt(game_->displayScreen(), 300, 200), 0u);
  EXPECT_EQ(colourAt(game_->imageScreen(), 300, 200), 0u);
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner());
  // The idle scene is the bottom of the stack, and there it is its own previous scene.
  EXPECT_EQ(game_->idleScene().previous(), &game_->idleScene()) << "the scene stack starts anew";
  EXPECT_EQ(game_->scriptRunner().scriptIndex(), 0);
  EXPECT_EQ(game_->scriptRunner().pc(), 0u);
  EXPECT_FALSE(game_->isWindowTimerRunning());
  EXPECT_TRUE(game_->images().currentPicture().isEmpty());
  EXPECT_TRUE(game_->images().currentPicture().name().empty());
  EXPECT_TRUE(game_->images().shownPictureName().empty());
  EXPECT_TRUE(game_->messageWindow().pageText().view().empty());
  EXPECT_EQ(game_->backlogScene().filledPages(), 0);
  EXPECT_EQ(game_->settings().messageSpeed, MessageSpeed::NoWait);

  // Up to here only the reset state was checked; now the loop runs the script to its first wait.
  runUntilWait();
  EXPECT_EQ(game_->currentScene(), &game_->clickWaitScene());
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("一")) << "the first page again";
}

TEST_F(GameLifecycleTest, RestartAnswersTheRestartQuestion) {
  play();
  runUntilWait();
  // Goes straight to the Game without the loop, so the question is open as soon as dispatch
  // returns.
  game_->dispatch({MessageType::Command, menu_id::Restart, 0});
  ASSERT_EQ(game_->currentScene(), &game_->messageBox());
  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner());
  EXPECT_EQ(game_->scriptRunner().pc(), 0u);
}

TEST_F(GameLifecycleTest, ControlHeldOpensTheSystemSettingsAtStartUpAndAtRestart) {
  display_.desktop = {640, 480, 16, 60};  // would ask to play in full screen
  // Held before play, because the key is looked at during the start.
  headless_.input().setKeyHeld(vk::Control, true);
  play();
  EXPECT_EQ(game_->currentScene(), &game_->systemSettingsScene());
  // The script runner lies beneath the settings screen, so closing the screen leads on into the
  // game.
  EXPECT_EQ(game_->systemSettingsScene().previous(), &game_->scriptRunner());
  EXPECT_TRUE(boxes_.boxes.empty()) << "no full-screen advice";

  // Escape closes the screen, but leaving it looks at Control again and opens it anew while the
  // key is down.
  game_->systemSettingsScene().onKeyDown(vk::Escape, 0, 0);
  EXPECT_EQ(game_->currentScene(), &game_->systemSettingsScene()) << "still held: the screen again";

  // Once the key is released, the same Escape lets the script run.
  headless_.input().setKeyHeld(vk::Control, false);
  game_->systemSettingsScene().onKeyDown(vk::Escape, 0, 0);
  EXPECT_EQ(game_->currentScene(), &game_->scriptRunner());
  runUntilWait();
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("一"));
}

}  // namespace
}  // namespace vex::testing
