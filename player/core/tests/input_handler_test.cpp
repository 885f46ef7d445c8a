/*
 * Sends keys, mouse buttons, mouse moves, joystick messages and Alt combinations through the Game
 * and checks what the current scene hears and which parts of the Game change. The fixture's scene
 * records its callbacks as text in calls, so the tests compare whole sequences, with the cursor at
 * 10,20 unless a test moves it. The two key tables share releaseEach(), which puts the Game back
 * into the same state before each row.
 */
#include "player/core/input_handler.h"

#include "player/core/menu_model.h"
#include "player/core/tests/shell_fixture.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

using Strings = std::vector<std::string>;

class InputHandlerTest : public ShellFixture {
 protected:
  InputHandlerTest() {
    // Several tests switch to full screen, so the display gets a 640 × 480 mode before the shell
    // starts.
    display_.modes = {{640, 480, 32, 60}};
    startShell();
    headless_.input().setCursorPosition({10, 20});
  }

  void releaseKey(std::uint32_t key) { game_->dispatch({MessageType::KeyUp, key, 0}); }
  // Packs both axes into one value, y in the high 16 bits and x in the low ones: x 1 and y 2 give
  // 0x00020001.
  void moveJoystick(std::uint32_t x, std::uint32_t y) {
    game_->dispatch({MessageType::Joystick1Move, 0, (y << 16) | x});
  }

  // A row states everything that is checked after the release of one key. A key that does nothing
  // has empty calls, 0 and false.
  struct KeyCase {
    std::uint32_t key;
    Strings calls;  // what the scene hears
    std::int32_t skipState;
    bool fullScreen;
  };

  void releaseEach(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << "key " << c.key);
      scene_->calls.clear();
      game_->setSkipState(SkipState::Off);
      // An earlier row may have moved the pointer: Delete parks it at 639,479, and the Space row
      // after it expects 10,20.
      headless_.input().setCursorPosition({10, 20});
      // This runs after the log was cleared, so it must leave full screen without the scene
      // hearing of it. Otherwise the row after F1 would begin with a settingsChanged that its own
      // key did not cause.
      if (game_->windowMode().fullScreen()) game_->windowMode().toggle();
      releaseKey(c.key);
      EXPECT_EQ(scene_->calls, c.calls);
      EXPECT_EQ(int(game_->skipState()), c.skipState);
      EXPECT_EQ(game_->windowMode().fullScreen(), c.fullScreen);
    }
  }

  // The scene hears of a skip that starts as a press of key 17, the Control key, whichever key
  // started it.
  const Strings skipNow_{"keyDown 17 10,20"};
  const Strings toggled_{"settingsChanged"};
};

// The Game's own keys never reach Scene::onKeyUp, also when they do nothing.
TEST_F(InputHandlerTest, KeyTableOnAnOrdinaryKeyboard) {
  releaseEach({
      {vk::Return, {"leftClick 10,20"}, 0, false},
      {vk::F1, toggled_, 0, true},
      {vk::F2, skipNow_, 2, false},
      {vk::F3, skipNow_, 3, false},
      {vk::Subtract, skipNow_, 3, false},
      {vk::Multiply, skipNow_, 2, false},
      {vk::Divide, toggled_, 0, true},
      {vk::End, {}, 0, false},
      {vk::Home, {}, 0, false},
      {vk::Delete, {"mouseMove 639,479 bar shown"}, 0, false},
      {vk::Space, {"keyUp 32 10,20"}, 0, false},
      {vk::Escape, {"keyUp 27 10,20"}, 0, false},
  });
}

TEST_F(InputHandlerTest, KeyTableOnAPc98Keyboard) {
  game_->inputHandler().notePc98Keyboard(true);
  game_->inputHandler().notePc98Keyboard(false);
  ASSERT_TRUE(game_->inputHandler().pc98Keyboard()) << "never set back";
  // Here End and Home do what Multiply and Divide do on an ordinary keyboard, and those two fall
  // silent. F2 works on both.
  releaseEach({
      {vk::Multiply, {}, 0, false},
      {vk::Divide, {}, 0, false},
      {vk::End, skipNow_, 2, false},
      {vk::Home, toggled_, 0, true},
      {vk::F2, skipNow_, 2, false},
  });
}

TEST_F(InputHandlerTest, EnterIsAKeyPressThenAClickOnRelease) {
  headless_.pressKey(vk::Return);
  headless_.releaseKey(vk::Return);
  dispatchQueued();
  // No keyUp 13 follows, because the release has become the click.
  EXPECT_EQ(scene_->calls, (Strings{"keyDown 13 10,20", "leftClick 10,20"}));
}

TEST_F(InputHandlerTest, ButtonsActOnReleaseAndTheMiddleButtonIsTheLeft) {
  game_->dispatch({MessageType::LeftButtonDown, 0, 0});
  game_->dispatch({MessageType::RightButtonDown, 0, 0});
  EXPECT_TRUE(scene_->calls.empty());
  headless_.leftClick();
  headless_.middleClick();
  headless_.rightClick();
  dispatchQueued();
  EXPECT_EQ(scene_->calls, (Strings{"leftClick 10,20", "leftClick 10,20", "rightClick 10,20"}));
}

