/*
 * Opens the system menu over a click wait and checks its rows, its pointer and key handling, what
 * its choices lead to and the picture it leaves behind. Input goes through the headless window;
 * the tests then read the current scene, the hovered rows and the screen's pixels. Row 0 is blank
 * and rows 1 to 7 are the choices, so the first Down lands on row 1 and the first Up on row 7.
 * Several tests reopen the menu for each case and close it at the end, so that the next case
 * starts with nothing hovered.
 */
#include "player/ui/system_menu_scene.h"

#include "common/system_time.h"
#include "player/platform/virtual_key.h"
#include "player/ui/tests/menu_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vex {
namespace {

using testing::colourAt;
using testing::cp932;

class SystemMenuTest : public testing::MenuFixture {
 protected:
  SystemMenuScene& menu() { return game_->systemMenuScene(); }

  // Opens the menu as a right click at a click wait does.
  void open() {
    game_->clickWaitScene().enter();
    headless_.window().clearPresented();
    rightClick();
    ASSERT_EQ(current(), &menu());
  }

  void writeTitleFile(std::vector<std::uint8_t> bytes) { writeFile("Savedata/Title.dat", bytes); }
  // The time goes last, behind three filler bytes. It takes 16 bytes, so the result is 19 long.
  std::vector<std::uint8_t> stampedWith(const SystemTime& time) {
    std::vector<std::uint8_t> bytes{1, 2, 3};
    time.appendTo(bytes);
    return bytes;
  }
  SystemTime scriptTime() { return *SystemTime::ofFileLastWrite(folder_ / "game.asm"); }

