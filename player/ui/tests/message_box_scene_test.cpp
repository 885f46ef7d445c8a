/*
 * Checks the message box from its measured layout to its drawn pixels, its input and the action
 * behind its first button. The fixture starts a game on an empty script, paints the screen one
 * grey and remembers the scene underneath, so a test can tell whether closing brings both back.
 * Tests open the box with show(), highlight a button by pointer or key, and then click, or call
 * answer() directly. A box that is already open refuses another show(), so a test that shows
 * several in a row has to close each one first.
 */
#include "player/ui/message_box_scene.h"

#include "player/core/tests/game_fixture.h"
#include "player/platform/virtual_key.h"
#include "player/testing/golden_screen.h"
#include "player/testing/screen_pixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vex {
namespace {

using testing::colourAt;
using testing::cp932;

// All three channels are equal, so one value, 0x60, stands for the picture in each channel of the
// tint sums.
constexpr std::uint32_t kBackground = 0x606060;

// What a tint of strength s toward colour k makes of channel value v.
constexpr std::uint32_t tinted(std::uint32_t v, std::uint32_t k, std::uint32_t s) {
  // For v = 96, k = 255 and s = 200 this is (55 × 96 + 255 × 201) >> 8 = 220. At s = 255 the
  // result is exactly k, since k × 256 >> 8 is k.
  return ((255 - s) * v + k * (s + 1)) >> 8;
}
// Blends each channel on its own from the same grey. The top channel is shifted but not masked, so
// the colour must have no bits above the lowest 24.
constexpr std::uint32_t tintedColour(std::uint32_t grey, std::uint32_t colour, std::uint32_t s) {
  return tinted(grey, colour & 0xFF, s) | tinted(grey, (colour >> 8) & 0xFF, s) << 8 |
         tinted(grey, colour >> 16, s) << 16;
}

std::filesystem::path golden(const std::string& name) {
  return std::filesystem::path(VEX_TEST_GOLDEN_DIR) / (name + ".png");
}

// Repeats UTF-8 text; show() converts the result to cp932 afterwards. A count of zero gives an
// empty string.
std::string repeat(std::string_view utf8, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += utf8;
  return text;
}

class MessageBoxTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    ScriptBuilder script;
    writeCompiled({{"main.txt", testing::scriptOf(script)}});
    startGame();
    // The fill and the scene pointer need a running game, so both come after startGame().
    testing::fill(game_->displayScreen(), kBackground);
    under_ = game_->currentScene();
  }

  MessageBoxScene& box() { return game_->messageBox(); }

  // Takes UTF-8 for text and title and passes on the box's own result, which is false when a box
  // is already open.
  bool show(std::string_view text, BoxButtons buttons, BoxAction action = BoxAction::none(),
            std::string_view title = "終了確認", int defaultButton = 0) {
    return box().show(cp932(text), cp932(title), std::move(action), buttons, defaultButton);
  }
  // The game's own actions: ending keeps the box on the screen.
  BoxAction endGame() {
    return BoxAction::keepingBox([this] { game_->shutdown(); });
  }
  BoxAction toggleFullScreen() {
    return BoxAction::afterClosing([this] { game_->toggleFullScreen(); });
  }

  // These helpers call the box's handlers directly, so no message has to be delivered before the
  // result can be checked.
  void pointAt(std::int32_t x, std::int32_t y) { box().onMouseMove(packPosition(x, y)); }
  void keyUp(std::uint32_t key) { box().onKeyUp(key, 0, 0); }
  // The count is checked first because an OkOnly box has a single row; asking for index 1 then
  // gives false instead of reading a row that is not there.
  bool highlighted(int index) { return index < box().buttons().count() && box().buttons().row(index).hovered; }
  std::vector<bool> highlights() { return {highlighted(0), highlighted(1)}; }
  Rect area(int index) { return box().buttons().row(index).area; }

  // The scene that was current before any box; it must be current again after a close. Not owned
  // here.
  Scene* under_ = nullptr;
};

