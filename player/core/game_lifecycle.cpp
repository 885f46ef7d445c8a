// The Game's start-up, restart and shutdown, and the settings file they
// read and write.

#include "common/game_path.h"
#include "common/sjis.h"
#include "player/core/game.h"
#include "player/core/menu_check_marks.h"
#include "player/persist/save_slots.h"
#include "player/persist/settings_file.h"
#include "player/persist/window_size_file.h"
#include "player/platform/display.h"
#include "player/platform/virtual_key.h"
#include "player/locale/ui_text.h"

namespace vex {

namespace {

const Cp932Text kDisplayScreenFailedText = uiText("表示用画面の作成に失敗しました。");
const Cp932Text kImageScreenFailedText = uiText("画像用画面の作成に失敗しました。");

// The save folder, unless a file or folder of that name (any letter case)
// is there already.  Failing is not checked: later writes report it.
void createSaveFolder(const std::filesystem::path& stateFolder) {
  const auto path = GamePath(stateFolder).resolve(SaveSlots::kSaveFolder);
  std::error_code ignored;
  if (path && !std::filesystem::exists(*path, ignored)) std::filesystem::create_directory(*path, ignored);
}

void fillBlack(PixelBuffer& screen) { screen.tintRect(0, 0, screen.width(), screen.height(), 0x000000, 255); }

}  // namespace

void Game::start() {
  enterIdleScene();
  windowMode_.init(kWidth, kHeight);
  menu_.setChecked(menu_id::Window, true);
  menu_.setChecked(menu_id::FullScreen, false);
  createSaveFolder(stateFolder_);
  records_.slots().removeLeftoverTemporaries();
  skipState_ = SkipState::Off;
  applyCheckMarks(settings_, menu_);
  windowMode_.restoreWindowLook(readWindowSizeFile(GamePath(stateFolder_)).value_or(WindowLook{{kWidth, kHeight}}));
  readSystemSettings();
  chooseStartLanguage();
  images_.loader().setImageCacheSize(settings_.imageCacheSize);
  images_.recordNames(false);
  tickTimer_.setWindow(platform_.messages);
  records_.clearRecords();
  if (!createScreens()) return;
  messageWindow_.init();
  if (!scriptRunner_.begin()) return;
  if (openSystemSettingsIfControlHeld()) return;
  adviseFullScreen();
}

void Game::restart() {
  fillBlack(displayScreen_);
  fillBlack(imageScreen_);
  presentAll();
  enterIdleScene();
  records_.clearRecords();
  stopWindowTimer();
  stopTickTimer();
  // A wave that is playing is left to end by itself.
  cdPlayer_.stop();
  midiPlayer_.stop();
  skipState_ = SkipState::Off;
  if (!reloadFirstScript()) return;
  setCurrentScene(&scriptRunner_);
  if (openSystemSettingsIfControlHeld()) {
    presentAll();
    return;
  }
  flushInput();
}

void Game::playFromTheStart() {
  wavePlayer_.stop();
  cdPlayer_.stop();
  midiPlayer_.stop();
  if (!reloadFirstScript()) return;
  cancelSkip();
  setCurrentScene(&scriptRunner_);
}

bool Game::reloadFirstScript() {
  // The game starting again has loaded no picture yet: a save made before it
  // loads one must not name the picture of the game before.
  images_.currentPicture().release();
  images_.currentPicture().setName("");
  images_.recordNames(false);
  choiceScene_.clearItems();
  if (!scriptRunner_.loadFirstScript()) return false;
  messageWindow_.init();
  backlogScene_.clear();
  return true;
}

void Game::shutdown() {
  if (exitStatus_) return;
  writeSystemSettings();
  records_.writeAutoSaveAtEnd();
  // The settings file is written: the pause setting no longer matters.
  settings_.pauseWhenInactive = false;
  windowTimer_.stop();
  tickTimer_.stop();
  exitStatus_ = fatalBoxShown_ ? kFatalExitStatus : 0;
}

void Game::enterIdleScene() {
  idleScene_.enter();
  currentScene_ = &idleScene_;
  idleScene_.enter();
}

bool Game::createScreens() {
  if (!displayScreen_.create(kWidth, kHeight, 24)) {
    showFatalBox(kDisplayScreenFailedText);
    return false;
  }
  presentAll();
  if (!imageScreen_.create(kWidth, kHeight, 24)) {
    showFatalBox(kImageScreenFailedText);
    return false;
  }
  return true;
}

// Both screens are black and of the display's size here, at start-up as
// at a restart, so the screen opens on them as they are.
bool Game::openSystemSettingsIfControlHeld() {
  if (!isKeyDown(vk::Control)) return false;
  systemSettingsScene_.enter();
  return true;
}

bool Game::readSystemSettings() {
  std::optional<Settings> read = readSettingsFile(GamePath(stateFolder_));
  if (!read) return false;
  if (platform_.display) {
    const DisplayMode desktop = platform_.display->desktopMode();
    keepWindowOnDesktop(*read, desktop.width, desktop.height);
  }
  windowMode_.moveWindow({read->windowX, read->windowY});
  setSettings(*read);
  if (read->fullScreen) windowMode_.toggle();
  return true;
}

bool Game::writeSystemSettings() {
  Settings written = settings_;
  const Point position = windowMode_.windowPosition();
  written.windowX = std::int16_t(position.x);
  written.windowY = std::int16_t(position.y);
  written.fullScreen = windowMode_.fullScreen();
  const bool settingsWritten = writeSettingsFile(GamePath(stateFolder_), written);
  // Without a display there is no window whose size to keep.
  const bool sizeWritten = !platform_.display || writeWindowSizeFile(GamePath(stateFolder_), windowMode_.windowLook());
  return settingsWritten && sizeWritten;
}

}  // namespace vex