  static std::int32_t widthOf(std::string_view utf8) { return TextRenderer().measureText(cp932(utf8)); }
};

TEST_F(SystemMenuTest, ShowsEightRowsCentredUnderTheCaptionOverTheDarkenedPicture) {
  open();
  const std::vector<std::string> labels{"保存する", "読み込む", "最初に戻る", "ウィンドウを消す",
                                        "環境設定", "終了する", "戻る"};
  const std::vector<std::int32_t> commands{1, 2, 6, 3, 13, 4, 0};
  ASSERT_EQ(menu().itemCount(), 8);
  EXPECT_TRUE(menu().item(0).isBlank());
  EXPECT_FALSE(menu().item(0).enabled);
  for (int row = 1; row < 8; ++row) {
    SCOPED_TRACE(labels[row - 1]);
    const MenuItem& item = menu().item(row);
    const std::int32_t width = widthOf(labels[row - 1]);
    // Rows lie 32 apart, counted from 106, and are centred on the 640 wide screen: row 1 is at 138
    // and row 7 at 330.
    EXPECT_EQ(item.area, (Rect{(640 - width) >> 1, 106 + 32 * row, width, 26}));
    EXPECT_EQ(item.command, commands[row - 1]);
    EXPECT_TRUE(item.enabled);
    EXPECT_TRUE(showsState(item));
  }
  EXPECT_EQ(menu().item(1).area.y, 138);
  EXPECT_EQ(menu().item(7).area.y, 330);

  const PixelBuffer& screen = game_->displayScreen();
  EXPECT_EQ(colourAt(screen, 5, 5), testing::kDarkenedPicture);
  EXPECT_EQ(colourAt(screen, 320, 440), testing::kDarkenedPicture) << "the message window is not shown";
  const std::int32_t captionWidth = widthOf("システムメニュー");
  bool captionDrawn = false;
  for (std::int32_t x = (640 - captionWidth) >> 1; x < 320 + captionWidth / 2; ++x) {
    // Looks for the caption's colour in the centred strip from y 80 to 103, above row 1. A single
    // pixel is enough, so the test does not depend on the shapes of the glyphs.
    for (std::int32_t y = 80; y < 104; ++y) captionDrawn = captionDrawn || colourAt(screen, x, y) == 0xC0FF80;
  }
  EXPECT_TRUE(captionDrawn);
  EXPECT_EQ(headless_.window().presented().back().area, (Rect{0, 0, 640, 480}));
}

TEST_F(SystemMenuTest, RowPicturesHoldTheLabelInGreyAndInWhite) {
  open();
  const MenuItem& item = menu().item(1);
  const auto holds = [](const Surface& image, std::uint32_t colour) {
    for (std::int32_t y = 0; y < image.height(); ++y) {
      for (std::int32_t x = 0; x < image.width(); ++x) {
        if (colourAt(image, x, y) == colour) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(holds(item.image(RowImage::Normal), 0xA0A0A0));
  EXPECT_FALSE(holds(item.image(RowImage::Normal), 0xFFFFFF));
  EXPECT_TRUE(holds(item.image(RowImage::Highlighted), 0xFFFFFF));
  EXPECT_EQ(colourAt(item.image(RowImage::Background), 0, 0), testing::kDarkenedPicture);
}

TEST_F(SystemMenuTest, ThePointerHoversARowUpToAndIncludingItsEdges) {
  open();
  const Rect area = menu().item(2).area;
  struct Case {
    Point at;
    std::vector<int> hovered;
  };
  // The corner at right() and bottom() still counts as inside; one pixel further does not. Rows
  // are 26 high and 32 apart, so a point just below row 2 falls into the gap before row 3. The
  // first two cases leave the row hovered, so the third also checks that leaving it ends the
  // hover.
  const std::vector<Case> cases{
      {{area.x, area.y}, {2}},
      {{area.right(), area.bottom()}, {2}},
      {{area.right() + 1, area.y + 5}, {}},
      {{area.x + 5, area.bottom() + 1}, {}},
      {{area.x - 1, area.y + 5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.at.x) + ", " + ::testing::PrintToString(c.at.y));
    pointAt(c.at);
    EXPECT_EQ(hoveredRows(menu()), c.hovered);
    EXPECT_TRUE(showsState(menu().item(2)));
  }
}

TEST_F(SystemMenuTest, TheArrowKeysMoveOverTheEnabledRowsAndWrapPastTheBlankOne) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> keys;
    int hovered;
  };
  // The seven enabled rows form a ring: from no hover, seven Downs reach row 7 and the eighth
  // comes back to row 1. Keypad 8 and 4 go from nothing to row 7 and then to row 6. The 40 in the
  // last case is the key code of vk::Down.
  const std::vector<Case> cases{
      {"Up from nothing takes 戻る", {vk::Up}, 7},
      {"Down from nothing takes 保存する", {vk::Down}, 1},
      {"Down from 戻る wraps to 保存する", {vk::Up, vk::Down}, 1},
      {"Up from 保存する wraps to 戻る", {vk::Down, vk::Up}, 7},
      {"keypad 8 and 4 go up", {vk::Numpad8, vk::Numpad4}, 6},
      {"Right, keypad 2 and 6 go down", {vk::Right, vk::Numpad2, vk::Numpad6}, 3},
      {"Left goes up", {vk::Down, vk::Down, vk::Left}, 1},
      {"eight times Down comes round to 保存する", {40, 40, 40, 40, 40, 40, 40, 40}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    for (const std::uint32_t key : c.keys) keys({key});
    EXPECT_EQ(hoveredRows(menu()), std::vector<int>{c.hovered});
    for (int row = 1; row < menu().itemCount(); ++row) EXPECT_TRUE(showsState(menu().item(row))) << row;
    keys({vk::Escape});
  }
}

TEST_F(SystemMenuTest, AtAClickWaitARightClickEscapeOrKeypadZeroOpensTheMenuAndTheMarkRestsUnderIt) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"right click", [this] { rightClick(); }},
      {"Escape", [this] { keys({vk::Escape}); }},
      {"keypad 0", [this] { keys({vk::Numpad0}); }},
  };
  for (const auto& [name, input] : cases) {
    SCOPED_TRACE(name);
    game_->clickWaitScene().enter();
    // The blinking mark of the click wait runs on this timer, so it must be running first for the
    // check that the menu stops it to mean anything.
    ASSERT_TRUE(game_->isWindowTimerRunning());
    input();
    EXPECT_EQ(current(), &menu());
    EXPECT_EQ(menu().previous(), &game_->clickWaitScene());
    EXPECT_FALSE(game_->isWindowTimerRunning()) << "nothing wakes the player while the menu waits";
    keys({vk::Escape});
    EXPECT_EQ(game_->windowTimerPeriod(), ClickWaitScene::kMarkPeriodMs) << "the mark blinks again";
    game_->scriptRunner().returnToScript();
  }
}

TEST_F(SystemMenuTest, EnterChoosesOnlyAHoveredRow) {
  open();
  keys({vk::Return});
  EXPECT_EQ(current(), &menu()) << "nothing hovered: nothing chosen";
  keys({vk::Up, vk::Return});
  EXPECT_EQ(current(), &game_->clickWaitScene()) << "戻る closes the menu";
}

TEST_F(SystemMenuTest, EscapeKeypadZeroAndARightClickPutThePictureBackExactly) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"Escape", [this] { keys({vk::Escape}); }},
      {"keypad 0", [this] { keys({vk::Numpad0}); }},
      {"right click", [this] { rightClick(); }},
  };
  for (const auto& [name, leave] : cases) {
    SCOPED_TRACE(name);
    game_->clickWaitScene().enter();
    const auto before = screenNow();
    rightClick();
    ASSERT_EQ(current(), &menu());
    // Highlights a row first, so that leaving has to undo a screen that changed after the menu
    // opened.
    keys({vk::Down});
    leave();
    EXPECT_EQ(current(), &game_->clickWaitScene());
    EXPECT_TRUE(screenIs(*before));
    EXPECT_EQ(menu().itemCount(), 0);
    EXPECT_TRUE(menu().savedScreen().isEmpty());
    game_->scriptRunner().returnToScript();
  }
}

