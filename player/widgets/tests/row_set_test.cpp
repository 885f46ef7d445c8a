/*
 * Runs RowSet and Row on a small in-memory screen and checks the flags, the returned rectangles
 * and the pixels. Most tests describe their rows as a string of letters, which build turns into
 * rows with one flat colour per picture slot. Reading a single pixel with shown then tells which
 * picture was put there last, or that the row was never drawn. The last test makes its pictures by
 * capturing and painting instead.
 */
#include "player/widgets/row_set.h"

#include "common/sjis.h"
#include "player/graphics/text/text_renderer.h"
#include "player/testing/screen_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vex {
namespace {

using testing::colourAt;

// The five colours all differ, so a pixel identifies its source; kScreen means that nothing was
// drawn there.
constexpr std::uint32_t kScreen = 0x101010;
constexpr std::uint32_t kNormal = 0x404040;
constexpr std::uint32_t kHighlighted = 0xFFFFFF;
constexpr std::uint32_t kBackground = 0x202020;
constexpr std::uint32_t kDisabled = 0x0000E0;

// A failed ASSERT_TRUE returns from this helper only; the calling test is marked as failed but
// goes on.
void paint(Surface& image, const Rect& area, std::uint32_t colour) {
  ASSERT_TRUE(image.create(area.width, area.height, 24));
  testing::fill(image, colour);
}

// GoogleTest makes a new fixture for each test, so each starts with a screen filled with kScreen.
class RowSetTest : public ::testing::Test {
 protected:
  RowSetTest() {
    screen_.create(100, 200, 24);
    testing::fill(screen_, kScreen);
  }

  // One row per letter, 20 pixels apart: '_' a blank row, 'x' a disabled
  // row, any other letter an enabled row. Each state has its own colour.
  void build(RowSet& rows, std::string_view pattern) {
    for (char kind : pattern) {
      // The count before the row is added is its index, so the rows start at y 0, 20, 40 and so
      // on. A blank row takes up a step too, which keeps index and position in line.
      const std::int32_t y = 20 * rows.count();
      const Rect area = kind == '_' ? Rect{} : Rect{10, y, 30, 10};
      // The command is the row's index as well.
      Row* row = rows.add(area, rows.count(), kind != 'x' && kind != '_');
      ASSERT_NE(row, nullptr);
      if (row->isBlank()) continue;
      paint(row->image(RowImage::Normal), area, kNormal);
      paint(row->image(RowImage::Highlighted), area, kHighlighted);
      paint(row->image(RowImage::Background), area, kBackground);
      paint(row->image(RowImage::Disabled), area, kDisabled);
    }
  }

  // Reads one pixel in from the top left corner, which is enough because the pictures are flat. It
  // is meant for rows that have a size.
  std::uint32_t shown(const RowSet& rows, int index) const {
    const Rect& area = rows.row(index).area;
    return colourAt(screen_, area.x + 1, area.y + 1);
  }

  static std::vector<Rect> listed(const RowSet::Changes& changes) { return {changes.begin(), changes.end()}; }

