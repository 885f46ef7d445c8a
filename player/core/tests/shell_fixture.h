#pragma once

// A started Game with a display and a menu bar that record what the shell
// asks of them, and a scene on top that records every call it receives.

#include "player/core/tests/game_fixture.h"
#include "player/platform/display.h"
#include "player/platform/menu_bar.h"

#include <optional>
#include <string>
#include <vector>

namespace vex::testing {

class FakeDisplay : public Display {
 public:
  DisplayMode desktop{1280, 1024, 32, 60};
  std::vector<DisplayMode> modes;  // listed modes; enterFullScreen accepts only these
  bool desktopFullScreenWorks = true;
  std::vector<DisplayMode> requested;
  int desktopFullScreens = 0;
  int leaves = 0;
  Point position;
  Size area{640, 480};
  bool inFullScreen = false;
  Scaling scaling = Scaling::SharpBilinear;

  DisplayMode desktopMode() const override { return desktop; }
  std::vector<DisplayMode> listModes() const override { return modes; }
  bool enterFullScreen(const DisplayMode& mode) override {
    requested.push_back(mode);
    for (const DisplayMode& listed : modes) {
      if (listed == mode) return inFullScreen = true;
    }
    return false;
  }
  bool enterDesktopFullScreen() override {
    ++desktopFullScreens;
    return inFullScreen = desktopFullScreenWorks;
  }
  void leaveFullScreen() override {
    ++leaves;
    inFullScreen = false;
  }
  Size windowArea() const override { return area; }
  void setWindowArea(Size size) override { area = size; }
  void setScaling(Scaling chosen) override { scaling = chosen; }
  // A frame and the 20-pixel bar need a pixel more than the desktop has.
  Size largestWindowArea() const override { return {desktop.width - 1, desktop.height - 21}; }
  Point windowPosition() const override { return position; }
  void moveWindow(Point topLeft) override { position = topLeft; }
};

class FakeMenuBar : public MenuBar {
 public:
  const std::vector<MenuBarItem>* items = nullptr;
  bool attached = true;
  int changes = 0;

  void setItems(const std::vector<MenuBarItem>* newItems) override { items = newItems; }
  void itemsChanged() override { ++changes; }
  void setAttached(bool value) override { attached = value; }
  std::int32_t height() const override { return 20; }
};

// Every call as one line, e.g. "keyUp 32 10,20", "leftClick 10,20".
class RecordingScene : public Scene {
 public:
  explicit RecordingScene(SceneHost& host, const FakeMenuBar* bar = nullptr) : Scene(host), bar_(bar) {}

  void onLeftClick(std::int32_t x, std::int32_t y) override { log("leftClick " + at(x, y)); }
  void onRightClick(std::int32_t x, std::int32_t y) override { log("rightClick " + at(x, y)); }
  void onKeyUp(std::uint32_t key, std::int32_t x, std::int32_t y) override {
    log("keyUp " + std::to_string(key) + " " + at(x, y));
  }
  void onKeyDown(std::uint32_t key, std::int32_t x, std::int32_t y) override {
    log("keyDown " + std::to_string(key) + " " + at(x, y));
  }
  void onMouseMove(std::uint32_t position) override {
    std::string line = "mouseMove " + at(lowSigned(position), highSigned(position));
    if (bar_) line += bar_->attached ? " bar shown" : " bar hidden";
    log(line);
  }
  void onSettingsChanged() override { log("settingsChanged"); }
  void onClose() override { log("close"); }

  std::vector<std::string> calls;

 private:
  static std::string at(std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
  void log(std::string line) { calls.push_back(std::move(line)); }

  const FakeMenuBar* bar_;
};

class ShellFixture : public GameFixture {
 protected:
  ShellFixture() { writeCompiled({{"start.txt", scriptOf(ScriptBuilder())}}); }
  // The game talks to the fakes until it is gone.
  ~ShellFixture() override {
    loop_.reset();
    game_.reset();
  }

  // Starts the game over the fake display and bar, with the recording scene
  // entered on top of the script runner.
  Game& startShell() {
    Platform platform = headless_.platform();
    platform.display = &display_;
    platform.menuBar = &bar_;
    game_ = std::make_unique<Game>(platform, folder_);
    game_->messageBox().setObserver(&boxes_);
    loop_ = std::make_unique<MessageLoop>(*game_, headless_.messages(), headless_);
    game_->start();
    scene_.emplace(*game_, &bar_);
    scene_->enter();
    return *game_;
  }

  // Hands every queued message to the Game.
  void dispatchQueued() {
    while (const auto message = headless_.messages().take()) game_->dispatch(*message);
  }
  void command(std::uint16_t id) { game_->dispatch({MessageType::Command, id, 0}); }
  bool checked(std::uint16_t id) const { return game_->menu().isChecked(id); }

  FakeDisplay display_;
  FakeMenuBar bar_;
  std::optional<RecordingScene> scene_;
};

}  // namespace vex::testing
