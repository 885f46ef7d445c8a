// The player's own texts with the English catalogue: menus, boxes and the
// quick buttons show the translations, each whole inside its frame.

#include "player/core/menu_label_painter.h"
#include "player/core/menu_model.h"
#include "player/locale/interface_language.h"
#include "player/platform/virtual_key.h"
#include "player/testing/catalogue_folder.h"
#include "player/ui/save_slot_label.h"
#include "player/ui/tests/menu_fixture.h"
#include "player/widgets/label_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vex {
namespace {

using testing::cp932;

std::filesystem::path golden(const std::string& name) {
  return std::filesystem::path(VEX_TEST_GOLDEN_DIR) / (name + ".png");
}

// Runs each test under the `en` catalogue. The language is one setting for the whole process, so
// SetUp() sets it before MenuFixture draws its message, and TearDown() puts the original back
// last; otherwise later tests would run in English.
class EnglishInterfaceTest : public testing::MenuFixture {
 protected:
  void SetUp() override {
    // A failed ASSERT leaves SetUp() and the test body is not run, so a missing catalogue shows up
    // here and not as a row of picture mismatches.
    ASSERT_TRUE(InterfaceLanguage::set("en")) << "the build writes build/locale/en";
    MenuFixture::SetUp();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    InterfaceLanguage::set(InterfaceLanguage::original);
  }

  // The click wait is entered first because the right click is meant for it. A failed ASSERT_EQ
  // ends just this helper, not the calling test.
  void openSystemMenu() {
    game_->clickWaitScene().enter();
    rightClick();
    ASSERT_EQ(current(), &game_->systemMenuScene());
  }

  // Rows stand one under the other, inside the screen, none over another.
  static void expectRowsApart(const MenuScene& menu) {
    // Starting from 0 also holds the first visible row below the top edge. After that a row must
    // begin at or below the previous bottom: rows at y 100 and 120, both 20 high, pass, as
    // touching is allowed.
    std::int32_t lastBottom = 0;
    for (int row = 0; row < menu.itemCount(); ++row) {
      const Rect& area = menu.item(row).area;
      // Blank rows take no part: their empty area must neither be compared nor replace lastBottom.
      if (area.isEmpty()) continue;
      EXPECT_GE(area.x, 0);
      EXPECT_LE(area.right(), 640);
      EXPECT_GE(area.y, lastBottom);
      lastBottom = area.bottom();
    }
  }
};

TEST_F(EnglishInterfaceTest, SystemMenuShowsItsRowsInEnglishEachAsWideAsItsLabel) {
  openSystemMenu();
  const SystemMenuScene& menu = game_->systemMenuScene();
  const TextRenderer font;
  ASSERT_EQ(menu.itemCount(), 8);
  EXPECT_EQ(menu.item(1).area.width, labelWidth(font, cp932("保存する")));
  // measureText() gets the Japanese bytes themselves, so equal widths would mean that the row was
  // not laid out for its translation.
  EXPECT_NE(menu.item(1).area.width, font.measureText(cp932("保存する")));
  expectRowsApart(menu);
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("system_menu_en")));
}

TEST_F(EnglishInterfaceTest, SaveMenuHasAnEnglishCaption) {
  openSystemMenu();
  // Half way across the 640 wide screen and 151 down, on the row that opens the save menu. The
  // point is fixed, so it must follow any change in where the system menu puts its rows.
  pointAt({320, 138 + 13});
  leftClick();
  ASSERT_EQ(current(), &game_->saveMenuScene());
  expectRowsApart(game_->saveMenuScene());
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("save_menu_en")));
}

TEST_F(EnglishInterfaceTest, SlotLabelsKeepTheirJapaneseBytesAndShowAnEnglishDate) {
  // Single digits bring out the padding: the Japanese label fills with a blank, ` 3月`, the English
  // one with a zero, `03`.
  constexpr SystemTime march2004{2004, 3, 5, 5, 9, 7, 2, 0};
  const struct {
    std::string label;
    std::string japanese;
    std::string english;
  } cases[] = {
      {slotLabel(3, march2004), "記録03：2004年 3月 5日 9時 7分 2秒", "Slot 03: 2004/03/05 09:07:02"},
      {slotLabel(12, std::nullopt), "記録12：----年--月--日--時--分--秒", "Slot 12: ----/--/-- --:--:--"},
      {autoSaveLabel(march2004), "自動記録：2004年 3月 5日 9時 7分 2秒", "Autosave: 2004/03/05 09:07:02"},
  };
  for (const auto& c : cases) {
    // A label stays Japanese in CP932 and is looked up when it is shown, so its bytes are compared
    // first and the catalogue's answer after.
    EXPECT_EQ(c.label, cp932(c.japanese));
    const std::string* shown = InterfaceLanguage::translationOf(c.label);
    ASSERT_NE(shown, nullptr) << c.japanese;
    EXPECT_EQ(*shown, c.english);
  }
}

