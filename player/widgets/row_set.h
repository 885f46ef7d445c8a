#pragma once

// The rows of one menu or box, in order: pointer hit tests, keyboard
// movement over the selectable rows, and drawing. The pointer and the
// keyboard share the rows' hovered flags: the pointer over a row hovers it,
// off it clears it, and the arrow keys start from whichever row is hovered.
//
// Every operation that changes the screen draws only the rows that changed
// and returns their rectangles, which the caller presents.

#include "player/widgets/row.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vex {

class RowSet {
 public:
  static constexpr int kMaxRows = 12;

  // The rectangles an operation drew, in the order it drew them.
  class Changes {
   public:
    void add(const Rect& area);
    const Rect* begin() const { return areas_.data(); }
    const Rect* end() const { return areas_.data() + count_; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }

   private:
    std::array<Rect, kMaxRows> areas_{};
    int count_ = 0;
  };

  explicit RowSet(RowEdges edges) : edges_(edges) {}

  // Appends a row at `area` (an empty area makes a blank row), not hovered
  // and without pictures yet; nullptr when the set is full.
  Row* add(const Rect& area, std::int32_t command, bool enabled);
  // Resets every row; the set is empty again.
  void clear();

  int count() const { return count_; }
  Row& row(int index) { return rows_[std::size_t(index)]; }
  const Row& row(int index) const { return rows_[std::size_t(index)]; }
  std::span<Row> rows() { return {rows_.data(), std::size_t(count_)}; }
  std::span<const Row> rows() const { return {rows_.data(), std::size_t(count_)}; }

  // The first hovered row, enabled or not.
  std::optional<int> hovered() const;
  // The first row that is hovered and enabled: the one a click chooses.
  std::optional<int> chosen() const;

  void drawAll(PixelBuffer& screen) const;
  // Puts every row's background back and clears every hovered flag.
  Changes eraseAll(PixelBuffer& screen);

  // Hovers the rows under the pointer and clears the others.
  Changes pointerMoved(std::int32_t x, std::int32_t y, PixelBuffer& screen);
  Changes setHovered(int index, bool on, PixelBuffer& screen);
  Changes clearHovered(PixelBuffer& screen);

  // With nothing hovered, selects the last (selectPrevious) or the first
  // (selectNext) selectable row. Otherwise moves from the hovered row to the
  // previous or next selectable one, wrapping around the ends and passing
  // disabled and blank rows; with a single selectable row it does nothing.
  Changes selectPrevious(PixelBuffer& screen) { return select(-1, screen); }
  Changes selectNext(PixelBuffer& screen) { return select(1, screen); }

 private:
  Changes select(int step, PixelBuffer& screen);
  // The first selectable row after `from` in steps of `step`, wrapping,
  // looking at no more than `limit` rows.
  std::optional<int> findSelectable(int from, int step, int limit) const;
  int selectableCount() const;
  void changeHovered(int index, bool on, PixelBuffer& screen, Changes& changes);

  std::array<Row, kMaxRows> rows_;
  int count_ = 0;
  RowEdges edges_;
};

}  // namespace vex
