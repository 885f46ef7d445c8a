#pragma once

// A choice on the screen, waiting for the player to pick one of its items.
// The choice scene offers it so that a player without a window (the
// headless runner) can read the captions and answer as a click on a row
// would.

#include <cstddef>
#include <string_view>

namespace vex {

class ChoicePrompt {
 public:
  // A choice shows at most this many items.
  static constexpr std::size_t kMaxItems = 12;

  virtual ~ChoicePrompt() = default;

  // The items shown, 0 to kMaxItems.
  virtual std::size_t choiceCount() const = 0;
  // The caption of an item (0-based, below choiceCount), Shift-JIS.
  virtual std::string_view choiceCaption(std::size_t item) const = 0;
  // Chooses an item (0-based, below choiceCount) as a click on its row does.
  virtual void choose(std::size_t item) = 0;
};

}  // namespace vex
