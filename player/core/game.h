#pragma once

// The one main object of the player.  It owns every scene, both screen
// buffers, the timers and the in-memory settings for the whole run, and is
// the host of every scene; the message loop hands every message to
// dispatch(), which turns it into exactly one call on the current scene.

#include "player/audio/cd_player.h"
#include "player/audio/midi_player.h"
#include "player/audio/wave_player.h"
#include "player/core/input_handler.h"
#include "player/core/menu_model.h"
#include "player/core/pause_scene.h"
#include "player/core/play_records.h"
#include "player/core/tick_timer.h"
#include "player/core/window_mode.h"
#include "player/graphics/pixel_buffer.h"
#include "player/graphics/pictures/script_images.h"
#include "player/graphics/surface.h"
#include "player/language/game_language.h"
#include "player/host/scene.h"
#include "player/host/scene_host.h"
#include "player/message/backlog_scene.h"
#include "player/message/choice_scene.h"
#include "player/message/click_wait_scene.h"
#include "player/message/message_window.h"
#include "player/message/quick_menus.h"
#include "player/message/text_scene.h"
#include "player/platform/geometry.h"
#include "player/platform/message.h"
#include "player/platform/platform.h"
#include "player/platform/window_timer.h"
#include "player/script/image_show_scene.h"
#include "player/script/script_runner.h"
#include "player/script/wait_scene.h"
#include "player/state/play_state.h"
#include "player/state/settings.h"
#include "player/state/skip_state.h"
#include "player/ui/config_menu_scene.h"
#include "player/host/source_reload.h"
#include "player/ui/load_menu_scene.h"
#include "player/ui/load_transition_scene.h"
#include "player/ui/message_box_scene.h"
#include "player/ui/restart_transition_scene.h"
#include "player/ui/save_menu_scene.h"
#include "player/ui/system_menu_scene.h"
#include "player/ui/system_settings_scene.h"
#include "player/ui/title_menu_scene.h"
#include "player/ui/window_hidden_scene.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace vex {

class Game final : public SceneHost {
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
  ~Game() override {
    wavePlayer_.stop();
    midiPlayer_.stop();
    cdPlayer_.close();
  }

  // Start-up: the scene stack, the settings file, the screen buffers, then
  // the script runner with the compiled script and its first script; with
  // Control held, the system settings screen over it.  A failure shows its
  // "強制終了" box and stops the start-up there.
  void start();
  // The RestartGame box action and the end of the system settings screen.
  // Keeps the settings, the read flags, the image cache, the window mode and
  // the open compiled script.
  void restart() override;
  // Chooses the language of the player's own texts (InterfaceLanguage::set)
  // and paints the menu bar in it; what opens next is drawn in it, and the
  // message window's buttons take it when the window is next built, as
  // redrawing the page builds it. False, with the original texts, when
  // the language has no catalogue. The game's language choice calls this
  // so that the interface follows it.
  bool setInterfaceLanguage(std::string_view language);
  // The window procedure: one message, one call on the current scene after
  // the Game's own handling.
  void dispatch(const Message& message);
  // Ends the game with its exit status; the message loop stops.  The
  // settings file is written first, then the read flags and the automatic
  // save.
  void shutdown();
  void endGame() override { shutdown(); }
  // Set once the game has ended: 0, or kFatalExitStatus after a fatal box.
  std::optional<int> exitStatus() const { return exitStatus_; }

