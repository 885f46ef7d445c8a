#pragma once

// The one main object of the player.  It owns every scene, both screen
// buffers, the timers and the in-memory settings for the whole run; the
// message loop hands every message to dispatch(), which turns it into
// exactly one call on the current scene.

#include "player/audio/cd_player.h"
#include "player/audio/midi_player.h"
#include "player/audio/wave_player.h"
#include "player/core/input_handler.h"
#include "player/core/menu_model.h"
#include "player/core/pause_scene.h"
#include "player/core/scene.h"
#include "player/core/scene_context.h"
#include "player/core/tick_timer.h"
#include "player/core/window_mode.h"
#include "player/graphics/image_loader.h"
#include "player/graphics/image_record.h"
#include "player/graphics/pixel_buffer.h"
#include "player/graphics/surface.h"
#include "player/message/click_wait_scene.h"
#include "player/message/message_window.h"
#include "player/message/text_scene.h"
#include "player/platform/geometry.h"
#include "player/platform/message.h"
#include "player/platform/platform.h"
#include "player/platform/window_timer.h"
#include "player/script/image_show_scene.h"
#include "player/script/script_runner.h"
#include "player/script/wait_scene.h"
#include "player/ui/message_box_scene.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace vex {

class Game {
 public:
  static constexpr std::int32_t kWidth = 640;
  static constexpr std::int32_t kHeight = 480;
  // Exit status of a game that ended through a fatal or script-error box.
  static constexpr int kFatalExitStatus = 1;

  // `platform` must stay valid for the Game's life; `gameFolder` holds the
  // compiled script and everything the game loads.
  Game(const Platform& platform, std::filesystem::path gameFolder);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  // The sounds end in this order: the wave, the music, then the CD drive closes.
  ~Game() {
    wavePlayer_.stop();
    midiPlayer_.stop();
    cdPlayer_.close();
  }

  // Start-up: the scene stack, the screen buffers, then the script runner
  // with the compiled script and its first script.  A failure shows its
  // "強制終了" box and stops the start-up there.
  void start();
  // The window procedure: one message, one call on the current scene after
  // the Game's own handling.
  void dispatch(const Message& message);
  // Ends the game with its exit status; the message loop stops.
  void shutdown();
  // Set once the game has ended: 0, or kFatalExitStatus after a fatal box.
  std::optional<int> exitStatus() const { return exitStatus_; }

  // Makes the scene current.  A null scene instead opens the fatal box and
  // leaves the current scene as it is.
  void setCurrentScene(Scene* scene);
  Scene* currentScene() const { return currentScene_; }

  // Opens the player's message box with the title "強制終了"; its only button
  // ends the game.  Texts are Shift-JIS.
  void showFatalBox(std::string_view text) { showFatalBox(text, forcedEndTitle()); }
  // The same with another title (script errors).
  void showFatalBox(std::string_view text, std::string_view title);
  static std::string_view forcedEndTitle();
  void confirmExit();