TEST_F(MessageBoxTest, SizesTheBoxFromTheMeasuredTextAndCentresIt) {
  struct Case {
    const char* name;
    std::string text;
    std::string title;
    std::int32_t lines;
    std::int32_t boxWidth;  // 0: the text's width + 80
  };
  // A character is 20 pixels wide. Five make 100, and 100 + 80 is below the minimum of 320; thirty
  // make 600, which is over 480 and wraps to two lines.
  const std::vector<Case> cases{
      {"short text: minimum width", "あいうえお", "終了確認", 1, 320},
      {"long text: wraps at 480", repeat("字", 30), "終了確認", 2, 0},
      {"line feed", "あいう\nえお", "終了確認", 2, 320},
      {"long title: capped at 480", "はい", repeat("題", 40), 1, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(show(c.text, BoxButtons::YesNo, BoxAction::none(), c.title));
    const MessageBoxLayout& layout = box().layout();
    EXPECT_EQ(layout.text.height, 22 * c.lines);
    EXPECT_LE(layout.text.width, 480);
    EXPECT_EQ(layout.box.width, c.boxWidth ? c.boxWidth : layout.text.width + 80);
    // One line gives 116 + 22 = 138, so the box starts at y = (480 - 138) / 2 = 171 and its text
    // at 207.
    EXPECT_EQ(layout.box.height, 116 + layout.text.height);
    EXPECT_EQ(layout.box.x, (640 - layout.box.width) / 2);
    EXPECT_EQ(layout.box.y, (480 - layout.box.height) / 2);
    EXPECT_EQ(layout.text.y, layout.box.y + 36);
    EXPECT_EQ(layout.text.x, (640 - layout.text.width) / 2);
    // Closes the box, or the next case's show() would be refused and the old layout measured
    // again.
    box().answer(MessageBoxScene::kCancel);
  }
}

TEST_F(MessageBoxTest, ATitleTooLongForTheBarIsCutAtTheBar) {
  show("はい", BoxButtons::OkOnly, BoxAction::none(), repeat("題", 40));
  const Rect box = this->box().layout().box;
  const std::uint32_t body = tintedColour(0x60, MessageBoxScene::kBodyColour, 200);
  // The strip between the 16-pixel title bar and the text, which starts 36 below the top of the
  // box. Nothing is drawn there, so a title running out of its bar would show up as a pixel that
  // is not the body colour.
  for (std::int32_t y = box.y + 16; y < box.y + 36; ++y) {
    for (std::int32_t x = box.x; x < box.right(); ++x) ASSERT_EQ(colourAt(game_->displayScreen(), x, y), body);
  }
}

TEST_F(MessageBoxTest, LinesThatFillTheWrapWidthAreAllDrawn) {
  show(repeat("字", 48), BoxButtons::OkOnly);  // two lines of exactly 480 pixels
  const Rect text = box().layout().text;
  ASSERT_EQ(text.height, 44);
  const std::uint32_t body = tintedColour(0x60, MessageBoxScene::kBodyColour, 200);
  bool lastCharacterDrawn = false;
  // The cell of the 48th character: second line, 24th place, 460 to 480 pixels from the left. A
  // single pixel unlike the body is enough to show that it was drawn.
  for (std::int32_t y = text.y + 22; y < text.y + 42; ++y) {
    for (std::int32_t x = text.x + 460; x < text.x + 480; ++x) {
      lastCharacterDrawn |= colourAt(game_->displayScreen(), x, y) != body;
    }
  }
  EXPECT_TRUE(lastCharacterDrawn);
}

TEST_F(MessageBoxTest, PlacesTheButtonsOnTheRowUnderTheText) {
  show("あいうえお", BoxButtons::YesNo);
  // 78 below the top of the box: 36 down to the text, 22 for its one line and a gap of 20.
  const std::int32_t row = box().layout().box.y + 40 + 16 + 22;
  // The two buttons lie evenly about the middle of the screen, x = 320: the first ends at 260 and
  // the second starts at 380. A lone button is centred at (640 - 60) / 2 = 290.
  EXPECT_EQ(area(0), (Rect{200, row, 60, 20}));
  EXPECT_EQ(area(1), (Rect{380, row, 60, 20}));
  box().answer(MessageBoxScene::kCancel);

  show("あいうえお", BoxButtons::OkOnly);
  EXPECT_EQ(area(0), (Rect{290, row, 60, 20}));
}

TEST_F(MessageBoxTest, TintsTitleBarAndBodyAndRestoresThePictureOnClose) {
  show("あいうえお", BoxButtons::YesNo);
  // This local hides the helper of the same name, hence this->box() in this test.
  const Rect box = this->box().layout().box;
  const Surface& screen = game_->displayScreen();
  // The right end of the title bar and the lower body hold no text.
  EXPECT_EQ(colourAt(screen, box.right() - 1, box.y), tintedColour(0x60, MessageBoxScene::kTitleBarColour, 160));
  EXPECT_EQ(colourAt(screen, box.right() - 1, box.y + 15), tintedColour(0x60, MessageBoxScene::kTitleBarColour, 160));
  EXPECT_EQ(colourAt(screen, box.right() - 1, box.y + 16), tintedColour(0x60, MessageBoxScene::kBodyColour, 200));
  EXPECT_EQ(colourAt(screen, box.x, box.bottom() - 1), tintedColour(0x60, MessageBoxScene::kBodyColour, 200));
  // One pixel to the left of the box the picture is untouched.
  EXPECT_EQ(colourAt(screen, box.x - 1, box.y), kBackground);
  EXPECT_EQ(headless_.window().pixel(box.right() - 1, box.bottom() - 1),
            tintedColour(0x60, MessageBoxScene::kBodyColour, 200))
      << "the box is presented";

  this->box().answer(MessageBoxScene::kSecondButton);
  EXPECT_EQ(game_->currentScene(), under_);
  // Every seventh pixel both ways is sampled, enough to catch a box left on the screen.
  for (std::int32_t y = box.y; y < box.bottom(); y += 7) {
    for (std::int32_t x = box.x; x < box.right(); x += 7) ASSERT_EQ(colourAt(screen, x, y), kBackground);
  }
  EXPECT_EQ(headless_.window().pixel(box.x + 1, box.y + 1), kBackground);
}

TEST_F(MessageBoxTest, PointerHighlightsOnlyStrictlyInsideAButton) {
  show("あいうえお", BoxButtons::YesNo);
  const Rect yes = area(0);
  struct Case {
    std::int32_t x, y;
    std::vector<bool> expected;
  };
  // The first button covers x from 200 to 259, yet x = 200 does not count as inside while 201 and
  // 259 do. The same holds for its top row.
  const std::vector<Case> cases{
      {yes.x, yes.y + 5, {false, false}},       {yes.x + 5, yes.y, {false, false}},
      {yes.x + 1, yes.y + 1, {true, false}},    {yes.right() - 1, yes.bottom() - 1, {true, false}},
      {yes.right(), yes.y + 5, {false, false}}, {yes.x + 5, yes.bottom(), {false, false}},
      {385, yes.y + 5, {false, true}},
  };
  for (const Case& c : cases) {
    pointAt(c.x, c.y);
    EXPECT_EQ(highlights(), c.expected) << "at " << c.x << ", " << c.y;
  }
}

TEST_F(MessageBoxTest, HighlightedButtonShowsItsLabelInWhiteInsteadOfGrey) {
  show("あいうえお", BoxButtons::OkOnly);
  const Rect ok = area(0);
  // The highest low channel in the button's area. The label is brighter than the body behind it,
  // so this is the label's colour.
  auto brightest = [&] {
    std::uint32_t best = 0;
    for (std::int32_t y = ok.y; y < ok.bottom(); ++y) {
      for (std::int32_t x = ok.x; x < ok.right(); ++x)
        best = std::max(best, colourAt(game_->displayScreen(), x, y) & 0xFF);
    }
    return best;
  };
  EXPECT_EQ(brightest(), 0xA0u);
  const std::size_t presents = headless_.window().presented().size();
  pointAt(ok.x + 10, ok.y + 10);
  EXPECT_EQ(brightest(), 0xFFu);
  // A change of highlight presents once, and only the button's own rectangle.
  ASSERT_EQ(headless_.window().presented().size(), presents + 1);
  EXPECT_EQ(headless_.window().presented().back().area, ok);
}

TEST_F(MessageBoxTest, ArrowKeysPickAButtonThenToggle) {
  using Keys = std::vector<std::uint32_t>;
  struct Case {
    BoxButtons buttons;
    Keys keys;
    std::vector<bool> expected;
  };
  // With nothing highlighted, left and up take the second button, right and down the first; after
  // that any arrow switches to the other. So Right, Numpad6, Numpad4 goes first, second, first. A
  // lone button stays highlighted.
  const std::vector<Case> cases{
      {BoxButtons::YesNo, {vk::Left}, {false, true}},
      {BoxButtons::YesNo, {vk::Up}, {false, true}},
      {BoxButtons::YesNo, {vk::Numpad8}, {false, true}},
      {BoxButtons::YesNo, {vk::Right}, {true, false}},
      {BoxButtons::YesNo, {vk::Numpad2}, {true, false}},
      {BoxButtons::YesNo, {vk::Left, vk::Left}, {true, false}},
      {BoxButtons::YesNo, {vk::Right, vk::Down}, {false, true}},
      {BoxButtons::YesNo, {vk::Right, vk::Numpad6, vk::Numpad4}, {true, false}},
      {BoxButtons::YesNo, {vk::Space, 'A'}, {false, false}},
      {BoxButtons::OkOnly, {vk::Left}, {true, false}},
      {BoxButtons::OkOnly, {vk::Down, vk::Down}, {true, false}},
  };
  for (const Case& c : cases) {
    show("あいうえお", c.buttons);
    for (std::uint32_t key : c.keys) keyUp(key);
    EXPECT_EQ(highlights(), c.expected) << "case " << (&c - cases.data());
    box().answer(MessageBoxScene::kSecondButton);
  }
}

TEST_F(MessageBoxTest, CancelClosesAYesNoBoxWithoutItsActionButNotAnOkOnlyBox) {
  using Cancel = void (*)(MessageBoxScene&);
  // The lambdas capture nothing, so they convert to plain function pointers and take the box as an
  // argument.
  const std::vector<Cancel> cancels{
      [](MessageBoxScene& b) { b.onKeyUp(vk::Escape, 0, 0); },
      [](MessageBoxScene& b) { b.onKeyUp(vk::Numpad0, 0, 0); },
      [](MessageBoxScene& b) { b.onRightClick(0, 0); },
  };
  for (Cancel cancel : cancels) {
    show("あいうえお", BoxButtons::YesNo, endGame());
    cancel(box());
    EXPECT_EQ(game_->currentScene(), under_);
    // The exit status is set once endGame() has run, so an empty one proves that the action was
    // not called.
    EXPECT_FALSE(game_->exitStatus());

    show("あいうえお", BoxButtons::OkOnly, endGame());
    cancel(box());
    EXPECT_EQ(game_->currentScene(), &box());
    box().answer(MessageBoxScene::kSecondButton);  // closes without the action
  }
  EXPECT_FALSE(game_->exitStatus());
}

TEST_F(MessageBoxTest, OnlyTheFirstButtonRunsTheActionOnceTheBoxIsClosedUnlessItKeepsTheBox) {
  std::vector<Scene*> currentWhenRun;
  // Notes which scene is current at the moment the action runs: the one underneath if the box has
  // already closed, the box itself if it is kept.
  const auto record = [&] { currentWhenRun.push_back(game_->currentScene()); };
  struct Case {
    BoxAction action;
    int answer;
    std::vector<Scene*> expected;
  };
  const std::vector<Case> cases{
      {BoxAction::afterClosing(record), MessageBoxScene::kFirstButton, {under_}},
      {BoxAction::keepingBox(record), MessageBoxScene::kFirstButton, {&box()}},
      {BoxAction::afterClosing(record), MessageBoxScene::kSecondButton, {}},
      {BoxAction::keepingBox(record), MessageBoxScene::kCancel, {}},
  };
  for (const Case& c : cases) {
    currentWhenRun.clear();
    show("あいうえお", BoxButtons::YesNo, c.action);
    box().answer(c.answer);
    EXPECT_EQ(currentWhenRun, c.expected) << "case " << (&c - cases.data());
    // The case that keeps the box leaves it open even after its action; it is closed here so that
    // the next show() is accepted.
    if (game_->currentScene() == &box()) box().answer(MessageBoxScene::kSecondButton);
  }
  EXPECT_EQ(colourAt(game_->displayScreen(), 320, 240), kBackground);
}

TEST_F(MessageBoxTest, AnActionMayShowTheBoxAgain) {
  bool answeredSecond = false;
  // The inner show() is accepted only because an afterClosing action runs once the first box is
  // gone. A keepingBox action would find the box still open.
  show("一つ目", BoxButtons::YesNo, BoxAction::afterClosing([&] {
         show("二つ目", BoxButtons::OkOnly, BoxAction::afterClosing([&] { answeredSecond = true; }));
       }));
  box().answer(MessageBoxScene::kFirstButton);
  ASSERT_EQ(game_->currentScene(), &box());
  EXPECT_EQ(box().buttonSet(), BoxButtons::OkOnly);
  box().answer(MessageBoxScene::kFirstButton);
  EXPECT_TRUE(answeredSecond);
  EXPECT_EQ(game_->currentScene(), under_);
}

TEST_F(MessageBoxTest, LeftClickChoosesTheHighlightedButtonWhereverThePointerIs) {
  show("あいうえお", BoxButtons::YesNo, endGame());
  // x = 210 lies within the first button's columns, but a click does not highlight anything by
  // itself.
  box().onLeftClick(200 + 10, 0);
  EXPECT_EQ(game_->currentScene(), &box()) << "nothing is highlighted yet";

  keyUp(vk::Left);  // "いいえ"
  box().onLeftClick(0, 0);
  EXPECT_EQ(game_->currentScene(), under_);
  EXPECT_FALSE(game_->exitStatus());

  show("あいうえお", BoxButtons::YesNo, endGame());
  keyUp(vk::Right);  // "は　い"
  box().onLeftClick(600, 470);
  EXPECT_EQ(game_->exitStatus(), 0);
  EXPECT_EQ(game_->currentScene(), &box()) << "the box stays while the game ends";
}

TEST_F(MessageBoxTest, ASecondShowAndTheCloseRequestAreIgnored) {
  show("あいうえお", BoxButtons::YesNo, endGame());
  const Rect first = box().layout().box;
  // The refused text has two lines and would make the box 22 pixels taller, so an unchanged layout
  // shows that nothing was measured anew.
  EXPECT_FALSE(show("二つ目の箱です。\n二行目", BoxButtons::OkOnly));
  EXPECT_EQ(box().layout().box, first);
  EXPECT_EQ(box().buttonSet(), BoxButtons::YesNo);
  box().onClose();
  EXPECT_EQ(game_->currentScene(), &box());
  EXPECT_FALSE(game_->exitStatus());
}

TEST_F(MessageBoxTest, HoldsTheTimersOfTheSceneUnderItUntilAnswered) {
  // Two different periods, so that the checks after closing would notice if the timers came back
  // swapped.
  game_->startWindowTimer(100);
  game_->startTickTimer(36);
  show("あいうえお", BoxButtons::YesNo);
  EXPECT_EQ(headless_.timers().runningCount(), 0u) << "a waiting box wakes nobody";
  box().answer(MessageBoxScene::kSecondButton);
  EXPECT_EQ(headless_.timers().runningCount(), 2u);
  EXPECT_EQ(game_->windowTimerPeriod(), 100u);
  EXPECT_EQ(game_->tickTimer().period(), 36u);

  // Now both timers are stopped before the box opens, so closing it must not start either.
  game_->stopWindowTimer();
  game_->stopTickTimer();
  show("あいうえお", BoxButtons::OkOnly);
  box().answer(MessageBoxScene::kFirstButton);
  EXPECT_EQ(headless_.timers().runningCount(), 0u) << "nothing stopped comes back";
}

TEST_F(MessageBoxTest, WithoutConfirmationsTheDefaultButtonAnswersAtOnceAndNothingIsDrawn) {
  game_->changeSettings([](Settings& s) { s.confirmMessages = false; });
  // Counted after the settings change, so only what show() itself presents could alter it.
  const std::size_t presents = headless_.window().presented().size();

  // The default is button 1, the second, so the box is answered without running its action. The
  // next call defaults to button 0 and does end the game.
  show("この設定では色が正しく表示されません。", BoxButtons::YesNo, toggleFullScreen(), "おおっと", 1);
  EXPECT_EQ(game_->currentScene(), under_);
  EXPECT_EQ(headless_.window().presented().size(), presents);
  EXPECT_EQ(colourAt(game_->displayScreen(), 320, 240), kBackground);

  show("ゲームを終了しますか？", BoxButtons::YesNo, endGame(), "終了確認", 0);
  EXPECT_EQ(game_->exitStatus(), 0);
  // Both calls are recorded in order, so index 1 is the second one.
  ASSERT_EQ(boxes_.boxes.size(), 2u);
  EXPECT_EQ(boxes_.boxes[1].title, cp932("終了確認"));
}

TEST_F(MessageBoxTest, DrawsTheBoxesOfTheGoldenPictures) {
  show("この設定ではウィンドウの一部が表示されません。\nフルスクリーンモードでプレイしますか？", BoxButtons::YesNo,
       toggleFullScreen(), "おおっと", 1);
  keyUp(vk::Right);
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("message_box_yes_no")));
  // The first box must be closed, or the second would be refused and the old picture compared.
  box().answer(MessageBoxScene::kSecondButton);
  show("スクリプトファイルを読み込めませんでした。", BoxButtons::OkOnly, BoxAction::none(), "強制終了");
  EXPECT_TRUE(testing::matchesGolden(game_->displayScreen(), golden("message_box_ok_only")));
  // 21 characters of 20 pixels make 420, under the wrap width of 480, so the text stays on one
  // line.
  EXPECT_EQ(box().layout().text.width, 21 * 20);
}

}  // namespace
}  // namespace vex
