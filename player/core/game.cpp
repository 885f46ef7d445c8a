#include "player/core/game.h"

#include "common/game_path.h"
#include "common/sjis.h"
#include "player/audio/end_of_play.h"
#include "player/audio/silent_media_backend.h"
#include "player/core/full_screen_advice.h"
#include "player/core/menu_commands.h"
#include "player/platform/display.h"
#include "player/platform/input_state.h"
#include "player/platform/message_queue.h"
#include "player/platform/picture_decoder.h"
#include "player/platform/window.h"
#include "player/script/skip_decision.h"

namespace vex {

namespace {

const Cp932Text kForcedEndTitle{"強制終了"};
const Cp932Text kInvalidSceneText{"不正な行動が設定されました。ゲームを終了します。"};
const Cp932Text kDisplayScreenFailedText{"表示用画面の作成に失敗しました。"};
const Cp932Text kImageScreenFailedText{"画像用画面の作成に失敗しました。"};
const Cp932Text kConfirmExitTitle{"終了確認"};
const Cp932Text kConfirmExitText{"ゲームを終了しますか？"};

// Pictures for a platform without a decoder: only the engine's own readers.
class NoPictureDecoder final : public PictureDecoder {
 public:
  bool decode(std::span<const std::uint8_t>, const PixelAllocator&) override { return false; }
};

PictureDecoder& decoderOrNone(PictureDecoder* decoder) {
  static NoPictureDecoder none;
  return decoder ? *decoder : none;
}

// The save folder, unless a file or folder of that name (any letter case)
// is there already.  Failing is not checked: later writes report it.
void createSaveFolder(const std::filesystem::path& gameFolder) {
  const auto path = GamePath(gameFolder).resolve("Savedata");
  std::error_code ignored;
  if (path && !std::filesystem::exists(*path, ignored)) std::filesystem::create_directory(*path, ignored);
}

}  // namespace

Game::Game(const Platform& platform, std::filesystem::path gameFolder)
    : platform_(platform),
      gameFolder_(std::move(gameFolder)),
      menu_(platform.menuBar),
      windowMode_(platform.display, menu_),
      windowTimer_(*platform.timers, *platform.messages),
      tickTimer_(*platform.timers),
      wavePlayer_(mediaOrSilence(platform.media)),
      cdPlayer_(mediaOrSilence(platform.media)),
      midiPlayer_(mediaOrSilence(platform.media)),
      imageLoader_(GamePath(gameFolder_), decoderOrNone(platform.pictureDecoder)) {}

void Game::start() {
  context_.game = this;
  context_.window = platform_.window;
  enterIdleScene();
  windowMode_.init(kWidth, kHeight);
  checkMenuItem(menu_id::Window, true);
  checkMenuItem(menu_id::FullScreen, false);
  skipState_ = 0;
  setMessageSpeed(36);
  setScreenEffects(true);
  setAntialias(false);
  setHideMessages(false);
  setContinueAfterChoice(false);
  setAutoSkipRead(false);
  createSaveFolder(gameFolder_);
  imageLoader_.setImageCacheSize(context_.imageCacheSize);
  recordImageNames(false);
  tickTimer_.setWindow(platform_.messages);
  if (!createScreens()) return;
  messageWindow_.init(&context_);
  if (!scriptRunner_.begin(&context_)) return;
  adviseFullScreen();
}

void Game::enterIdleScene() {
  idleScene_.enter(&context_);
  currentScene_ = &idleScene_;
  idleScene_.enter(&context_);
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

void Game::dispatch(const Message& message) {
  if (exitStatus_ || !currentScene_) return;  // the window is gone, or not yet made
  Scene& scene = *currentScene_;
  const Point at = cursor();
  switch (message.type) {
    case MessageType::Paint:
      scene.onPaint();
      return;
    case MessageType::Close:
      scene.onClose();
      return;
    case MessageType::ActivateApp:
      pauseScene_.activationChanged(message.first != 0, &context_);
      return;
    case MessageType::KeyDown:
      scene.onKeyDown(message.first, at.x, at.y);
      return;
    case MessageType::KeyUp:
      inputHandler_.keyReleased(message.first);
      return;
    case MessageType::Command:
      runMenuCommand(*this, std::uint16_t(message.first & 0xFFFF));
      return;
    case MessageType::SysCommand:
      if ((message.first & 0xFFFF) != kSysCommandMaximize) return;
      if (!windowMode_.fullScreen()) windowMode_.enterFullScreen();
      currentScene_->onSettingsChanged();
      return;
    case MessageType::Joystick1Move:
      inputHandler_.joystickMoved(message.second);
      return;
    case MessageType::Joystick1ButtonUp:
      inputHandler_.joystickButtonsReleased(message.first);
      return;
    case MessageType::Timer:
      if (message.first == kWindowTimerId) scene.onTimer();
      return;
    case MessageType::MouseMove:
      inputHandler_.mouseMoved(message.second);
      return;
    case MessageType::LeftButtonUp:
    case MessageType::MiddleButtonUp:
      scene.onLeftClick(at.x, at.y);
      return;
    case MessageType::RightButtonUp:
      scene.onRightClick(at.x, at.y);
      return;
    case MessageType::MouseWheel:
      scene.onMouseWheel(message.first);
      return;
    case MessageType::Tick:
      scene.onTick();
      tickTimer_.acknowledge();
      return;
    case MessageType::MediaNotify:
      handleEndOfPlay(message.first, message.second, midiPlayer_, cdPlayer_);
      return;
    default:
      return;
  }
}

void Game::shutdown() {
  if (exitStatus_) return;
  scriptRunner_.saveReadFlags();
  context_.pauseWhenInactive = 0;
  windowTimer_.stop();
  tickTimer_.stop();
  exitStatus_ = fatalBoxShown_ ? kFatalExitStatus : 0;
}

void Game::setCurrentScene(Scene* scene) {
  if (!scene) {
    showFatalBox(kInvalidSceneText);
    return;
  }
  currentScene_ = scene;
}

void Game::recordImageNames(bool keep) {
  if (keep)
    shownPictureName_ = currentPicture_.name();
  else
    shownPictureName_.clear();
}

bool Game::skipDecision() { return decideSkip(*this); }

std::string_view Game::forcedEndTitle() { return kForcedEndTitle; }

void Game::showFatalBox(std::string_view text, std::string_view title) {
  // Set before showing: with confirmations off the box ends the game inside show.
  const bool earlier = fatalBoxShown_;
  fatalBoxShown_ = true;
  if (!messageBox_.show(&context_, text, title, BoxAction::ExitGame, BoxButtons::OkOnly, 0)) fatalBoxShown_ = earlier;
}

void Game::confirmExit() {
  messageBox_.show(&context_, kConfirmExitText, kConfirmExitTitle, BoxAction::ExitGame, BoxButtons::YesNo, 0);
}

void Game::present(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  if (displayScreen_.isEmpty()) return;
  const FrameView frame{displayScreen_.pixels(), displayScreen_.width(), displayScreen_.height(),
                        displayScreen_.stride()};
  platform_.window->present(frame, {x, y, w, h});
}

int Game::refreshPointer() {
  const Point at = cursor();
  inputHandler_.mouseMoved(packPosition(at.x, at.y));
  return 1;
}

void Game::flushInput() {
  if (skipState_ != 0) return;
  platform_.messages->removeRange(kFirstKeyboardMessage, kLastKeyboardMessage);
  platform_.messages->removeRange(kFirstMouseMessage, kLastMouseMessage);
}

int Game::cancelSkip() {
  setAutoSkipRead(false);
  return 1;
}

void Game::setAutoSkipRead(bool on) {
  autoSkipRead_ = on ? 1 : 0;
  if (!on) skipState_ = 0;
  checkMenuItem(menu_id::AutoSkipRead, on);
}

void Game::setMessageSpeed(std::uint8_t msPerCharacter) {
  checkMenuItem(menu_id::SpeedSlow, false);
  checkMenuItem(menu_id::SpeedNormal, false);
  checkMenuItem(menu_id::SpeedFast, false);
  checkMenuItem(menu_id::SpeedNoWait, false);
  switch (msPerCharacter) {
    case 0:
      checkMenuItem(menu_id::SpeedNoWait, true);
      break;
    case 12:
      checkMenuItem(menu_id::SpeedFast, true);
      break;
    case 36:
      checkMenuItem(menu_id::SpeedNormal, true);
      break;
    case 96:
      checkMenuItem(menu_id::SpeedSlow, true);
      break;
    default:
      break;
  }
  messageSpeed_ = msPerCharacter;
}

void Game::setAntialias(bool on) {
  antialias_ = on ? 1 : 0;
  checkMenuItem(menu_id::Antialias, on);
}

void Game::setScreenEffects(bool on) {
  screenEffects_ = on ? 1 : 0;
  checkMenuItem(menu_id::ScreenEffects, on);
}

void Game::setHideMessages(bool on) {
  hideMessages_ = on ? 1 : 0;
  checkMenuItem(menu_id::HideMessages, on);
}

void Game::setContinueAfterChoice(bool on) {
  continueAfterChoice_ = on ? 1 : 0;
  checkMenuItem(menu_id::ContinueAfterChoice, on);
}

void Game::toggleFullScreen() {
  windowMode_.toggle();
  if (currentScene_) currentScene_->onSettingsChanged();
}

void Game::adviseFullScreen() {
  if (windowMode_.fullScreen() || !platform_.display) return;
  const std::string_view text = FullScreenAdvice::textFor(platform_.display->desktopMode(), kWidth, kHeight);
  if (text.empty()) return;
  messageBox_.show(&context_, text, FullScreenAdvice::title(), BoxAction::SwitchToFullScreen, BoxButtons::YesNo, 1);
}

bool Game::isKeyDown(std::uint32_t virtualKey) const { return platform_.input->isKeyDown(virtualKey); }

Point Game::cursor() const { return platform_.input->cursorPosition(); }

std::uint32_t Game::startWindowTimer(std::uint32_t periodMs) {
  stopWindowTimer();
  if (!windowTimer_.start(periodMs)) return 0;
  windowTimerId_ = kWindowTimerId;
  windowTimerPeriod_ = periodMs;
  return windowTimerId_;
}

void Game::stopWindowTimer() {
  if (windowTimerId_ == 0) return;
  windowTimer_.stop();
  windowTimerId_ = 0;
  windowTimerPeriod_ = 0;
}

void Game::pauseWindowTimer() {
  if (windowTimerId_ == 0) return;
  windowTimer_.stop();
  windowTimerId_ = 0;
}

std::uint32_t Game::resumeWindowTimer() {
  if (windowTimerPeriod_ == 0) return 1;
  return startWindowTimer(windowTimerPeriod_);
}

}  // namespace vex
