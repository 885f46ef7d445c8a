#pragma once

// The answers vexrun gives the game's choices, from `--choose 2,1,3`: item
// numbers from 1, used in order; every choice past the list takes item 1.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vex {

// An item number from 1 to the most items a choice shows, written in
// decimal; nullopt for anything else.
std::optional<std::size_t> parseItemNumber(std::string_view text);

class ChoiceAnswers {
 public:
  // No list: every choice takes its first item.
  ChoiceAnswers() = default;
  // Item numbers separated by commas; nullopt when one cannot be read.
  static std::optional<ChoiceAnswers> parse(std::string_view list);

  // The item number for the next choice.
  std::size_t next();
  // Every number of the list has been given: each choice now takes item 1.
  bool usedUp() const { return used_ == numbers_.size(); }

 private:
  std::vector<std::size_t> numbers_;
  std::size_t used_ = 0;
};

}  // namespace vex
