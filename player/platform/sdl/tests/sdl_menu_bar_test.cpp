/*
 * Drives the menu bar with pointer positions and key codes and checks the rectangles it lays out,
 * the commands it posts and whether it is open. No window is needed: a fixed set of three bar
 * items stands in for a game's menu, and the positions in the tests follow from its layout.
 * Handlers return whether the menu took the input, which decides whether the picture may have it.
 * Commands arrive in the fixture's queue, from which posted takes one at a time.
 */
#include "player/platform/sdl/sdl_menu_bar.h"

#include "player/platform/message_queue.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <optional>

namespace vex {
namespace {

// Makes an item whose label is a solid block, so no font is needed and the layout depends on the
// given width alone. Width 0 gives an empty label, and such an item takes no room on the bar.
MenuBarItem item(std::uint16_t id, std::int32_t labelWidth, std::vector<MenuBarItem> children = {}) {
  MenuBarItem result;
  result.id = id;
  result.label.width = labelWidth;
  result.label.height = labelWidth > 0 ? 12 : 0;
  result.label.coverage.assign(std::size_t(result.label.width * result.label.height), 255);
  result.children = std::move(children);
  return result;
}

// Bar: [list 40 px wide: command 1001, list "sub" with command 1002] [command 1003] [empty].
// The bar items are 56 and 66 pixels wide; the first list lies at (0, 20), 72 × 42,
// its sub-list at (72, 40).
class SdlMenuBarTest : public ::testing::Test {
 protected:
  SdlMenuBarTest() { bar_.setItems(&items_); }

  std::optional<Message> posted() { return queue_.take(); }

