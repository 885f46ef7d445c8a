/*
 * Opens the hidden-window view over the click-wait scene, sends it one input per case and compares
 * the screen before, during and after. An input that leaves must bring back both the click-wait
 * scene and its exact screen; the others must change neither the current scene nor the picture.
 */
#include "player/ui/window_hidden_scene.h"

#include "player/platform/virtual_key.h"
#include "player/ui/tests/menu_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vex {
namespace {

class WindowHiddenTest : public testing::MenuFixture {
 protected:
  WindowHiddenScene& view() { return game_->windowHiddenScene(); }
};

TEST_F(WindowHiddenTest, ShowsThePictureAloneUntilAClickEnterEscapeSpaceOrKeypadZero) {
  struct Case {
    const char* name;
    std::function<void()> input;
    bool leaves;
  };
  const std::vector<Case> cases{
      {"left click", [this] { leftClick(); }, true},
      {"right click", [this] { rightClick(); }, true},
      {"Enter", [this] { keys({vk::Return}); }, true},
      {"Escape", [this] { keys({vk::Escape}); }, true},
      {"Space", [this] { keys({vk::Space}); }, true},
      {"keypad 0", [this] { keys({vk::Numpad0}); }, true},
      {"A", [this] { keys({'A'}); }, false},
      {"Up", [this] { keys({vk::Up}); }, false},
      {"a mouse move",
       [this] {
         pointAt({320, 440});
       },
       false},
  };
  for (const Case& c : cases) {
    // Names the input in a failure message, since every case runs the same assertions.
    SCOPED_TRACE(c.name);
    game_->clickWaitScene().enter();
    // Taken before the view opens, so this is the screen that closing has to bring back.
    const auto withWindow = screenNow();
    view().enter();
    EXPECT_EQ(current(), &view());
    EXPECT_EQ(testing::colourAt(game_->displayScreen(), 320, 440), testing::kPicture);
    const auto hidden = screenNow();
    c.input();
    if (c.leaves) {
      EXPECT_EQ(current(), &game_->clickWaitScene());
      EXPECT_TRUE(screenIs(*withWindow));
    } else {
      EXPECT_EQ(current(), &view());
      EXPECT_TRUE(screenIs(*hidden));
      // The view is still open in this branch and has to be closed before the next case.
      keys({vk::Escape});
    }
    game_->scriptRunner().returnToScript();
  }
}

}  // namespace
}  // namespace vex