  std::pair<std::int32_t, std::int32_t> screenSize() const { return {kWidth, kHeight}; }
  Surface& displayScreen() { return displayScreen_; }
  PixelBuffer& imageScreen() { return imageScreen_; }
  // Copies a rectangle of the display screen to the same place in the window.
  void present(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  void presentAll() { present(0, 0, kWidth, kHeight); }

  // The mouse-move handling with the cursor where it is now.  Returns 1.
  int refreshPointer();
  // Unless skipping: drops queued keyboard, then mouse messages.
  void flushInput();
  // Stops skipping and switches automatic skipping of read text off.
  int cancelSkip();
  bool isKeyDown(std::uint32_t virtualKey) const;

  // The window timer (id kWindowTimerId): one running at a time.
  std::uint32_t startWindowTimer(std::uint32_t periodMs);
  void stopWindowTimer();
  // Stops it but keeps the period for resumeWindowTimer.
  void pauseWindowTimer();
  std::uint32_t resumeWindowTimer();
  std::uint32_t windowTimerPeriod() const { return windowTimerPeriod_; }
  bool isWindowTimerRunning() const { return windowTimerId_ != 0; }

  TimerId startTickTimer(std::uint32_t periodMs) { return tickTimer_.start(periodMs); }
  void stopTickTimer() { tickTimer_.stop(); }
  void pauseTickTimer() { tickTimer_.pause(); }
  TimerId resumeTickTimer() { return tickTimer_.resume(); }
  TickTimer& tickTimer() { return tickTimer_; }

  const Platform& platform() const { return platform_; }
  const std::filesystem::path& gameFolder() const { return gameFolder_; }
  SceneContext& context() { return context_; }
  Scene& idleScene() { return idleScene_; }
  PauseScene& pauseScene() { return pauseScene_; }
  ScriptRunner& scriptRunner() { return scriptRunner_; }
  MessageBoxScene& messageBox() { return messageBox_; }
  MessageWindow& messageWindow() { return messageWindow_; }
  TextScene& textScene() { return textScene_; }
  ClickWaitScene& clickWaitScene() { return clickWaitScene_; }
  WaitScene& waitScene() { return waitScene_; }
  ImageShowScene& imageShowScene() { return imageShowScene_; }
  WavePlayer& wavePlayer() { return wavePlayer_; }
  MidiPlayer& midiPlayer() { return midiPlayer_; }
  CdPlayer& cdPlayer() { return cdPlayer_; }

  // Loads the named picture (Shift-JIS) as the current picture; a name that
  // cannot be loaded gives a black picture of the display size.
  void loadImage(std::string_view name) { imageLoader_.loadImage(name, currentPicture_); }
  ImageRecord& currentPicture() { return currentPicture_; }
  ImageLoader& imageLoader() { return imageLoader_; }
  // keep: the current picture's name becomes the shown picture's, for
  // saving; otherwise the shown picture's name is emptied.
  void recordImageNames(bool keep);
  const std::string& shownPictureName() const { return shownPictureName_; }

  // Counts the read unit that starts now and tells whether to pass it.
  bool skipDecision();

  std::uint8_t messageSpeed() const { return messageSpeed_; }
  std::int32_t antialias() const { return antialias_; }
  std::int32_t screenEffects() const { return screenEffects_; }
  std::int32_t skipState() const { return skipState_; }
  void setSkipState(std::int32_t state) { skipState_ = state; }
  std::int32_t hideMessages() const { return hideMessages_; }
  std::int32_t continueAfterChoice() const { return continueAfterChoice_; }
  std::int32_t autoSkipRead() const { return autoSkipRead_; }
  // Off also stops skipping.
  void setAutoSkipRead(bool on);

  // The menu-bar settings: each stores the value and sets its check mark.
  // Speeds other than 0, 12, 36 and 96 leave all four speed items unchecked.
  void setMessageSpeed(std::uint8_t msPerCharacter);
  void setAntialias(bool on);
  void setScreenEffects(bool on);
  void setHideMessages(bool on);
  void setContinueAfterChoice(bool on);
  // Checks or unchecks a menu item, also while the bar is hidden.
  void checkMenuItem(std::uint16_t id, bool checked) { menu_.setChecked(id, checked); }
  MenuModel& menu() { return menu_; }

  WindowMode& windowMode() { return windowMode_; }
  InputHandler& inputHandler() { return inputHandler_; }
  // Window to full screen or back, then Scene::onSettingsChanged.
  void toggleFullScreen();
  // At the end of start-up: asks to play in full screen when the desktop
  // cannot show the whole window or has too few colours.
  void adviseFullScreen();
  // The system settings menu, while Alt+Shift+Enter must not restart; null
  // until that scene registers itself.
  Scene* systemSettingsScene() const { return systemSettingsScene_; }
  void setSystemSettingsScene(Scene* scene) { systemSettingsScene_ = scene; }

 private:
  void enterIdleScene();
  bool createScreens();
  Point cursor() const;

  Platform platform_;
  std::filesystem::path gameFolder_;
  Surface displayScreen_;
  PixelBuffer imageScreen_;
  MenuModel menu_;
  WindowMode windowMode_;
  WindowTimer windowTimer_;
  std::uint32_t windowTimerId_ = 0;
  std::uint32_t windowTimerPeriod_ = 0;
  TickTimer tickTimer_;
  Scene* currentScene_ = nullptr;
  Scene idleScene_;
  ClickWaitScene clickWaitScene_;
  PauseScene pauseScene_;
  ImageShowScene imageShowScene_;
  WaitScene waitScene_;
  TextScene textScene_;
  ScriptRunner scriptRunner_;
  MessageBoxScene messageBox_;
  WavePlayer wavePlayer_;
  CdPlayer cdPlayer_;
  MidiPlayer midiPlayer_;
  MessageWindow messageWindow_;
  std::uint8_t messageSpeed_ = 36;
  std::int32_t antialias_ = 0;
  std::int32_t screenEffects_ = 1;
  std::int32_t skipState_ = 0;
  std::int32_t hideMessages_ = 0;
  std::int32_t continueAfterChoice_ = 0;
  std::int32_t autoSkipRead_ = 0;
  SceneContext context_;
  ImageLoader imageLoader_;
  ImageRecord currentPicture_;
  std::string shownPictureName_;
  InputHandler inputHandler_{*this};
  Scene* systemSettingsScene_ = nullptr;
  bool fatalBoxShown_ = false;
  std::optional<int> exitStatus_;
};

}  // namespace vex