  std::vector<MenuBarItem> items_{item(0, 40, {item(1001, 30), item(0, 30, {item(1002, 20)})}), item(1003, 50),
                                  item(65535, 0)};
  // Must come before the bar, which is constructed with it and posts into it.
  MessageQueue queue_;
  SdlMenuBar bar_{queue_};
};

TEST_F(SdlMenuBarTest, LaysOutTheBarAndItsLists) {
  // The bar adds 16 pixels to a label: 40 becomes 56, and 50 becomes 66.
  EXPECT_EQ(bar_.topItemRect(0), (Rect{0, 0, 56, 20}));
  EXPECT_EQ(bar_.topItemRect(1), (Rect{56, 0, 66, 20}));
  EXPECT_TRUE(bar_.topItemRect(2).isEmpty());
  // Rows are 20 high with 2 pixels more for the list, so two rows give 42 and one gives 22. The
  // width is the widest label plus 42: 30 gives 72, 20 gives 62.
  EXPECT_EQ(bar_.listRect({0}), (Rect{0, 20, 72, 42}));
  EXPECT_EQ(bar_.listRect({0, 1}), (Rect{72, 40, 62, 22}));
  EXPECT_TRUE(bar_.listRect({1}).isEmpty()) << "a command opens no list";
}

TEST_F(SdlMenuBarTest, ChoosingInASubListPostsTheCommandAndCloses) {
  EXPECT_TRUE(bar_.onButtonDown({10, 10}));
  EXPECT_TRUE(bar_.onButtonUp({10, 10}));
  // Releasing over the item that was just pressed keeps the list open, so a menu can be used with
  // separate clicks.
  EXPECT_TRUE(bar_.isOpen());
  EXPECT_FALSE(posted());

  EXPECT_TRUE(bar_.onMouseMove({10, 50}));  // onto "sub": its list opens
  EXPECT_TRUE(bar_.covers({80, 45}));
  EXPECT_TRUE(bar_.onMouseMove({80, 45}));
  EXPECT_TRUE(bar_.onButtonUp({80, 45}));
  EXPECT_EQ(posted(), (Message{MessageType::Command, 1002, 0}));
  EXPECT_FALSE(bar_.isOpen());
}

TEST_F(SdlMenuBarTest, ACommandOnTheBarActsOnRelease) {
  EXPECT_TRUE(bar_.onButtonDown({60, 10}));
  EXPECT_FALSE(posted());
  EXPECT_TRUE(bar_.onButtonUp({60, 10}));
  EXPECT_EQ(posted(), (Message{MessageType::Command, 1003, 0}));
}

TEST_F(SdlMenuBarTest, TheOpenListFollowsThePointerAlongTheBar) {
  bar_.onButtonDown({10, 10});
  bar_.onMouseMove({60, 10});
  // The second item has no list, so nothing hangs below the bar now, yet the menu remains active:
  // moving back opens the first list without a new press.
  EXPECT_FALSE(bar_.covers({10, 30})) << "the first list closed";
  bar_.onMouseMove({10, 10});
  EXPECT_TRUE(bar_.covers({10, 30}));
}

TEST_F(SdlMenuBarTest, AClickElsewhereOrEscapeClosesWithoutACommand) {
  bar_.onButtonDown({10, 10});
  // The press outside is taken together with its release. If either were passed on, closing the
  // menu would also click in the game.
  EXPECT_TRUE(bar_.onButtonDown({300, 300})) << "the closing click is the menu's";
  EXPECT_FALSE(bar_.isOpen());
  EXPECT_TRUE(bar_.onButtonUp({300, 300})) << "and so is its release";
  EXPECT_FALSE(bar_.onButtonDown({300, 300})) << "a closed menu leaves the picture alone";

  bar_.onButtonDown({10, 10});
  EXPECT_TRUE(bar_.onKeyDown(vk::Escape));
  EXPECT_FALSE(bar_.isOpen());
  EXPECT_FALSE(bar_.onKeyDown(vk::Escape)) << "a closed menu takes no key";
  EXPECT_FALSE(posted());
}

// The path of the open lists after each key, from the first list opened
// with a click: {bar item, row, sub-row}.
TEST_F(SdlMenuBarTest, TheKeysMoveThroughAnOpenListAndChoose) {
  using vk::Down, vk::Up, vk::Left, vk::Right, vk::Return, vk::Escape;
  struct Case {
    const char* what;
    std::vector<std::uint32_t> keys;
    std::optional<std::uint16_t> command;  // posted by the last key
    bool openAfter;
  };
  // Each case starts with the first list open and no row chosen. In the second case, Up takes
  // "sub", the first Return enters its list at command 1002 and the second chooses it.
  const std::vector<Case> cases{
      {"Down takes the first row, Return chooses it", {Down, Return}, 1001, false},
      {"Up from nothing takes the last row, which opens its sub-list", {Up, Return, Return}, 1002, false},
      {"Down wraps from the last row to the first", {Down, Down, Down, Return}, 1001, false},
      {"Right enters the sub-list of the row", {Down, Down, Right, Return}, 1002, false},
      {"Left leaves the sub-list, Escape then closes", {Down, Down, Right, Left, Escape}, std::nullopt, false},
      {"Escape in a sub-list closes only it", {Down, Down, Right, Escape}, std::nullopt, true},
      {"Right on a plain row moves to the next bar item", {Down, Right, Return}, 1003, false},
      {"Left from the first item wraps past the empty one", {Left, Return}, 1003, false},
      {"other keys do nothing", {0x41, vk::Space}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar_.onButtonDown({10, 10});
    bar_.onButtonUp({10, 10});
    // An open menu takes every key, even one it has no use for, so that none reaches the game
    // behind it.
    for (const std::uint32_t key : c.keys) EXPECT_TRUE(bar_.onKeyDown(key));
    const std::optional<Message> message = posted();
    if (c.command) {
      EXPECT_EQ(message, (Message{MessageType::Command, *c.command, 0}));
    } else {
      EXPECT_FALSE(message);
    }
    EXPECT_EQ(bar_.isOpen(), c.openAfter);
    // The cases share one bar. At most a list and its sub-list are open, so two Escapes close
    // whatever a case left behind.
    bar_.onKeyDown(Escape);
    bar_.onKeyDown(Escape);
  }
}

TEST_F(SdlMenuBarTest, ADetachedBarTakesNoPointer) {
  bar_.onButtonDown({10, 10});
  bar_.setAttached(false);
  // Detaching closes an open menu as well.
  EXPECT_FALSE(bar_.isOpen());
  EXPECT_FALSE(bar_.covers({10, 10}));
  EXPECT_FALSE(bar_.onButtonDown({10, 10}));
  bar_.setAttached(true);
  // The items end at 122, but the bar covers the window's whole width; y 20 is the first line
  // below it.
  EXPECT_TRUE(bar_.covers({600, 10})) << "the bar's empty end is still the bar";
  EXPECT_FALSE(bar_.covers({600, 20}));
}

}  // namespace
}  // namespace vex