  // The scene host.  The fatal box's only button ends the game; the window
  // timer has the id kWindowTimerId.
  Scene* currentScene() const override { return currentScene_; }
  void setCurrentScene(Scene* scene) override;
  std::pair<std::int32_t, std::int32_t> screenSize() const override { return {kWidth, kHeight}; }
  Surface& displayScreen() override { return displayScreen_; }
  PixelBuffer& imageScreen() override { return imageScreen_; }
  void present(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) override;
  bool drawsPixels() const override { return drawsPixels_; }
  void setDrawsPixels(bool draws) { drawsPixels_ = draws; }
  std::uint32_t startWindowTimer(std::uint32_t periodMs) override;
  void stopWindowTimer() override;
  void pauseWindowTimer() override;
  std::uint32_t resumeWindowTimer() override;
  TimerId startTickTimer(std::uint32_t periodMs) override { return tickTimer_.start(periodMs); }
  void stopTickTimer() override { tickTimer_.stop(); }
  void pauseTickTimer() override { tickTimer_.pause(); }
  TimerId resumeTickTimer() override { return tickTimer_.resume(); }
  bool isKeyDown(std::uint32_t virtualKey) const override;
  int refreshPointer() override;
  void flushInput() override;
  int cancelSkip() override;
  std::uint32_t now() const override;
  const Settings& settings() const override { return settings_; }
  void setSettings(const Settings& settings) override;
  SkipState skipState() const override { return skipState_; }
  void setSkipState(SkipState state) override { skipState_ = state; }
  const std::filesystem::path& gameFolder() const override { return gameFolder_; }
  const std::filesystem::path& stateFolder() const override { return stateFolder_; }
  // Call before start().
  void setStateFolder(std::filesystem::path folder) { stateFolder_ = std::move(folder); }
  // Where a loaded or reloaded game plays on: the backlog, the page's text
  // and the choice's items cleared, the picture shown as it is.
  void clearPageToPlayOn();
  // Answers SourcesSaved messages; none unless set.
  void setSourceReload(SourceReload* reload) { sourceReload_ = reload; }
  const SystemTime& compiledScriptTime() const override { return scriptRunner_.fileTime(); }
  void setWindowTitle(std::string_view title) override;
  void announceMessage(std::string_view text) override;
  void announcePlayerMovedOn() override;
  void setUtf8WindowTitle(std::string_view title) override;
  using SceneHost::showFatalBox;
  void showFatalBox(std::string_view text, std::string_view title) override;
  void confirmExit() override;
  bool isFullScreen() const override { return windowMode_.fullScreen(); }
  // Window to full screen or back, then Scene::onSettingsChanged.
  void toggleFullScreen() override;
  // "savedata\system.dat" of the state folder, with the live window
  // position and mode, and beside it the window's size when there is a
  // display.
  bool writeSystemSettings() override;
  // Reads "savedata\system.dat" of the state folder: the settings, the window put back where
  // it was (or at 0 on an axis where too little of it would stay on the
  // desktop) and full screen if it was.  False, nothing changed, for a
  // missing or refused file.
  bool readSystemSettings();

  std::uint32_t windowTimerPeriod() const { return windowTimerPeriod_; }
  bool isWindowTimerRunning() const { return windowTimerId_ != 0; }
  TickTimer& tickTimer() { return tickTimer_; }

  const Platform& platform() const { return platform_; }
  Scene& idleScene() { return idleScene_; }
  PauseScene& pauseScene() { return pauseScene_; }
  ScriptRunner& scriptRunner() { return scriptRunner_; }
  MessageBoxScene& messageBox() { return messageBox_; }
  LoadTransitionScene& loadTransitionScene() { return loadTransitionScene_; }
  // The ReturnToStart box action enters it: the game fades out and plays
  // from its first script again.
  RestartTransitionScene& restartTransitionScene() { return restartTransitionScene_; }
  SystemMenuScene& systemMenuScene() { return systemMenuScene_; }
  // The system menu's "環境設定" and the quick bar's "環設" open it.
  ConfigMenuScene& configMenuScene() { return configMenuScene_; }
  TitleMenuScene& titleMenuScene() { return titleMenuScene_; }
  SaveMenuScene& saveMenuScene() { return saveMenuScene_; }
  LoadMenuScene& loadMenuScene() { return loadMenuScene_; }
  // The message and choice scenes and the quick button bar enter it too.
  WindowHiddenScene& windowHiddenScene() { return windowHiddenScene_; }
  MessageWindow& messageWindow() { return messageWindow_; }
  TextScene& textScene() { return textScene_; }
  ClickWaitScene& clickWaitScene() { return clickWaitScene_; }
  BacklogScene& backlogScene() { return backlogScene_; }
  ChoiceScene& choiceScene() { return choiceScene_; }
  // The menus the click wait and the choice open; null until they exist.
  QuickMenus& quickMenus() { return quickMenus_; }
  WaitScene& waitScene() { return waitScene_; }
  ImageShowScene& imageShowScene() { return imageShowScene_; }
  WavePlayer& wavePlayer() { return wavePlayer_; }
  MidiPlayer& midiPlayer() { return midiPlayer_; }
  CdPlayer& cdPlayer() { return cdPlayer_; }

  ScriptImages& images() { return images_; }
  // The automatic save, the title state and the record last loaded, and
  // saving, loading and restoring them.
  PlayRecords& records() { return records_; }

  // Switches automatic skipping of read text off, which also stops skipping.
  void stopAutomaticSkipping();
  // Where the game stands now: the script's place, the pictures, the music
  // and the page, for saving, restarting and returning to the title.
  PlayState captureState() const;

  MenuModel& menu() { return menu_; }

