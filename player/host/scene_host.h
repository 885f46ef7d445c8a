#pragma once

// What a scene asks of the game it runs in: switching the current scene,
// the screen buffers and presenting them, the window and tick timers, the
// input of the moment, the clock, the settings, the window caption and the
// boxes that end the game.  The Game implements it; scenes see nothing else
// of the Game.

#include "common/system_time.h"
#include "player/platform/timer_service.h"
#include "player/state/settings.h"
#include "player/state/skip_state.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace vex {

class PixelBuffer;
class Scene;
class Surface;

class SceneHost {
 public:
  virtual ~SceneHost() = default;

  virtual Scene* currentScene() const = 0;
  // Makes the scene current.  A null scene instead opens the fatal box and
  // leaves the current scene as it is.
  virtual void setCurrentScene(Scene* scene) = 0;

  virtual std::pair<std::int32_t, std::int32_t> screenSize() const = 0;
  // The picture copied to the window, and the composed picture behind it.
  virtual Surface& displayScreen() = 0;
  virtual PixelBuffer& imageScreen() = 0;
  // Copies a rectangle of the display screen to the same place in the window.
  virtual void present(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) = 0;
  // False when nothing will look at the screen (a run that keeps no
  // picture): the message window and its buttons then leave their pixels
  // undrawn, while every area, cursor and present stays what it would be.
  virtual bool drawsPixels() const = 0;
  void presentAll();

  // The window timer: one running at a time; each expiry is the current
  // scene's onTimer.  Starting stops a running one first; pausing keeps the
  // period for resuming.
  virtual std::uint32_t startWindowTimer(std::uint32_t periodMs) = 0;
  virtual void stopWindowTimer() = 0;
  virtual void pauseWindowTimer() = 0;
  // Starts the timer again with the kept period; 1 when there is none.
  virtual std::uint32_t resumeWindowTimer() = 0;
  // The tick timer: each tick is the current scene's onTick.
  virtual TimerId startTickTimer(std::uint32_t periodMs) = 0;
  virtual void stopTickTimer() = 0;
  virtual void pauseTickTimer() = 0;
  virtual TimerId resumeTickTimer() = 0;

  virtual bool isKeyDown(std::uint32_t virtualKey) const = 0;
  // The mouse-move handling with the cursor where it is now.  Returns 1.
  virtual int refreshPointer() = 0;
  // Unless skipping: drops queued keyboard, then mouse messages.
  virtual void flushInput() = 0;
  // Stops skipping and switches automatic skipping of read text off.
  virtual int cancelSkip() = 0;
  // Milliseconds of the game's clock.
  virtual std::uint32_t now() const = 0;

  virtual const Settings& settings() const = 0;
  // Stores the settings; the menu's check marks follow them.
  virtual void setSettings(const Settings& settings) = 0;
  // Changes a copy of the settings with `change`, then stores it.
  template <typename Change>
  void changeSettings(Change change) {
    Settings changed = settings();
    change(changed);
    setSettings(changed);
  }
  virtual SkipState skipState() const = 0;
  virtual void setSkipState(SkipState state) = 0;

  // The folder of the compiled script and everything the game loads.
  virtual const std::filesystem::path& gameFolder() const = 0;
  // The folder the player keeps its own files in: the read flags, the
  // settings and the save files, with the save folder "Savedata".  The game
  // folder, unless the game was given another.
  virtual const std::filesystem::path& stateFolder() const = 0;
  // The compiled script's last-write time (local time), which every save
  // file of this build of the script carries as its last 16 bytes.
  virtual const SystemTime& compiledScriptTime() const = 0;
  // The window's caption (Shift-JIS).
  virtual void setWindowTitle(std::string_view title) = 0;
  // Hands a message now on the screen (UTF-8, as the page shows it) to the
  // reading aids.
  virtual void announceMessage(std::string_view text) = 0;
  // Tells the reading aids that the player clicked on past the messages shown.
  virtual void announcePlayerMovedOn() = 0;
  // The window's caption in a translation (UTF-8).
  virtual void setUtf8WindowTitle(std::string_view title) = 0;

  // Opens the message box with this title (Shift-JIS, as the text); its
  // only button ends the game.
  virtual void showFatalBox(std::string_view text, std::string_view title) = 0;
  // The same titled "強制終了".
  void showFatalBox(std::string_view text);
  static std::string_view forcedEndTitle();
  // Asks whether to end the game.
  virtual void confirmExit() = 0;
  // Ends the game; the message loop stops.
  virtual void endGame() = 0;
  // Back to the first script with the screen black, the scenes, pictures,
  // music and skipping reset; the settings and read flags stay.
  virtual void restart() = 0;

  // Window or full screen; toggling tells the current scene
  // onSettingsChanged.
  virtual bool isFullScreen() const = 0;
  virtual void toggleFullScreen() = 0;
  // Writes the settings file into the state folder now, as the end of the
  // game does; false when the write failed.
  virtual bool writeSystemSettings() = 0;
};

}  // namespace vex
