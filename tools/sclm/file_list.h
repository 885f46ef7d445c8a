#pragma once

// The tool window's list of source names in link order, with its selection
// and its current item (the one the arrow buttons move).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

class FileList {
 public:
  explicit FileList(bool multipleSelection) : multipleSelection_(multipleSelection) {}

  bool multipleSelection() const { return multipleSelection_; }
  bool empty() const { return names_.empty(); }
  std::size_t size() const { return names_.size(); }
  const std::vector<std::string>& names() const { return names_; }
  bool isSelected(std::size_t index) const { return selected_[index]; }
  bool anySelected() const;
  std::optional<std::size_t> current() const { return current_; }

  void clear();
  void append(std::string_view name);
  // An index past the end means no current item.
  void setCurrent(std::optional<std::size_t> index);
  // Without multiple selection, selecting an item makes it the current and
  // only selected one.
  void setSelected(std::size_t index, bool selected);

  enum class Direction { Up, Down };
  // Moves the current item one place, keeping it at either end; it stays the
  // current item and is selected.  False if there is no current item.
  bool moveCurrent(Direction direction);
  // Removes every selected item.  No item is current afterwards.
  void removeSelected();
  // Removes the current item.  False if there is none.
  bool removeCurrent();

 private:
  void remove(std::size_t index);

  bool multipleSelection_;
  std::vector<std::string> names_;
  std::vector<bool> selected_;
  std::optional<std::size_t> current_;
};

}  // namespace vex::sclm
