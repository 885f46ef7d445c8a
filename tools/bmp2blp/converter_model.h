#pragma once

// The converter dialog without a screen: the list of BMP files of the
// working folder and the commands that search, edit and convert it. Every
// message goes through BoxReporter.

#include "boxes/box_reporter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex::bmp2blp {

class ConverterModel {
 public:
  ConverterModel(std::filesystem::path folder, BoxReporter& boxes);

  // File names as listed, relative to the folder (or as they were added).
  const std::vector<std::filesystem::path>& names() const { return names_; }
  void add(const std::filesystem::path& name) { names_.push_back(name); }

  // Empties the list and fills it with the folder's "*.bmp" files in
  // listing order; says so when there are none.
  void search();
  // Removes the selected name; with nothing selected says so.
  void remove(std::optional<std::size_t> selected);
  // Move the selected name one place; the name's new position.
  std::optional<std::size_t> moveUp(std::optional<std::size_t> selected);
  std::optional<std::size_t> moveDown(std::optional<std::size_t> selected);
  // Converts the listed files from the top, stopping at the first failure.
  // True when every file was converted.
  bool convert();

 private:
  bool isSelection(std::optional<std::size_t> selected) const { return selected && *selected < names_.size(); }
  void fail(std::string_view text);

  std::filesystem::path folder_;
  BoxReporter& boxes_;
  std::vector<std::filesystem::path> names_;
};

}  // namespace vex::bmp2blp