TEST_F(InputHandlerTest, ParkingMovesAPointerOnTheWindowToItsCorner) {
  const struct {
    Point cursor;
    Point after;
  } cases[] = {
      {{10, 20}, {639, 479}},
      {{640, 480}, {639, 479}},  // the edges belong to the window
      {{700, 20}, {700, 20}},
      {{10, -1}, {10, -1}},
  };
  for (const auto& c : cases) {
    headless_.input().setCursorPosition(c.cursor);
    releaseKey(vk::Numpad5);
    EXPECT_EQ(headless_.input().cursorPosition(), c.after) << c.cursor.x << "," << c.cursor.y;
  }
  // Two of the four rows moved the pointer, and the scene hears of those moves alone. In the other
  // rows it hears nothing, not even the key.
  EXPECT_EQ(scene_->calls, (Strings{"mouseMove 639,479 bar shown", "mouseMove 639,479 bar shown"}));
}

TEST_F(InputHandlerTest, AltEnterSwitchesTheScreenModeAndAltShiftEnterAsksToRestart) {
  // A key pressed with Alt arrives as SysKeyDown. The last field of the message tells a first
  // press, 0, from the repeats of a key held down.
  const auto pressWithAlt = [&](std::uint32_t key, std::uint32_t repeated = 0) {
    game_->dispatch({MessageType::SysKeyDown, key, repeated});
  };
  pressWithAlt(vk::Return);
  EXPECT_TRUE(game_->windowMode().fullScreen());
  pressWithAlt(vk::Return, kKeyRepeated);  // held down: no second switch
  pressWithAlt(vk::F1 + 3);                // other keys with Alt do nothing
  game_->dispatch({MessageType::SysKeyUp, vk::Return, 0});
  EXPECT_TRUE(game_->windowMode().fullScreen());
  pressWithAlt(vk::Return);
  EXPECT_FALSE(game_->windowMode().fullScreen());
  EXPECT_TRUE(scene_->calls.empty()) << "system keys never reach the scene";
  EXPECT_TRUE(boxes_.boxes.empty());

  // The message does not carry Shift. It is read from the input device, so it must be held there
  // before Enter arrives.
  headless_.input().setKeyHeld(vk::Shift, true);
  pressWithAlt(vk::Return);
  EXPECT_FALSE(game_->windowMode().fullScreen());
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("再起動確認"));
  EXPECT_EQ(game_->currentScene(), &game_->messageBox());
}

TEST_F(InputHandlerTest, InFullScreenTheTopRowShowsTheMenuBarBeforeTheSceneSeesTheMove) {
  game_->dispatch({MessageType::MouseMove, 0, packPosition(5, 0)});
  ASSERT_TRUE(bar_.attached) << "a window keeps its bar";
  game_->toggleFullScreen();
  ASSERT_FALSE(bar_.attached);
  // Drops the earlier move and whatever the switch told the scene, leaving the four moves below.
  scene_->calls.clear();

  for (std::int32_t y : {0, 1, -3, 200}) game_->dispatch({MessageType::MouseMove, 0, packPosition(5, y)});
  // The text after the position is the state of the bar when the scene got the move, which proves
  // the order. Row 0 and the row above the window, -3, show the bar, while row 1 already hides it.
  EXPECT_EQ(scene_->calls, (Strings{"mouseMove 5,0 bar shown", "mouseMove 5,1 bar hidden", "mouseMove 5,-3 bar shown",
                                    "mouseMove 5,200 bar hidden"}));
}

TEST_F(InputHandlerTest, JoystickDirectionsGiveOneKeyWhenEntered) {
  const struct {
    std::uint32_t x, y;
    Strings keys;
  } moves[] = {
      {32768, 0, {"keyUp 38 10,20"}},  // up
      {32768, 256, {}},                // still up
      {32767, 12345, {}},              // a reading between the marks changes nothing
      {32768, 0, {}},
      {32768, 32767, {}},                  // centre
      {32768, 0, {"keyUp 38 10,20"}},      // up again
      {32768, 65535, {"keyUp 40 10,20"}},  // straight to down
      {0, 65280, {"keyUp 37 10,20"}},      // down stays, left is new
      {65535, 32768, {"keyUp 39 10,20"}},
      {65535, 32768, {}},
  };
  for (const auto& move : moves) {
    scene_->calls.clear();
    moveJoystick(move.x, move.y);
    EXPECT_EQ(scene_->calls, move.keys) << move.x << "," << move.y;
  }
  // The state keeps one half for each axis: Right for x in the high 16 bits, and 0 in the low ones
  // because y ended at its centre.
  EXPECT_EQ(game_->inputHandler().joystickState(), std::uint32_t(vk::Right) << 16);
}

TEST_F(InputHandlerTest, JoystickButtonsOnRelease) {
  game_->dispatch({MessageType::Joystick1ButtonDown, InputHandler::kButton1Changed | 1, 0});
  EXPECT_TRUE(scene_->calls.empty());
  // One message can report several buttons through its changed flags. Released together, the four
  // give a left click, a right click, Space and a skip, in that order. The skip is reported at
  // 0,0, not at the cursor.
  game_->dispatch({MessageType::Joystick1ButtonUp,
                   InputHandler::kButton1Changed | InputHandler::kButton2Changed | InputHandler::kButton3Changed |
                       InputHandler::kButton4Changed,
                   0});
  EXPECT_EQ(scene_->calls, (Strings{"leftClick 10,20", "rightClick 10,20", "keyUp 32 10,20", "keyDown 17 0,0"}));
  EXPECT_EQ(game_->skipState(), SkipState::ToChoice);
}

}  // namespace
}  // namespace vex::testing
