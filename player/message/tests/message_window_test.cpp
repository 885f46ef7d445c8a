/*
 * Checks the message window by what lands on a started game's screen and by which areas it
 * presents. The fixture runs an empty script and paints the screen one grey, so a pixel that is
 * neither that grey nor the tinted panel counts as ink. The tests call the window directly and
 * compare ink, cursor and the log of presented areas. The expected numbers rest on a 22 pixel
 * character cell that advances 23 across and 24 down from an origin of (25, 25).
 */
#include "player/message/message_window.h"

#include "player/core/tests/game_fixture.h"
#include "player/testing/screen_pixels.h"
#include "player/testing/screen_png.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vex {
namespace {

using testing::colourAt;
using testing::cp932;

// The tint halves each channel and rounds down: 0x80 becomes 0x40, and the white picture of a
// later test goes from 0xFF to 0x7F.
constexpr std::uint32_t kPicture = 0x808080;
// The picture tinted toward black at strength 127.
constexpr std::uint32_t kPanel = 0x404040;

// The smallest rectangle holding every pixel of `area` that is neither the
// panel nor the picture: where text was drawn.
Rect inkIn(const PixelBuffer& screen, const Rect& area) {
  // The bounds start inside out, so the first ink pixel sets all four, and an area without ink
  // leaves left greater than right.
  std::int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (std::int32_t y = area.y; y < area.bottom(); ++y) {
    for (std::int32_t x = area.x; x < area.right(); ++x) {
      const std::uint32_t colour = colourAt(screen, x, y);
      if (colour == kPanel || colour == kPicture) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // Right and bottom are exclusive, so a single pixel gives a width and height of 1.
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  // Without this return the subtractions below would overflow when no ink was found.
  if (left > right) return {};
  return {left, top, right - left, bottom - top};
}

class MessageWindowTest : public testing::GameFixture {
 protected:
  // The grey goes on after the start, over whatever the game drew by then, and the presented log
  // is cleared last so that a test sees just its own presents.
  void SetUp() override {
    writeCompiled({{"main.txt", testing::scriptOf(ScriptBuilder())}});
    startGame();
    testing::fill(game_->displayScreen(), kPicture);
    headless_.window().clearPresented();
  }

  MessageWindow& window() { return game_->messageWindow(); }
  Surface& screen() { return game_->displayScreen(); }
  void draw(std::string_view utf8) { window().drawText(cp932(utf8)); }
  // Follows useRenderer, so cursor() gives the backlog's place while the backlog is active.
  TextRenderer& renderer() { return window().activeRenderer(); }
  Point cursor() { return {renderer().cursorX, renderer().cursorY}; }

  const Rect wholeScreen{0, 0, 640, 480};
  const Rect panelArea{15, 15, 610, 440};
  // Eight buttons wide from the first, one high.
  const Rect barStrip{15, 458, 8 * 60, 20};
};

// The origin lies 10 pixels in from the panel's corner, while the limits are the panel's own
// edges: 15 + 610 = 625 and 15 + 440 = 455.
TEST_F(MessageWindowTest, StartsHiddenWithTheTextOriginInsideThePanel) {
  EXPECT_EQ(window().panel(), (Rect{15, 15, 610, 440}));
  EXPECT_FALSE(window().isShown());
  for (TextRenderer* r : {&window().mainRenderer(), &window().backlogRenderer()}) {
    EXPECT_EQ((Point{r->cursorX, r->cursorY}), (Point{25, 25}));
    EXPECT_EQ(r->lineStartX, 25);
    EXPECT_EQ(r->rightLimit, 625);
    EXPECT_EQ(r->bottomLimit, 455);
  }
  EXPECT_EQ(window().mainRenderer().faceNameView(), TextStyle::minchoFace());
  EXPECT_EQ(window().backlogRenderer().faceNameView(), TextStyle::gothicFace());
}

TEST_F(MessageWindowTest, FirstTextPutsTheTintedPanelUpAndTypesAtTheOrigin) {
  draw("あ");
  EXPECT_TRUE(window().isShown());
  EXPECT_EQ(colourAt(screen(), 15, 15), kPanel);
  // The last pixel inside the panel; edges are exclusive, so (625, 455) already belongs to the
  // picture.
  EXPECT_EQ(colourAt(screen(), 624, 454), kPanel);
  EXPECT_EQ(colourAt(screen(), 14, 15), kPicture);
  EXPECT_EQ(colourAt(screen(), 625, 455), kPicture);

  const Rect ink = inkIn(screen(), panelArea);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.x, 25);
  EXPECT_GE(ink.y, 25);
  EXPECT_LE(ink.right(), 25 + 22);
  EXPECT_LE(ink.bottom(), 25 + 22);
  EXPECT_EQ(cursor(), (Point{25 + 23, 25}));

  const auto& presented = headless_.window().presented();
  // The order counts: panel, bar, then the typed area, which may be larger than the ink but must
  // cover it.
  ASSERT_EQ(presented.size(), 3u);
  EXPECT_EQ(presented[0].area, window().panel());
  EXPECT_EQ(presented[1].area, barStrip) << "the bar comes with the panel";
  const Rect typed = presented[2].area;
  EXPECT_TRUE(typed.x <= ink.x && typed.y <= ink.y && typed.right() >= ink.right() && typed.bottom() >= ink.bottom());
  EXPECT_EQ(headless_.window().pixel(ink.x + ink.width / 2, 40), colourAt(screen(), ink.x + ink.width / 2, 40));
}

TEST_F(MessageWindowTest, ACharacterThatWrapsIsPresentedOnBothLines) {
  // 25 characters fill the line: the last place is kept for closing punctuation.
  draw("一二三四五六七八九十一二三四五六七八九十一二三四五");
  // 25 + 25 * 23 = 600. Another 22 pixel character would end at 622, short of the limit of 625, so
  // the wrap below comes from the reserved place alone.
  ASSERT_EQ(cursor(), (Point{25 + 25 * 23, 25}));
  draw("七");
  EXPECT_EQ(cursor(), (Point{25 + 23, 49}));
  // One area has to take in both lines, from row 25 to at least row 73, although the new ink is on
  // the second line.
  const Rect area = headless_.window().presented().back().area;
  EXPECT_LE(area.x, 25);
  EXPECT_GE(area.right(), 610 + 15 - 10);
  EXPECT_LE(area.y, 25);
  EXPECT_GE(area.bottom(), 49 + 24);
  EXPECT_TRUE(inkIn(screen(), {25, 49, 23, 24}).width > 0) << "the character went to the next line";
}

TEST_F(MessageWindowTest, NewPageErasesTheTextDownToBelowTheLastLine) {
  draw("あいう");
  window().newLine();
  draw("えお");
  screen().tintRect(300, 78, 1, 1, 0x00FF00, 255);  // last row the page erases
  screen().tintRect(300, 79, 1, 1, 0x00FF00, 255);  // first row it keeps
  // The second line starts at 49 and the next would start at 73. The erase goes 6 rows further, to
  // 79, which from the panel's top at 15 makes a height of 64.
  window().newPage();

  EXPECT_EQ(cursor(), (Point{25, 25}));
  EXPECT_TRUE(inkIn(screen(), {15, 15, 610, 64}).isEmpty());
  EXPECT_EQ(colourAt(screen(), 300, 79), 0x00FF00u);
  EXPECT_EQ(headless_.window().presented().back().area, (Rect{15, 15, 610, 64}));
}

TEST_F(MessageWindowTest, HideRestoresThePictureAndRedrawPageBringsThePageBack) {
  // These calls record the page's text and redrawPage draws it: two characters on the first line
  // and one on the second.
  window().appendPageText(cp932("あい"));
  window().pageControl(PageText::kNewLineCode);
  window().appendPageText(cp932("う"));
  window().redrawPage();
  const Rect ink = inkIn(screen(), wholeScreen);
  EXPECT_EQ(cursor(), (Point{25 + 23, 49}));

  EXPECT_TRUE(window().hide());
  EXPECT_FALSE(window().isShown());
  EXPECT_EQ(colourAt(screen(), 15, 15), kPicture);
  EXPECT_TRUE(inkIn(screen(), wholeScreen).isEmpty());
  EXPECT_FALSE(window().hide()) << "already hidden";

  // newPage puts the cursor back at the origin but keeps the recorded text, so the redraw lands on
  // the same pixels. TextScene brings a hidden page back with the same two calls.
  window().newPage();
  window().redrawPage();
  EXPECT_EQ(inkIn(screen(), wholeScreen), ink);
  EXPECT_EQ(cursor(), (Point{25 + 23, 49}));
}

TEST_F(MessageWindowTest, AfterInvalidateThePanelIsCapturedFromTheNewPicture) {
  draw("あ");
  window().invalidate();
  EXPECT_FALSE(window().isShown());
  testing::fill(screen(), 0xFFFFFF);  // a new picture replaces the screen
  window().newPage();
  draw("い");
  EXPECT_EQ(colourAt(screen(), 15, 15), 0x7F7F7Fu);
  EXPECT_EQ(colourAt(screen(), 14, 14), 0xFFFFFFu);
  // White coming back shows that the panel saved the new picture; a stale capture would put the
  // old grey here.
  window().hide();
  EXPECT_EQ(colourAt(screen(), 15, 15), 0xFFFFFFu);
}

TEST_F(MessageWindowTest, TextBelowTheBottomLimitIsNotDrawn) {
  for (int line = 0; line < 20; ++line) window().newLine();
  // 25 + 480 = 505 lies past the limit of 455; the last line whose cell fits whole starts at 433.
  ASSERT_EQ(cursor().y, 25 + 20 * 24);
  draw("あ");
  EXPECT_TRUE(inkIn(screen(), panelArea).isEmpty());
}

TEST_F(MessageWindowTest, DrawsWithTheGamesAntiAliasingSettings) {
  game_->changeSettings([](Settings& s) { s.antialias = true; });
  game_->changeSettings([](Settings& s) { s.antialiasMethod = AntialiasMethod::SystemGlyphs; });
  draw("あ");
  // SystemGlyphs reaches the renderer as method 1 and Oversampling as 0. Both are read after a
  // draw, and the second round shows that a later change is picked up too.
  EXPECT_EQ(renderer().antiAlias, 1);
  EXPECT_EQ(renderer().antiAliasMethod, 1);
  game_->changeSettings([](Settings& s) { s.antialias = false; });
  game_->changeSettings([](Settings& s) { s.antialiasMethod = AntialiasMethod::Oversampling; });
  draw("い");
  EXPECT_EQ(renderer().antiAlias, 0);
  EXPECT_EQ(renderer().antiAliasMethod, 0);
}

TEST_F(MessageWindowTest, TheBacklogTakesTheHiddenPanelAndGivesItBack) {
  draw("あい");
  window().useRenderer(MessageWindow::RendererChoice::Backlog);
  EXPECT_EQ(&renderer(), &window().backlogRenderer());
  EXPECT_FALSE(window().isShown());
  EXPECT_EQ(colourAt(screen(), 15, 15), kPicture);
  EXPECT_EQ(cursor(), (Point{25, 25}));

  window().useRenderer(MessageWindow::RendererChoice::Main);
  EXPECT_EQ(&renderer(), &window().mainRenderer());
  EXPECT_TRUE(window().isShown());
  EXPECT_EQ(cursor(), (Point{25 + 2 * 23, 25})) << "the main renderer keeps its place";
  const auto& presented = headless_.window().presented();
  ASSERT_GE(presented.size(), 2u);
  // Coming back presents the panel and then the bar, as when text first puts the panel up, so the
  // last two entries are the ones to compare.
  EXPECT_EQ(presented[presented.size() - 2].area, window().panel());
  EXPECT_EQ(presented.back().area, barStrip);
}

TEST_F(MessageWindowTest, TypesAPageAPersonCanRead) {
  game_->changeSettings([](Settings& s) { s.antialiasMethod = AntialiasMethod::Oversampling; });
  // One tinted row at a time makes a vertical gradient. Over rows 0 to 479 red runs from 40 to 199
  // and blue from 200 to 81, so no channel leaves its byte.
  for (int y = 0; y < 480; ++y) screen().tintRect(0, y, 640, 1, makeColour(40 + y / 3, 90, 200 - y / 4), 255);
  window().invalidate();
  draw(
      "　春の夜の夢のように、その物語は静かに始まった。「ここはどこ？」と少女は尋ねた。"
      "窓の外では、桜の花びらが風に舞っている。");
  window().newLine();
  draw("　彼は答えなかった。ただ黙って、古い手紙を差し出した。");
  testing::saveScreenPng(screen(), "message_window_page");
}

// A page typed, wrapped, run past the bottom limit, erased and hidden:
// the cursor after each step and every presented area.
std::vector<Rect> typeAPageAndHideIt(MessageWindow& window, HeadlessWindow& shown) {
  // Drops earlier presents, so that two runs can be compared entry by entry.
  shown.clearPresented();
  std::vector<Rect> steps;
  const auto step = [&] {
    const TextRenderer& renderer = window.activeRenderer();
    // A cursor is kept as a rectangle of no size, so that cursors and presented areas fit in one
    // list.
    steps.push_back({renderer.cursorX, renderer.cursorY, 0, 0});
  };
  // Of these 27 characters 25 fill the first line and two wrap, which leaves the cursor at (71,
  // 49).
  window.drawText(cp932("一二三四五六七八九十一二三四五六七八九十一二三四五六七"));
  step();
  for (int line = 0; line < 20; ++line) window.newLine();
  window.drawText(cp932("下"));
  step();
  window.newPage();
  step();
  window.drawText(cp932("あ"));
  window.hide();
  step();
  for (const HeadlessWindow::Presented& present : shown.presented()) steps.push_back(present.area);
  return steps;
}

TEST_F(MessageWindowTest, WithoutPixelsDrawsNothingYetMovesAndPresentsAsWhenDrawing) {
  const std::vector<Rect> drawn = typeAPageAndHideIt(window(), headless_.window());

  game_->setDrawsPixels(false);
  // The second run has to begin from the same state as the first, hence the init and the fresh
  // grey.
  window().init();
  testing::fill(screen(), kPicture);
  EXPECT_EQ(typeAPageAndHideIt(window(), headless_.window()), drawn);
  window().drawText(cp932("あ"));
  // The panel's first pixel, a spot in the first character's cell, the panel's last pixel and a
  // spot in the bar must all stay bare.
  for (const auto& [x, y] : {std::pair{15, 15}, {30, 35}, {624, 454}, {20, 465}})
    EXPECT_EQ(colourAt(screen(), x, y), kPicture) << x << "," << y;
}

}  // namespace
}  // namespace vex
