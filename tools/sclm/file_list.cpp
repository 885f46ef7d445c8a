/*
 * Keeps names and selection flags in two parallel vectors, so an insertion, swap or removal must
 * be made in both. The current item is an index into them and is reset after removals, which shift
 * the items behind.
 */
#include "tools/sclm/file_list.h"

#include <algorithm>
#include <utility>

namespace vex::sclm {

bool FileList::anySelected() const { return std::find(selected_.begin(), selected_.end(), true) != selected_.end(); }

void FileList::clear() {
  names_.clear();
  selected_.clear();
  current_.reset();
}

void FileList::append(std::string_view name) {
  names_.emplace_back(name);
  selected_.push_back(false);
}

void FileList::setCurrent(std::optional<std::size_t> index) {
  current_ = index && *index < size() ? index : std::nullopt;
}

void FileList::setSelected(std::size_t index, bool selected) {
  if (index >= size()) {
    return;
  }
  if (!multipleSelection_ && selected) {
    std::fill(selected_.begin(), selected_.end(), false);
    current_ = index;
  }
  selected_[index] = selected;
}

bool FileList::moveCurrent(Direction direction) {
  if (!current_) {
    return false;
  }
  const std::size_t from = *current_;
  // At either end `to` stays equal to `from`: the swaps change nothing, but the item is still
  // selected.
  std::size_t to = from;
  if (direction == Direction::Up && from > 0) {
    to = from - 1;
  } else if (direction == Direction::Down && from + 1 < size()) {
    to = from + 1;
  }
  std::swap(names_[from], names_[to]);
  // vector<bool> hands out proxies for its bits, not references, so it needs its own swap.
  std::vector<bool>::swap(selected_[from], selected_[to]);
  current_ = to;
  setSelected(to, true);
  return true;
}

void FileList::removeSelected() {
  // Runs from the last index down, so an erase shifts only items already looked at.
  for (std::size_t i = size(); i-- > 0;) {
    if (selected_[i]) {
      remove(i);
    }
  }
  current_.reset();
}

bool FileList::removeCurrent() {
  if (!current_) {
    return false;
  }
  remove(*current_);
  current_.reset();
  return true;
}

void FileList::remove(std::size_t index) {
  names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(index));
  selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace vex::sclm
