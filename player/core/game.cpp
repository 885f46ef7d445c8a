/*
 * Ties the scenes, sound players, screens, menus and settings together and stands between them and
 * the platform. Messages enter through dispatch, which hands them to the current scene, the input
 * handler, the window mode or the music players. Scenes work back through the same object: they
 * change the current scene, show boxes, present the display screen and run the window timer. The
 * constructor builds the parts and then wires the menus to each other; until a first scene is set,
 * dispatch drops what it gets.
 */
#include "player/core/game.h"

#include "common/game_path.h"
#include "common/sjis.h"
#include "player/audio/end_of_play.h"
#include "player/audio/silent_media_backend.h"
#include "player/core/full_screen_advice.h"
#include "player/core/menu_check_marks.h"
#include "player/core/menu_commands.h"
#include "player/locale/interface_language.h"
#include "player/locale/ui_text.h"
#include "player/platform/clock.h"
#include "player/platform/display.h"
#include "player/platform/input_state.h"
#include "player/platform/message_queue.h"
#include "player/platform/picture_decoder.h"
#include "player/platform/message_output.h"
#include "player/platform/window.h"

namespace vex {

namespace {

const Cp932Text kInvalidSceneText = uiText("不正な行動が設定されました。ゲームを終了します。");
const Cp932Text kConfirmExitTitle = uiText("終了確認");
const Cp932Text kConfirmExitText = uiText("ゲームを終了しますか？");

// Pictures for a platform without a decoder: only the engine's own readers.
class NoPictureDecoder final : public PictureDecoder {
 public:
  bool decode(std::span<const std::uint8_t>, const PixelAllocator&) override { return false; }
};

PictureDecoder& decoderOrNone(PictureDecoder* decoder) {
  // Static, so the returned reference stays valid after the call for whoever keeps it.
  static NoPictureDecoder none;
  return decoder ? *decoder : none;
}

}  // namespace

Game::Game(const Platform& platform, std::filesystem::path gameFolder)
    : platform_(platform),
      gameFolder_(std::move(gameFolder)),
      stateFolder_(gameFolder_),
      language_(GamePath(gameFolder_)),
      menu_(platform.menuBar, WindowMode::windowSizesThatFit(platform.display, {kWidth, kHeight}),
            readingAidLabels(platform.readingAids), language_.available()),
      windowMode_(platform.display, menu_),
      windowTimer_(*platform.timers, *platform.messages),
      tickTimer_(*platform.timers),
      wavePlayer_(mediaOrSilence(platform.media)),
      cdPlayer_(mediaOrSilence(platform.media)),
      midiPlayer_(mediaOrSilence(platform.media)),
      images_(GamePath(gameFolder_), decoderOrNone(platform.pictureDecoder)),
      scriptRunner_(*this, {messageWindow_, textScene_, clickWaitScene_, waitScene_, imageShowScene_, titleMenuScene_,
                            images_, wavePlayer_, midiPlayer_, cdPlayer_, backlogScene_, choiceScene_, records_,
                            language_}),
      inputHandler_(*this, *platform.input, *platform.window, windowMode_,
                    {[this] { toggleFullScreen(); }, [this](std::uint16_t id) { runMenuCommand(*this, id); }}) {
  messageWindow_.setLanguage(&language_);
  wireMenus();
  applyReadingAidMarks(platform.readingAids, menu_);
}

// Runs from the constructor body, when the scenes whose addresses it hands out already exist. The
// lambdas capture this, so they hold only while the Game stays at the same address.
void Game::wireMenus() {
  quickMenus_.systemMenu = &systemMenuScene_;
  quickMenus_.saveMenu = &saveMenuScene_;
  quickMenus_.loadMenu = &loadMenuScene_;
  quickMenus_.windowHidden = &windowHiddenScene_;
  quickMenus_.configMenu = &configMenuScene_;
  SystemMenuTargets systemMenuTargets;
  systemMenuTargets.saveMenu = &saveMenuScene_;
  systemMenuTargets.loadMenu = &loadMenuScene_;
  systemMenuTargets.windowHidden = &windowHiddenScene_;
  systemMenuTargets.configMenu = &configMenuScene_;
  systemMenuTargets.returnToStart = [this] { restartTransitionScene_.enter(); };
  systemMenuTargets.returnToTitle = [this] { records_.returnToTitle(); };
  systemMenuScene_.setTargets(std::move(systemMenuTargets));
  titleMenuScene_.setLoadMenu(&loadMenuScene_);
  saveMenuScene_.setSlotAction([this](int slot) { records_.saveToSlot(slot); });
  loadMenuScene_.setSlotAction([this](int slot) { records_.loadFromSlot(slot); });
}

void Game::dispatch(const Message& message) {
  if (exitStatus_ || !currentScene_) return;  // the window is gone, or not yet made
  // Chosen once, so the message goes to the scene that was current on arrival even if handling it
  // changes currentScene_.
  Scene& scene = *currentScene_;
  switch (message.type) {
    case MessageType::Paint:
      scene.onPaint();
      return;
    case MessageType::Size:
      windowMode_.windowAreaChanged(unpackSize(message.second));
      return;
    case MessageType::Close:
      scene.onClose();
      return;
    case MessageType::EndSession:
      shutdown();
      return;
    case MessageType::ActivateApp:
      pauseScene_.activationChanged(message.first != 0);
      return;
    case MessageType::KeyDown: {
      // Asking where the pointer is can cost a round trip to the display, so
      // only the messages that take the position ask.
      const Point at = cursor();
      scene.onKeyDown(message.first, at.x, at.y);
      return;
    }
    case MessageType::KeyUp:
      inputHandler_.keyReleased(message.first);
      return;
    case MessageType::SysKeyDown:
      inputHandler_.systemKeyPressed(message.first, (message.second & kKeyRepeated) != 0);
      return;
    case MessageType::Command:
      // Just the low 16 bits are the command id: 0x10065 runs command 0x65.
      runMenuCommand(*this, std::uint16_t(message.first & 0xFFFF));
      return;
    case MessageType::SysCommand:
      // Maximizing means full screen here. In full screen already, the mode is left alone but the
      // scene is still told.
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
    // The middle button acts as a left click, and both act on release.
    case MessageType::MiddleButtonUp: {
      const Point at = cursor();
      scene.onLeftClick(at.x, at.y);
      return;
    }
    case MessageType::RightButtonUp: {
      const Point at = cursor();
      scene.onRightClick(at.x, at.y);
      return;
    }
    case MessageType::MouseWheel:
      scene.onMouseWheel(message.first);
      return;
    case MessageType::Tick:
      // The tick is acknowledged after the scene has done its work for it, not before.
      scene.onTick();
      tickTimer_.acknowledge();
      return;
    case MessageType::MediaNotify:
      handleEndOfPlay(message.first, message.second, midiPlayer_, cdPlayer_);
      return;
    case MessageType::SourcesSaved:
      // Without a source reload the notice is dropped.
      if (sourceReload_) sourceReload_->sourcesSaved();
      return;
    default:
      return;
  }
}

void Game::clearPageToPlayOn() {
  backlogScene_.clear();
  messageWindow_.clearPageText();
  // Copying the picture over the display screen wipes what was drawn on top of it, so it has to
  // come before presentAll puts the result in the window.
  imageScreen_.copyTo(displayScreen_);
  presentAll();
  messageWindow_.init();
  choiceScene_.clearItems();
  cancelSkip();
}

void Game::setCurrentScene(Scene* scene) {
  // A null scene leaves the present one in place and brings up the fatal box, whose action shuts
  // the game down.
  if (!scene) {
    showFatalBox(kInvalidSceneText);
    return;
  }
  currentScene_ = scene;
}

BoxAction Game::endGameAction() {
  return BoxAction::keepingBox([this] { shutdown(); });
}

void Game::showFatalBox(std::string_view text, std::string_view title) {
  // Set before showing: with confirmations off the box ends the game inside show.
  const bool earlier = fatalBoxShown_;
  fatalBoxShown_ = true;
  // If the box could not be shown, the earlier value returns rather than false, so a fatal box
  // that was already up stays marked as shown.
  if (!messageBox_.show(text, title, endGameAction(), BoxButtons::OkOnly, 0)) fatalBoxShown_ = earlier;
}

void Game::confirmExit() {
  messageBox_.show(kConfirmExitText, kConfirmExitTitle, endGameAction(), BoxButtons::YesNo, 0);
}

void Game::setWindowTitle(std::string_view title) { platform_.window->setTitle(title); }

void Game::announceMessage(std::string_view text) {
  // Message output is optional; a platform without it simply hears nothing.
  if (platform_.messageOutput) platform_.messageOutput->messageShown(text);
}

void Game::announcePlayerMovedOn() {
  if (platform_.messageOutput) platform_.messageOutput->playerMovedOn();
}

void Game::setUtf8WindowTitle(std::string_view title) { platform_.window->setUtf8Title(title); }

void Game::present(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  if (displayScreen_.isEmpty()) return;
  // The frame describes the whole screen with its stride, and the rectangle passed beside it says
  // which part to show.
  const FrameView frame{displayScreen_.pixels(), displayScreen_.width(), displayScreen_.height(),
                        displayScreen_.stride()};
  platform_.window->present(frame, {x, y, w, h});
}

int Game::refreshPointer() {
  inputHandler_.reportCursor();
  return 1;
}

void Game::flushInput() {
  // During a skip the queue is left as it is, so waiting keys and clicks still reach dispatch.
  // Otherwise both input ranges are emptied, while messages outside them, such as music notices,
  // stay queued.
  if (skipState_ != SkipState::Off) return;
  platform_.messages->removeRange(kFirstKeyboardMessage, kLastKeyboardMessage);
  platform_.messages->removeRange(kFirstMouseMessage, kLastMouseMessage);
}

int Game::cancelSkip() {
  // At the title, automatic skipping stays switched on for the game that follows.
  if (currentScene_ == &titleMenuScene_)
    skipState_ = SkipState::Off;
  else
    stopAutomaticSkipping();
  return 1;
}

void Game::stopAutomaticSkipping() {
  // The setting is cleared along with the state; resetting skipState_ alone would leave
  // autoSkipRead switched on.
  changeSettings([](Settings& settings) { settings.autoSkipRead = false; });
  skipState_ = SkipState::Off;
}

void Game::setSettings(const Settings& settings) {
  // Compared before settings_ is overwritten, as afterwards the two sizes would always be equal.
  // The image cache is then resized just when its size really changed.
  const bool cacheResized = settings.imageCacheSize != settings_.imageCacheSize;
  settings_ = settings;
  applyCheckMarks(settings_, menu_);
  applyMessageFont();
  if (cacheResized) images_.loader().setImageCacheSize(settings_.imageCacheSize);
}

void Game::applyMessageFont() {
  TextRenderer& font = messageWindow_.mainRenderer();
  font.setFaceName(settings_.fontFace);
  font.decoration = TextDecoration(settings_.fontDecoration);
}

// Collects the place in the script, the pictures, the music and the page text from the parts that
// own them. The MIDI name is the one the player remembers, so music that failed to start is still
// named; a track of 0 means no CD music.
PlayState Game::captureState() const {
  PlayState state;
  state.title = scriptRunner_.windowTitle();
  state.scriptIndex = scriptRunner_.scriptIndex();
  state.position = scriptRunner_.pc();
  state.unitCounter = scriptRunner_.unitCounter();
  state.loadedPicture = images_.currentPicture().name();
  state.shownPicture = images_.shownPictureName();
  state.midiFile = midiPlayer_.fileName();
  state.cdTrack = cdPlayer_.track();
  state.instantText = scriptRunner_.instantText();
  state.pageText = messageWindow_.pageText().view();
  state.skipState = skipState_;
  return state;
}

void Game::toggleFullScreen() {
  windowMode_.toggle();
  // The mode can be switched before a first scene exists, hence the test.
  if (currentScene_) currentScene_->onSettingsChanged();
}

void Game::adviseFullScreen() {
  // Nothing to advise when already in full screen, and nothing to measure without a display.
  if (windowMode_.fullScreen() || !platform_.display) return;
  const std::string_view text = FullScreenAdvice::textFor(platform_.display->desktopMode(), kWidth, kHeight);
  if (text.empty()) return;
  messageBox_.show(text, FullScreenAdvice::title(), BoxAction::afterClosing([this] { toggleFullScreen(); }),
                   BoxButtons::YesNo, 1);
}

bool Game::isKeyDown(std::uint32_t virtualKey) const { return platform_.input->isKeyDown(virtualKey); }

std::uint32_t Game::now() const { return platform_.clock->milliseconds(); }

Point Game::cursor() const { return platform_.input->cursorPosition(); }

std::uint32_t Game::startWindowTimer(std::uint32_t periodMs) {
  // One window timer at a time: starting a new one ends the running one. The result is 0 when the
  // timer could not be started.
  stopWindowTimer();
  if (!windowTimer_.start(periodMs)) return 0;
  windowTimerId_ = kWindowTimerId;
  windowTimerPeriod_ = periodMs;
  return windowTimerId_;
}

// Stopping a running timer also forgets its period, so a later resume finds nothing to start.
void Game::stopWindowTimer() {
  if (windowTimerId_ == 0) return;
  windowTimer_.stop();
  windowTimerId_ = 0;
  windowTimerPeriod_ = 0;
}

// Clears the id but keeps the period for resumeWindowTimer. A timer started with 50 has id 0 and
// period 50 while paused, and resuming starts it with 50 again.
void Game::pauseWindowTimer() {
  if (windowTimerId_ == 0) return;
  windowTimer_.stop();
  windowTimerId_ = 0;
}

std::uint32_t Game::resumeWindowTimer() {
  // With no period kept there is nothing to resume, which counts as success: 1 is returned, so
  // that 0 means a failed start.
  if (windowTimerPeriod_ == 0) return 1;
  return startWindowTimer(windowTimerPeriod_);
}

bool Game::setInterfaceLanguage(std::string_view language) {
  // The language is set first because the labels refreshed below are drawn from it. They are
  // refreshed even when the language was not found, and the caller learns that from the result.
  const bool found = InterfaceLanguage::set(language);
  menu_.repaintLabels();
  messageWindow_.interfaceLanguageChanged();
  // The choice scene's quick buttons are relabelled at once only while that scene is the current
  // one.
  if (currentScene_ == &choiceScene_) choiceScene_.quickButtonsRelabelled();
  return found;
}

}  // namespace vex