TEST_F(SystemMenuTest, TheTitleFileOfThisScriptOffersTheTitleAndAnyOtherTheBeginning) {
  SystemTime other = scriptTime();
  // One second off is enough to differ; the remainder keeps the field in range, turning 59 into 0.
  other.second = std::uint16_t((other.second + 1) % 60);
  const std::vector<std::uint8_t> stamped = stampedWith(scriptTime());
  // The stamp is taken from the end of the file: exactly 16 bytes are enough, while 15 are not,
  // even though they match the end of the right stamp.
  const std::vector<std::uint8_t> stampOnly(stamped.end() - 16, stamped.end());
  const std::vector<std::uint8_t> tooShort(stamped.end() - 15, stamped.end());
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> file;
    const char* label;
    std::int32_t command;
  };
  const std::vector<Case> cases{
      {"no file", std::nullopt, "最初に戻る", 6},
      {"this script's time", stamped, "タイトルに戻る", 5},
      {"another time", stampedWith(other), "最初に戻る", 6},
      {"only the time stamp", stampOnly, "タイトルに戻る", 5},
      {"shorter than a time stamp", tooShort, "最初に戻る", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case wrote. Where there is no file, remove returns false and does
    // not throw, so the first case needs no check.
    std::filesystem::remove(folder_ / "Savedata" / "Title.dat");
    if (c.file) writeTitleFile(*c.file);
    open();
    // The width tells the labels apart: タイトルに戻る has seven characters and 最初に戻る has five.
    EXPECT_EQ(menu().item(3).area.width, widthOf(c.label));
    EXPECT_EQ(menu().item(3).command, c.command);
    keys({vk::Escape});
  }
}

TEST_F(SystemMenuTest, QuitAsksAndNoReturnsToTheMenuWithTheRowPlain) {
  open();
  // The first Up takes row 7 and the second row 6, 終了する.
  keys({vk::Up, vk::Up, vk::Return});
  ASSERT_EQ(current(), &game_->messageBox());
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("終了確認"));
  // The hover is already gone while the question is open, so the row is plain when the menu comes
  // back.
  EXPECT_FALSE(menu().item(6).hovered);
  keys({vk::Escape});  // "いいえ" as well: only the first button acts
  EXPECT_EQ(current(), &menu());
  EXPECT_EQ(hoveredRows(menu()), std::vector<int>{});
  EXPECT_TRUE(showsState(menu().item(6)));
  EXPECT_FALSE(game_->exitStatus());
}

TEST_F(SystemMenuTest, ReturningAsksFirstWhenTheGameCanReturnAndElseDoesNothing) {
  open();
  // Three Downs reach row 3, the return row. With no target set, choosing it asks no question.
  keys({vk::Down, vk::Down, vk::Down, vk::Return});
  EXPECT_EQ(current(), &menu()) << "nothing wired to return to the beginning";
  EXPECT_TRUE(boxes_.boxes.empty());
  keys({vk::Escape});

  int returned = 0;
  SystemMenuTargets targets;
  targets.returnToStart = [&returned] { ++returned; };
  menu().setTargets(targets);
  open();
  keys({vk::Down, vk::Down, vk::Down, vk::Return});
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("動作確認"));
  EXPECT_EQ(boxes_.boxes[0].text, cp932("最初に戻りますか？"));
  EXPECT_EQ(returned, 0);
  // Right and Return answer yes here, and the target runs once; asking alone left the count at 0.
  keys({vk::Right, vk::Return});
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(current(), &menu()) << "the box closed before its action";
}

TEST_F(SystemMenuTest, RowsWithNothingToOpenKeepTheMenuAsItIs) {
  open();
  for (int downs = 1; downs <= 5; ++downs) {
    if (downs == 3 || downs == 4) continue;  // the return row and the wired window-hidden view
    SCOPED_TRACE(downs);
    const auto before = screenNow();
    // With nothing hovered at the start of a round, this many Downs reach the row of the same
    // number.
    for (int k = 0; k < downs; ++k) keys({vk::Down});
    keys({vk::Return});
    EXPECT_EQ(current(), &menu());
    EXPECT_EQ(hoveredRows(menu()), std::vector<int>{});
    EXPECT_TRUE(screenIs(*before));
  }
}

TEST_F(SystemMenuTest, HidingTheWindowShowsThePictureAloneUntilSpaceThenTheMenuAgain) {
  open();
  // Taken before a row is hovered, so the comparison at the end fails if the menu comes back with
  // row 4 still highlighted.
  const auto menuShown = screenNow();
  keys({vk::Down, vk::Down, vk::Down, vk::Down, vk::Return});
  ASSERT_EQ(current(), &game_->windowHiddenScene());
  // This point shows the picture's own colour, neither darkened by the menu nor covered by the
  // message window.
  EXPECT_EQ(colourAt(game_->displayScreen(), 320, 440), testing::kPicture);
  keys({vk::Space});
  EXPECT_EQ(current(), &menu());
  EXPECT_EQ(hoveredRows(menu()), std::vector<int>{});
  EXPECT_TRUE(screenIs(*menuShown)) << "the row was drawn plain before the view opened";
}

}  // namespace
}  // namespace vex
