/*
 * Checks how a menu scene numbers, skips and chooses its rows. Each test builds rows from a letter
 * pattern on a menu that merely records its commands, then calls the key and mouse handlers
 * directly, without the message queue. Moving the pointer or pressing a key sets the hovered row,
 * and a click acts on whichever row is hovered, so a move has to come before the click.
 */
#include "player/ui/menu_scene.h"

#include "player/platform/virtual_key.h"
#include "player/ui/tests/menu_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

using testing::cp932;

// A menu with nothing of its own: the rows a test adds.
class PlainMenu : public MenuScene {
 public:
  using MenuScene::MenuScene;
  std::vector<std::pair<std::int32_t, int>> chosen;
  void onCommand(std::int32_t command, int row) override { chosen.emplace_back(command, row); }
};

class MenuSceneTest : public testing::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    menu_ = std::make_unique<PlainMenu>(*game_);
    menu_->enter();
  }
  // The menu was built on *game_, so it is dropped here while the game still stands.
  void TearDown() override { menu_.reset(); }

  // One row per letter: '_' blank, 'x' disabled, any other enabled.
  void build(std::string_view pattern) {
    for (const char kind : pattern) {
      const std::string label = kind == '_' ? "" : cp932("項目");
      // The command is ten times the row's index, because itemCount() is read before the row is
      // added: row 3 gets command 30. That lets a test tell command and index apart.
      ASSERT_TRUE(menu_->addItem(label, menu_->itemCount() * 10, kind != 'x'));
    }
    for (const MenuItem& item : menuItems()) item.draw(game_->displayScreen());
  }
  std::vector<std::reference_wrapper<const MenuItem>> menuItems() {
    std::vector<std::reference_wrapper<const MenuItem>> items;
    for (int row = 0; row < menu_->itemCount(); ++row) items.emplace_back(menu_->item(row));
    return items;
  }

  std::unique_ptr<PlainMenu> menu_;
};

TEST_F(MenuSceneTest, HoldsTwelveRowsBlankOnesIncludedEachInItsOwnPlace) {
  build("a_x");
  EXPECT_TRUE(menu_->item(1).isBlank());
  EXPECT_FALSE(menu_->item(1).enabled);
  EXPECT_EQ(menu_->item(2).area.y, 106 + 64) << "the blank row keeps its place";
  EXPECT_FALSE(menu_->item(2).enabled);
  // Nine rows join the three already there and make twelve; after that even a blank row is
  // refused.
  build("aaaaaaaaa");
  EXPECT_EQ(menu_->itemCount(), 12);
  EXPECT_FALSE(menu_->addItem(cp932("十三"), 0, true));
  EXPECT_FALSE(menu_->addItem("", 0, false));
  EXPECT_EQ(menu_->itemCount(), 12);
}

TEST_F(MenuSceneTest, TheKeysSkipDisabledAndBlankRowsAndStayOnALoneEnabledRow) {
  struct Case {
    const char* rows;
    std::vector<std::uint32_t> keys;
    std::vector<int> hovered;
  };
  // For "axa" the first Down takes row 0 and the second skips the disabled row 1 to reach row 2.
  const std::vector<Case> cases{
      {"_xa_x", {vk::Up}, {2}},        {"_xa_x", {vk::Down, vk::Down, vk::Up}, {2}},
      {"x_x", {vk::Down, vk::Up}, {}}, {"axa", {vk::Down, vk::Down}, {2}},
      {"axa", {vk::Up, vk::Up}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    // Without this the rows would pile up: 5 + 5 + 3 makes 13, and the thirteenth is refused.
    menu_->releaseItems();
    build(c.rows);
    for (const std::uint32_t key : c.keys) menu_->onKeyUp(key, 0, 0);
    EXPECT_EQ(hoveredRows(*menu_), c.hovered);
  }
}

TEST_F(MenuSceneTest, AClickChoosesTheHoveredEnabledRowWithItsCommandAndIndex) {
  build("ax_a");
  const Point disabled = centreOf(menu_->item(1));
  menu_->onMouseMove(packPosition(disabled.x, disabled.y));
  menu_->onLeftClick(0, 0);
  EXPECT_TRUE(menu_->chosen.empty()) << "a disabled row is hovered but cannot be chosen";
  const Point last = centreOf(menu_->item(3));
  menu_->onMouseMove(packPosition(last.x, last.y));
  // The click carries zeros, so row 3 can only come from the hover set by the move before it.
  menu_->onLeftClick(0, 0);
  EXPECT_EQ(menu_->chosen, (std::vector<std::pair<std::int32_t, int>>{{30, 3}}));
}

}  // namespace
}  // namespace vex
