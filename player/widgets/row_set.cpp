/*
 * Keeps the rows' hovered flags and the screen in step. Pointer and keyboard operations all end in
 * changeHovered, which skips a row whose flag already has the wanted value, and otherwise sets the
 * flag, draws the row and records its rectangle. The keyboard path first finds its target with
 * findSelectable. Only the first count_ entries of the array are in use, and rows() limits the
 * searches to them.
 */
#include "player/widgets/row_set.h"

#include <algorithm>

namespace vex {

void RowSet::Changes::add(const Rect& area) {
  if (count_ < kMaxRows) areas_[std::size_t(count_++)] = area;
}

Row* RowSet::add(const Rect& area, std::int32_t command, bool enabled) {
  if (count_ == kMaxRows) return nullptr;
  Row& row = rows_[std::size_t(count_++)];
  // The row may have been used before, so pictures and flags are cleared before the new values go
  // in.
  row.reset();
  row.area = area;
  row.enabled = enabled;
  row.command = command;
  return &row;
}

void RowSet::clear() {
  for (Row& row : rows()) row.reset();
  count_ = 0;
}

// std:: rather than std::ranges:: algorithms here: libc++ 13 (the web build's) has not all of the latter.
std::optional<int> RowSet::hovered() const {
  // More than one row can be hovered: with edges included, rows covering y 0 to 10 and 10 to 20
  // both hold y 10. The lowest index wins.
  const auto found = std::find_if(rows().begin(), rows().end(), [](const Row& row) { return row.hovered; });
  if (found == rows().end()) return std::nullopt;
  return int(found - rows().begin());
}

std::optional<int> RowSet::chosen() const {
  const auto found =
      std::find_if(rows().begin(), rows().end(), [](const Row& row) { return row.hovered && row.enabled; });
  if (found == rows().end()) return std::nullopt;
  return int(found - rows().begin());
}

void RowSet::drawAll(PixelBuffer& screen) const {
  for (const Row& row : rows()) row.draw(screen);
}

RowSet::Changes RowSet::eraseAll(PixelBuffer& screen) {
  Changes changes;
  for (Row& row : rows()) {
    // The flag is cleared directly, because changeHovered would draw the row's normal or disabled
    // picture instead of its background.
    row.hovered = false;
    changes.add(row.erase(screen));
  }
  return changes;
}

RowSet::Changes RowSet::pointerMoved(std::int32_t x, std::int32_t y, PixelBuffer& screen) {
  Changes changes;
  for (int index = 0; index < count_; ++index) {
    const Row& row = rows_[std::size_t(index)];
    // A blank row's area is empty but can still contain its own corner when edges are included, so
    // blankness is tested first.
    changeHovered(index, !row.isBlank() && row.contains(x, y, edges_), screen, changes);
  }
  return changes;
}

RowSet::Changes RowSet::setHovered(int index, bool on, PixelBuffer& screen) {
  Changes changes;
  // An index outside the set changes nothing and gives an empty list.
  if (index >= 0 && index < count_) changeHovered(index, on, screen, changes);
  return changes;
}

RowSet::Changes RowSet::clearHovered(PixelBuffer& screen) {
  Changes changes;
  for (int index = 0; index < count_; ++index) changeHovered(index, false, screen, changes);
  return changes;
}

RowSet::Changes RowSet::select(int step, PixelBuffer& screen) {
  Changes changes;
  const int selectable = selectableCount();
  if (selectable == 0) return changes;
  const std::optional<int> current = hovered();
  if (!current) {
    // From just outside the end the search starts at: row 0 forwards, the
    // last row backwards.
    const int outside = step > 0 ? -1 : count_;
    if (const std::optional<int> first = findSelectable(outside, step, count_)) {
      changeHovered(*first, true, screen, changes);
    }
    return changes;
  }
  // The hovered row may itself be disabled here; it then stays hovered, and the one selectable row
  // is not reached.
  if (selectable == 1) return changes;
  // The old row is cleared before the search, so its rectangle comes first in the list.
  changeHovered(*current, false, screen, changes);
  // Looking at count_ - 1 rows visits every other row once and stops before coming back to the
  // current one.
  if (const std::optional<int> next = findSelectable(*current, step, count_ - 1)) {
    changeHovered(*next, true, screen, changes);
  }
  return changes;
}

std::optional<int> RowSet::findSelectable(int from, int step, int limit) const {
  for (int distance = 1; distance <= limit; ++distance) {
    // The remainder of a negative number is negative in C++, hence the added count_. From row 0
    // backwards in a set of 3: -1 % 3 is -1, plus 3 is 2, so the search goes on at row 2.
    const int index = ((from + step * distance) % count_ + count_) % count_;
    if (rows_[std::size_t(index)].isSelectable()) return index;
  }
  return std::nullopt;
}

int RowSet::selectableCount() const {
  return int(std::count_if(rows().begin(), rows().end(), [](const Row& row) { return row.isSelectable(); }));
}

void RowSet::changeHovered(int index, bool on, PixelBuffer& screen, Changes& changes) {
  Row& row = rows_[std::size_t(index)];
  if (row.hovered == on) return;
  // The flag is set before drawing because draw picks the picture by it.
  row.hovered = on;
  changes.add(row.draw(screen));
}

}  // namespace vex
