/*
 * Feeds key presses and releases to the router and compares the messages that come out. The menu
 * bar is a real one, opened by a click, and posts to the same queue as the router, so a test sees
 * menu commands and game keys in their common order. The last two arguments of a routed key tell
 * whether it is a repeat and whether Alt is held.
 */
#include "player/platform/sdl/input/sdl_key_router.h"

#include "player/platform/message_queue.h"
#include "player/platform/sdl/sdl_menu_bar.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <vector>

namespace vex {
namespace {

class SdlKeyRouterTest : public ::testing::Test {
 protected:
  // Builds a bar with one list holding one row, command 1001. The label is 10 by 10 with one byte
  // a pixel, hence the 100 bytes, and the click at (5, 5) falls inside it.
  SdlKeyRouterTest() {
    MenuBarItem row;
    row.id = 1001;
    row.label = {10, 10, std::vector<std::uint8_t>(100, 255)};
    MenuBarItem list;
    list.label = row.label;
    list.children = {row};
    items_ = {list};
    bar_.setItems(&items_);
  }

  void openList() {
    bar_.onButtonDown({5, 5});
    bar_.onButtonUp({5, 5});
  }
  // Empties the queue, so a second call in a test returns just what was posted since the first.
  std::vector<Message> posted() {
    std::vector<Message> messages;
    while (const auto message = queue_.take()) messages.push_back(*message);
    return messages;
  }

  std::vector<MenuBarItem> items_;
  // Members are built in this order: the bar needs the queue, and the router needs both.
  MessageQueue queue_;
  SdlMenuBar bar_{queue_};
  SdlKeyRouter router_{queue_, bar_};
};

TEST_F(SdlKeyRouterTest, TheEscapeThatClosesAListIsNotReleasedToTheGame) {
  openList();
  router_.route(vk::Escape, true, false, false);
  EXPECT_FALSE(bar_.isOpen());
  router_.route(vk::Escape, false, false, false);
  EXPECT_EQ(posted(), std::vector<Message>{});

  router_.route(vk::Escape, true, false, false);
  router_.route(vk::Escape, false, false, false);
  EXPECT_EQ(posted(), (std::vector<Message>{{MessageType::KeyDown, vk::Escape, 0}, {MessageType::KeyUp, vk::Escape, 0}}))
      << "with the menu closed the game has its keys";
}

// Escape held at a click wait, a click on the menu bar, Escape let go: the
// release would open the system menu under the list.
TEST_F(SdlKeyRouterTest, AKeyPressedBeforeAListOpenedNeitherRepeatsNorIsReleasedToTheGameWhileItIsOpen) {
  router_.route(vk::Escape, true, false, false);
  openList();
  // The third argument marks a repeat, which must be dropped while the list is open, as must the
  // release after it.
  router_.route(vk::Escape, true, true, false);
  router_.route(vk::Escape, false, false, false);
  EXPECT_TRUE(bar_.isOpen()) << "the list keeps its own keys apart";
  EXPECT_EQ(posted(), (std::vector<Message>{{MessageType::KeyDown, vk::Escape, 0}}));
}

TEST_F(SdlKeyRouterTest, TheKeysOfAnOpenListWorkItAndReachNotTheGame) {
  openList();
  // Down moves to the only row and Return chooses it, so its command is the single message.
  router_.route(vk::Down, true, false, false);
  router_.route(vk::Down, false, false, false);
  router_.route(vk::Return, true, false, false);
  router_.route(vk::Return, false, false, false);
  EXPECT_EQ(posted(), (std::vector<Message>{{MessageType::Command, 1001, 0}}));
}

TEST_F(SdlKeyRouterTest, AKeyPressedWithAltIsReleasedAsASystemKeyAfterAltIsLetGo) {
  router_.route(vk::Alt, true, false, true);
  router_.route(vk::Return, true, false, true);
  // Alt's own release comes with the Alt flag already off and must still be a system key.
  router_.route(vk::Alt, false, false, false);
  router_.route(vk::Return, false, false, false);
  router_.route(vk::Return, true, true, false);
  EXPECT_EQ(posted(), (std::vector<Message>{{MessageType::SysKeyDown, vk::Alt, 0},
                                            {MessageType::SysKeyDown, vk::Return, 0},
                                            {MessageType::SysKeyUp, vk::Alt, 0},
                                            {MessageType::SysKeyUp, vk::Return, 0},
                                            {MessageType::KeyDown, vk::Return, kKeyRepeated}}));
}

}  // namespace
}  // namespace vex
