/*
 * Builds menu models directly, without a game, and compares their tree of items, ids, texts and
 * painted labels with what the constructor arguments ask for. Those arguments are the bar to
 * inform, the number of window sizes, the reading aid labels and the languages. A null bar is
 * enough where only the tree matters; a fake bar records which items it was handed and how many
 * changes it was told of.
 */
#include "player/core/menu_model.h"

#include "player/core/menu_label_painter.h"
#include "player/core/tests/shell_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vex::testing {
namespace {

TEST(MenuModelTest, HoldsTheBarsItemsInOrderWithTheirIds) {
  const MenuModel menu(nullptr);
  const auto& items = menu.items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].text, cp932("ゲーム(&G)"));
  EXPECT_EQ(items[0].children.at(0).id, menu_id::Exit);
  EXPECT_EQ(items[2].id, menu_id::SkipToChoice);
  EXPECT_TRUE(items[2].children.empty());
  EXPECT_EQ(items[3].id, menu_id::Empty);
  // The speed items sit below the top level, so this also shows that find searches the submenus.
  const MenuBarItem* speed = menu.find(menu_id::SpeedNoWait);
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->text, cp932("ウェイトなし"));
  EXPECT_EQ(menu.find(40014), nullptr);
}

TEST(MenuModelTest, TheScreenModesListTheWindowSizesAskedThenTheScalings) {
  // The first size is listed even for 0, and 4 gives the same list as 3, so the count is in effect
  // held between 1 and 3.
  for (int sizes : {0, 1, 2, 3, 4}) {
    const MenuModel menu(nullptr, sizes);
    const auto& modes = menu.items()[1].children.at(0).children;
    std::vector<std::uint16_t> ids;
    for (const MenuBarItem& mode : modes) ids.push_back(mode.id);
    std::vector<std::uint16_t> expected{menu_id::Window, menu_id::FullScreen, menu_id::WindowSize1};
    if (sizes >= 2) expected.push_back(menu_id::WindowSize2);
    if (sizes >= 3) expected.push_back(menu_id::WindowSize3);
    // The scalings are a submenu at the end of the list, and the submenu item itself has id 0.
    expected.push_back(0);
    EXPECT_EQ(ids, expected) << sizes;
    std::vector<std::uint16_t> scalings;
    for (const MenuBarItem& scaling : modes.back().children) scalings.push_back(scaling.id);
    EXPECT_EQ(scalings, (std::vector<std::uint16_t>{menu_id::ScaleInteger, menu_id::ScaleSharp, menu_id::ScaleSmooth}));
    EXPECT_EQ(modes[2].text, cp932("×1(&1)"));
  }
  EXPECT_EQ(MenuModel::windowSizeId(3), 40024);
}

TEST(MenuModelTest, ReadingAidsAddTheirSwitchesAtTheEndOfTheSettingsAndNothingElse) {
  const MenuModel plain(nullptr);
  const MenuModel aided(nullptr, 1, {cp932("読み上げ(&R)"), cp932("テキストを WebSocket へ(&W)")});
  const auto& settings = aided.items()[1].children;
  // One more entry and not two: both switches share a single submenu.
  ASSERT_EQ(settings.size(), plain.items()[1].children.size() + 1);
  EXPECT_EQ(plain.items().size(), aided.items().size());
  const MenuBarItem& aids = settings.back();
  EXPECT_EQ(aids.text, cp932("読み上げ補助(&A)"));
  ASSERT_EQ(aids.children.size(), 2u);
  EXPECT_EQ(aids.children[0].id, menu_id::FirstReadingAid);
  EXPECT_EQ(aids.children[1].text, cp932("テキストを WebSocket へ(&W)"));
  EXPECT_EQ(plain.find(menu_id::FirstReadingAid), nullptr);
}

TEST(MenuModelTest, TellsTheBarAboutChangedCheckMarksOnly) {
  FakeMenuBar bar;
  {
    MenuModel menu(&bar);
    // The bar gets the address of the model's own items and not a copy, so it has to be cleared
    // when the model goes, as the end of this block tests.
    EXPECT_EQ(bar.items, &menu.items());
    menu.setChecked(menu_id::Antialias, true);
    menu.setChecked(menu_id::Antialias, true);
    menu.setChecked(40014, true);
    EXPECT_TRUE(menu.isChecked(menu_id::Antialias));
    // Of the three calls only the first counts: the second repeats the state and the third names
    // an id without an item.
    EXPECT_EQ(bar.changes, 1);
  }
  EXPECT_EQ(bar.items, nullptr) << "the bar must not keep the items of a gone menu";
}

TEST(MenuModelTest, LabelsAreRenderedWithoutTheAccessKeyMark) {
  FakeMenuBar bar;
  const MenuModel menu(&bar);
  const MenuBarItem& game = menu.items()[0];
  MenuLabelPainter painter;
  // Only the & is left out; the brackets and the letter are still painted.
  const MenuLabel plain = painter.paint(cp932("ゲーム(G)"));
  EXPECT_EQ(game.label.width, plain.width);
  EXPECT_EQ(game.label.coverage, plain.coverage);
  EXPECT_EQ(game.label.height, MenuLabelPainter::kTextHeight);
  // Two blank labels would also match each other, so the comparison above needs this proof of
  // nearly full coverage somewhere.
  EXPECT_GT(*std::max_element(game.label.coverage.begin(), game.label.coverage.end()), 200) << "ink is drawn";
  EXPECT_EQ(menu.items()[3].label.width, 0) << "the empty item has no label";
}

TEST(MenuModelTest, ALanguageMenuComesWithTranslationsOnlyEachLanguageLabelledInItsOwnName) {
  EXPECT_EQ(MenuModel(nullptr, 1, {}, {{"", "日本語"}}).items().size(), 4u) << "the original alone: no menu";
  FakeMenuBar bar;
  const MenuModel menu(&bar, 1, {}, {{"", "日本語"}, {"ar", "العربية"}, {"fr", "Français"}});
  const auto& items = menu.items();
  // The language menu goes in at index 2 and moves SkipToChoice from there to 3.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[2].text, cp932("言語(&L)"));
  ASSERT_EQ(items[2].children.size(), 3u);
  EXPECT_EQ(items[2].children[0].id, MenuModel::languageId(0));
  EXPECT_EQ(items[2].children[2].id, menu_id::FirstLanguage + 2);
  MenuLabelPainter painter;
  // Language names are painted from UTF-8, since code page 932 has neither the ç nor the Arabic
  // letters; the menu's own title stays in that code page.
  const MenuLabel french = painter.paintUtf8("Français");
  EXPECT_GT(french.width, 0);
  EXPECT_EQ(items[2].children[2].label.coverage, french.coverage);
  EXPECT_EQ(items[2].children[1].label.coverage, painter.paintUtf8("العربية").coverage);
  EXPECT_EQ(items[3].id, menu_id::SkipToChoice);
}

}  // namespace
}  // namespace vex::testing