TEST_F(EnglishInterfaceTest, BoxesGrowToHoldTheirEnglishTextAndButtons) {
  MessageBoxScene& box = game_->messageBox();
  box.show(cp932("この設定ではウィンドウの一部が表示されません。\nフルスクリーンモードでプレイしますか？"),
           cp932("おおっと"), BoxAction::none(), BoxButtons::YesNo, 1);
  const MessageBoxLayout& layout = box.layout();
  TextRenderer textFont;
  textFont.height = MessageBoxScene::kTextHeight;
  // Measured with the box's own text height and wrap width: another wrap width could break the
  // lines elsewhere and give a block of another width.
  const TextSize english = labelBlock(
      textFont, cp932("この設定ではウィンドウの一部が表示されません。\nフルスクリーンモードでプレイしますか？"),
      layout.wrapWidth);
  EXPECT_EQ(layout.text.width, english.width);
  EXPECT_GE(layout.box.width, layout.text.width);
  EXPECT_LE(layout.box.right(), 640);
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("message_box_en")));
}

TEST_F(EnglishInterfaceTest, NumberedQuestionsAreTranslatedWithTheirNumber) {
  openSystemMenu();
  pointAt({320, 138 + 13});
  leftClick();
  ASSERT_EQ(current(), &game_->saveMenuScene());
  // Picks a slot by keys, which brings up the question. Its number is checked by the golden
  // picture alone.
  keys({vk::Down, vk::Down, vk::Return});
  ASSERT_EQ(current(), &game_->messageBox());
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("save_question_en")));
}

TEST_F(EnglishInterfaceTest, ConfigMenuSetsEachGroupsOptionsInsideTheScreen) {
  game_->clickWaitScene().enter();
  ConfigMenuScene& menu = game_->configMenuScene();
  menu.enter();
  for (int group = 0; group < ConfigMenuScene::kGroupCount; ++group) {
    SCOPED_TRACE(group);
    const int last = menu.optionCount(group) - 1;
    // The loop below puts each option to the right of the one before, so holding the last to 640
    // holds the whole group.
    EXPECT_LE(menu.option(group, last).area.right(), 640);
    // Begins at 1, as option 0 has no left neighbour; the strict comparison asks for a gap of at
    // least one pixel.
    for (int position = 1; position <= last; ++position)
      EXPECT_GT(menu.option(group, position).area.x, menu.option(group, position - 1).area.right());
  }
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("config_menu_en")));
}

TEST_F(EnglishInterfaceTest, SystemSettingsShowTheirNamesValuesAndDescriptionsInEnglish) {
  SystemSettingsScene& settings = game_->systemSettingsScene();
  settings.enter();
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("system_settings_en")));
  // The longest description, wrapped inside its box.
  for (int item = 0; item < 5; ++item) settings.onKeyDown(vk::Down, 0, 0);
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("system_settings_cache_en")));
}

TEST_F(EnglishInterfaceTest, MenuBarLabelsAreTheTranslationsWithoutTheirAccessMarks) {
  MenuLabelPainter painter;
  TextRenderer font;
  font.setFaceName(TextStyle::gothicFace());
  font.height = MenuLabelPainter::kTextHeight;
  font.weight = 400;
  // A translated label loses its whole access mark, so `ゲーム(&G)` is as wide as `Game`. One without
  // a translation loses just the `&`: `×2(&2)` measures as `×2(2)`.
  EXPECT_EQ(painter.paint(cp932("ゲーム(&G)")).width, translationWidth(font, "Game"));
  EXPECT_EQ(painter.paint(cp932("選択肢まで進む(&S)")).width, translationWidth(font, "Skip to Next Choice"));
  EXPECT_EQ(painter.paint(cp932("×2(&2)")).width, font.measureText(cp932("×2(2)")))
      << "untranslated: as the seed draws it";
}