  Surface screen_;
};

TEST_F(RowSetTest, APointerOnTheBorderIsOnTheRowOnlyWhereEdgesAreIncluded) {
  struct Case {
    std::int32_t x, y;
    bool included, excluded;
  };
  // The row covers x 10 to 40 and y 20 to 30, borders included.
  const std::vector<Case> cases{
      {11, 21, true, true},  {39, 29, true, true},   {10, 25, true, false},  {40, 25, true, false},
      {25, 20, true, false}, {25, 30, true, false},  {10, 20, true, false},  {40, 30, true, false},
      {9, 25, false, false}, {41, 25, false, false}, {25, 19, false, false}, {25, 31, false, false},
  };
  for (const RowEdges edges : {RowEdges::Included, RowEdges::Excluded}) {
    // A new set for each edge rule, as the rule is fixed when the set is constructed.
    RowSet rows(edges);
    rows.add({}, 0, false);  // a blank row at the origin is never under the pointer
    // The pointer leads into the set's own array, so it stays good while rows lives and is not
    // cleared.
    Row* row = rows.add({10, 20, 30, 10}, 1, true);
    for (const Case& c : cases) {
      rows.pointerMoved(c.x, c.y, screen_);
      EXPECT_EQ(row->hovered, edges == RowEdges::Included ? c.included : c.excluded)
          << "at " << c.x << ", " << c.y << (edges == RowEdges::Included ? " edges included" : " edges excluded");
    }
    // The blank row's rectangle is all zeros, so (0, 0) is the one point its borders would hold
    // with edges included.
    rows.pointerMoved(0, 0, screen_);
    EXPECT_FALSE(rows.hovered());
  }
}

TEST_F(RowSetTest, ThePointerRedrawsOnlyTheRowsWhoseHoverChanged) {
  RowSet rows(RowEdges::Included);
  // The rows cover y 0 to 10, 20 to 30, 40 to 50 and 60 to 70, so y 25 is on row 1, 45 on row 2
  // and 65 on row 3.
  build(rows, "AAxA");
  EXPECT_EQ(listed(rows.pointerMoved(15, 25, screen_)), (std::vector<Rect>{rows.row(1).area}));
  EXPECT_EQ(shown(rows, 1), kHighlighted);
  EXPECT_EQ(shown(rows, 0), kScreen) << "an unchanged row is not drawn";
  EXPECT_TRUE(rows.pointerMoved(30, 28, screen_).empty()) << "still on the same row";

  // The rectangles come in index order: row 1 is left and row 2 entered in one pass over the set.
  EXPECT_EQ(listed(rows.pointerMoved(15, 45, screen_)), (std::vector<Rect>{rows.row(1).area, rows.row(2).area}));
  EXPECT_EQ(shown(rows, 1), kNormal);
  EXPECT_EQ(shown(rows, 2), kDisabled) << "a hovered disabled row shows its disabled picture";
  EXPECT_EQ(rows.hovered(), 2);
  EXPECT_FALSE(rows.chosen()) << "a disabled row cannot be chosen";

  rows.pointerMoved(15, 65, screen_);
  EXPECT_EQ(rows.chosen(), 3);
  // This point is right of every row and below the last one, so only the row that was hovered
  // changes.
  EXPECT_EQ(listed(rows.pointerMoved(90, 190, screen_)), (std::vector<Rect>{rows.row(3).area}));
  EXPECT_EQ(shown(rows, 3), kNormal);
  EXPECT_FALSE(rows.hovered());
}

TEST_F(RowSetTest, TheKeysMoveOverSelectableRowsWrappingAroundTheEnds) {
  struct Case {
    const char* pattern;
    int start;         // hovered before the keys; -1 none
    const char* keys;  // '<' previous, '>' next
    int expected;      // -1 none
  };
  // In "AxA" from 0, a forward key passes disabled row 1 and lands on 2; from 2 it wraps to 0. In
  // "AA" with nothing hovered, three backward keys go to 1, 0 and 1. In "xA" only one row is
  // selectable, so the key returns before it clears the hover on row 0.
  const std::vector<Case> cases{
      {"_AAAAAAA", -1, "<", 7},  // a menu whose first row is blank
      {"_AAAAAAA", -1, ">", 1}, {"_AAAAAAA", 7, ">", 1}, {"_AAAAAAA", 1, "<", 7},
      {"AxA", 0, ">", 2},       {"AxA", 2, ">", 0},      {"AxA", 0, "<", 2},
      {"A_xA_", -1, ">", 0},    {"A_xA_", -1, "<", 3},   {"A_xA_", 3, ">", 0},
      {"AxA", 1, ">", 2},  // from a disabled row the pointer hovers
      {"AxA", 1, "<", 0},       {"xxAxx", -1, ">", 2},   {"xxAxx", -1, "<", 2},
      {"xxAxx", 2, ">>", 2},  // a single selectable row stays
      {"xA", 0, ">", 0},      // and nothing moves off a hovered disabled row
      {"xx_", -1, "<>", -1},    {"AA", -1, "<", 1},      {"AA", -1, ">", 0},
      {"AA", 0, ">", 1},        {"AA", 1, ">", 0},       {"AA", 0, "<", 1},
      {"AA", -1, "<<<", 1},
  };
  for (const Case& c : cases) {
    RowSet rows(RowEdges::Included);
    build(rows, c.pattern);
    // setHovered can hover a disabled row, as the pointer does; the keys alone could not reach
    // that start.
    if (c.start >= 0) rows.setHovered(c.start, true, screen_);
    for (const char* key = c.keys; *key; ++key) *key == '<' ? rows.selectPrevious(screen_) : rows.selectNext(screen_);
    // hovered() reports just the first flag, so the flags are counted as well, to catch a row left
    // hovered behind the move.
    const int hoveredRows = int(std::ranges::count_if(rows.rows(), &Row::hovered));
    const std::string name = std::string(c.pattern) + " from " + std::to_string(c.start) + " " + c.keys;
    EXPECT_EQ(rows.hovered().value_or(-1), c.expected) << name;
    EXPECT_EQ(hoveredRows, c.expected < 0 ? 0 : 1) << name;
  }
}

TEST_F(RowSetTest, AKeyRedrawsTheRowItLeavesThenTheRowItSelects) {
  RowSet rows(RowEdges::Excluded);
  build(rows, "AxA");
  // Nothing is hovered yet, so the search starts past the end and takes row 2, and no other row
  // needs redrawing.
  EXPECT_EQ(listed(rows.selectPrevious(screen_)), (std::vector<Rect>{rows.row(2).area}));
  EXPECT_EQ(shown(rows, 2), kHighlighted);
  // One step forward from row 2 wraps to row 0. The row that is left comes first in the list,
  // although its index is higher.
  EXPECT_EQ(listed(rows.selectNext(screen_)), (std::vector<Rect>{rows.row(2).area, rows.row(0).area}));
  EXPECT_EQ(shown(rows, 2), kNormal);
  EXPECT_EQ(shown(rows, 0), kHighlighted);
  // The disabled row was passed over without being drawn.
  EXPECT_EQ(shown(rows, 1), kScreen);
  EXPECT_EQ(rows.chosen(), 0);
}

TEST_F(RowSetTest, ErasingPutsEveryBackgroundBackAndClearsTheHover) {
  RowSet rows(RowEdges::Included);
  // The blank row in the middle takes drawAll and eraseAll over a row that has no pictures.
  build(rows, "A_A");
  rows.drawAll(screen_);
  rows.selectNext(screen_);
  EXPECT_EQ(shown(rows, 0), kHighlighted);
  EXPECT_EQ(shown(rows, 2), kNormal);
  rows.eraseAll(screen_);
  EXPECT_EQ(shown(rows, 0), kBackground);
  EXPECT_EQ(shown(rows, 2), kBackground);
  EXPECT_FALSE(rows.hovered());

  rows.clear();
  EXPECT_EQ(rows.count(), 0);
  // Blank rows take up places like any others, so twelve of them fill the set; this also shows
  // that clear gave all its places back.
  for (int index = 0; index < RowSet::kMaxRows; ++index) ASSERT_NE(rows.add({}, index, false), nullptr);
  EXPECT_EQ(rows.add({0, 0, 5, 5}, 12, true), nullptr) << "twelve rows at most";
}

TEST_F(RowSetTest, PicturesAreMadeFromTheScreenUnderTheRow) {
  testing::fill(screen_, kBackground);
  // One marked pixel at (12, 21). The row starts at (10, 20), so it has to turn up at (2, 1) in
  // the captured picture, which proves the offset.
  screen_.tintRect(12, 21, 1, 1, kDisabled, 255);
  RowSet rows(RowEdges::Included);
  // The set is empty, so add cannot return null here.
  Row& row = *rows.add({10, 20, 30, 24}, 0, true);
  row.capture(RowImage::Background, screen_);
  EXPECT_EQ(colourAt(row.image(RowImage::Background), 2, 1), kDisabled);

  TextRenderer font;
  font.textColour = 0xFFFFFF;
  row.paintLabel(RowImage::Normal, RowImage::Background, font, Cp932Text("あ").view(), 0x00E0E0);
  // Moved 6 pixels to the right so that the second label does not hide all of the first, whose
  // colour is looked for below.
  row.paintLabel(RowImage::Highlighted, RowImage::Normal, font, Cp932Text("あ").view(), 0x0000E0, {6, 0});
  EXPECT_EQ(font.textColour, 0xFFFFFFu) << "the font keeps its colour";
  // Counts exact matches only, so glyph pixels blended with the background are left out.
  auto count = [](const Surface& image, std::uint32_t colour) {
    int found = 0;
    for (std::int32_t y = 0; y < image.height(); ++y) {
      for (std::int32_t x = 0; x < image.width(); ++x) found += colourAt(image, x, y) == colour;
    }
    return found;
  };
  EXPECT_GT(count(row.image(RowImage::Normal), 0x00E0E0), 0);
  EXPECT_EQ(colourAt(row.image(RowImage::Normal), 2, 1), kDisabled) << "drawn over the captured picture";
  EXPECT_GT(count(row.image(RowImage::Highlighted), 0x00E0E0), 0) << "the label it was painted over";
  // Painting into Normal worked on a copy, so the captured background holds no label pixels.
  EXPECT_EQ(count(row.image(RowImage::Background), 0x00E0E0), 0) << "the source stays as it was";

  row.copyImage(RowImage::Disabled, RowImage::Normal);
  EXPECT_EQ(count(row.image(RowImage::Disabled), 0x00E0E0), count(row.image(RowImage::Normal), 0x00E0E0));
}

}  // namespace
}  // namespace vex