  // The language the game plays in, and those it may play in.
  const GameLanguage& language() const { return language_; }
  // Call before start(): the game plays in `code` ("" the original) rather
  // than in the language the language file keeps.
  void setStartLanguage(std::string code) { startLanguage_ = std::move(code); }
  // Plays in `code` ("" the original) from now on: the menu's check mark
  // moves, pictures and sounds come from the language's folder where it has
  // them, and the page on the screen and the window title are drawn again in
  // it.  False, with the original playing, when the translation cannot be
  // read; language().problem() says why.
  bool chooseLanguage(std::string_view code);
  // Call before start(): the player's own texts follow the game's language
  // (setInterfaceLanguage at each choice, Japanese where the player has no
  // catalogue for it), rather than stay in the one InterfaceLanguage has.
  void setInterfaceFollowsLanguage(bool follows) { interfaceFollowsLanguage_ = follows; }
  // The language menu's choice: chooseLanguage, then the language file.
  void chooseLanguageFromMenu(std::size_t position);

  WindowMode& windowMode() { return windowMode_; }
  InputHandler& inputHandler() { return inputHandler_; }
  // At the end of start-up: asks to play in full screen when the desktop
  // cannot show the whole window or has too few colours.
  void adviseFullScreen();
  // Shown instead of the game while Control is held at start-up or restart.
  SystemSettingsScene& systemSettingsScene() { return systemSettingsScene_; }

 private:
  // What the menus open: the scenes each one enters and the actions its boxes take.
  void wireMenus();
  void enterIdleScene();
  bool createScreens();
  // The system settings screen if Control is held; false otherwise.
  bool openSystemSettingsIfControlHeld();
  // The end of the restart transition: the first script again, with the
  // sounds stopped and the page, the pictures and skipping reset.
  void playFromTheStart();
  // Releases and forgets the pictures and the choice's items, loads the
  // first script, lays the message window out anew and empties the backlog;
  // false after the fatal box.
  bool reloadFirstScript();
  void applyMessageFont();
  // --language, else the language file's choice, else the original.
  void chooseStartLanguage();
  Point cursor() const;
  // The fatal box's and the exit question's first button.
  BoxAction endGameAction();

  Platform platform_;
  std::filesystem::path gameFolder_;
  std::filesystem::path stateFolder_;
  Surface displayScreen_;
  PixelBuffer imageScreen_;
  bool drawsPixels_ = true;
  GameLanguage language_;
  // What --language asks for, over the language file.
  std::optional<std::string> startLanguage_;
  bool interfaceFollowsLanguage_ = false;
  MenuModel menu_;
  WindowMode windowMode_;
  WindowTimer windowTimer_;
  std::uint32_t windowTimerId_ = 0;
  std::uint32_t windowTimerPeriod_ = 0;
  TickTimer tickTimer_;
  Scene* currentScene_ = nullptr;
  SourceReload* sourceReload_ = nullptr;
  WavePlayer wavePlayer_;
  CdPlayer cdPlayer_;
  MidiPlayer midiPlayer_;
  MessageWindow messageWindow_{*this};
  ScriptImages images_;
  PlayRecords records_{*this};
  // The runner comes before the scenes that it enters, which are given it.
  ScriptRunner scriptRunner_;
  Scene idleScene_{*this};
  QuickMenus quickMenus_;
  BacklogScene backlogScene_{*this, messageWindow_};
  ClickWaitScene clickWaitScene_{*this, messageWindow_, scriptRunner_, backlogScene_, quickMenus_};
  PauseScene pauseScene_{*this};
  ImageShowScene imageShowScene_{*this, scriptRunner_};
  WaitScene waitScene_{*this, scriptRunner_};
  TextScene textScene_{*this, messageWindow_, scriptRunner_, clickWaitScene_};
  ChoiceScene choiceScene_{*this, messageWindow_, scriptRunner_, quickMenus_};
  MessageBoxScene messageBox_{*this};
  SystemSettingsScene systemSettingsScene_{*this};
  LoadTransitionScene loadTransitionScene_{*this, [this] { records_.resumeLoadedGame(); }};
  RestartTransitionScene restartTransitionScene_{*this, [this] { playFromTheStart(); }};
  SystemMenuScene systemMenuScene_{*this, messageBox_};
  ConfigMenuScene configMenuScene_{*this};
  TitleMenuScene titleMenuScene_{*this, scriptRunner_};
  SaveMenuScene saveMenuScene_{*this, messageBox_};
  LoadMenuScene loadMenuScene_{*this, messageBox_};
  WindowHiddenScene windowHiddenScene_{*this};
  Settings settings_;
  SkipState skipState_ = SkipState::Off;
  InputHandler inputHandler_;
  bool fatalBoxShown_ = false;
  std::optional<int> exitStatus_;
};

}  // namespace vex