// Stands in for the menu bar and keeps the model's pointer, not a copy, so exitWidth() reads the
// widths as the last repaint left them. setItems() must have been called before that.
class BarOfLabels : public MenuBar {
 public:
  void setItems(const std::vector<MenuBarItem>* items) override { items_ = items; }
  void itemsChanged() override {}
  void setAttached(bool) override {}
  std::int32_t height() const override { return 20; }

  std::int32_t exitWidth() const { return (*items_)[0].children[0].label.width; }

 private:
  const std::vector<MenuBarItem>* items_ = nullptr;
};

TEST_F(EnglishInterfaceTest, ChangingTheLanguageRepaintsTheMenuBar) {
  // Declared before the model that points to it, so that it is destroyed after it.
  BarOfLabels bar;
  MenuModel menu(&bar);
  const std::int32_t english = bar.exitWidth();
  ASSERT_TRUE(InterfaceLanguage::set("ja"));
  menu.repaintLabels();
  EXPECT_GT(bar.exitWidth(), english) << "終了する(X) is wider than Exit";
  ASSERT_TRUE(InterfaceLanguage::set("en"));
  menu.repaintLabels();
  EXPECT_EQ(bar.exitWidth(), english);
}

TEST_F(EnglishInterfaceTest, QuickButtonLabelsFitTheirButtons) {
  game_->clickWaitScene().enter();
  const QuickButtonBar& bar = window().clickWaitBar();
  ASSERT_GT(bar.count(), 0);
  Rect whole = bar.button(0).area;
  for (int index = 0; index < bar.count(); ++index) {
    const Rect& area = bar.button(index).area;
    // Keeps the left and top of button 0 and stretches to the right edge of the latest button and
    // the lowest bottom. Buttons 60 wide at x 10 and 80 give 140 - 10 = 130. This relies on the
    // buttons running from left to right.
    whole = {whole.x, whole.y, area.right() - whole.x, std::max(whole.bottom(), area.bottom()) - whole.y};
  }
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), whole, golden("quick_buttons_en")));
}

// A catalogue with long labels, as a wordy language makes them.
class LongLabelsTest : public testing::MenuFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InterfaceLanguage::set("xx"));
    MenuFixture::SetUp();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    InterfaceLanguage::set(InterfaceLanguage::original);
  }

  // As a member it is built before SetUp() selects `xx` and destroyed after TearDown() has left
  // it. Texts not listed here have no translation.
  testing::CatalogueFolder catalogues_{"xx", R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "は　い"
msgstr "Yes, leave the game now"

msgid "いいえ"
msgstr "No, go on playing"

msgid "書込"
msgstr "Save the game"
)"};
};

TEST_F(LongLabelsTest, BoxButtonsStandApartInsideTheBoxAndQuickButtonsGrowPastTheSmallestText) {
  MessageBoxScene& box = game_->messageBox();
  box.show(cp932("ゲームを終了しますか？"), cp932("終了確認"), BoxAction::none(), BoxButtons::YesNo, 0);
  const Rect& panel = box.layout().box;
  const Rect& yes = box.buttons().row(MessageBoxScene::kFirstButton).area;
  const Rect& no = box.buttons().row(MessageBoxScene::kSecondButton).area;
  EXPECT_GE(yes.x, panel.x);
  EXPECT_LT(yes.right(), no.x);
  EXPECT_LE(no.right(), panel.right());
  TextRenderer textFont;
  textFont.height = MessageBoxScene::kTextHeight;
  EXPECT_EQ(yes.width, labelWidth(textFont, cp932("は　い"))) << "as wide as its label";

  game_->clickWaitScene().enter();
  const QuickButtonBar& bar = window().clickWaitBar();
  TextRenderer full;
  full.height = bar.button(0).area.height - 2;
  // Together the two checks show both remedies at work: the text had to be made smaller than the
  // bar's height allows, and the button still had to grow beyond 60.
  EXPECT_GT(labelWidth(full, cp932("書込")), bar.button(0).area.width) << "too wide at the bar's height";
  EXPECT_GT(bar.button(0).area.width, 60) << "and at the smallest height too";
  EXPECT_EQ(bar.button(1).area.x, bar.button(0).area.right() + 10);
  // The neighbour keeps the plain width and is merely moved along, 10 past the grown button.
  EXPECT_EQ(bar.button(1).area.width, 60);
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(),
                                     Rect{bar.button(0).area.x, bar.button(0).area.y,
                                          bar.button(1).area.right() - bar.button(0).area.x, bar.button(0).area.height},
                                     golden("quick_buttons_long_labels")));
}

}  // namespace
}  // namespace vex
