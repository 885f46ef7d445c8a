#pragma once

// A message output for tests: keeps every call, in order, as a line of
// text: the message itself, or kMovedOn when the player clicked on.

#include "player/platform/message_output.h"

#include <string>
#include <string_view>
#include <vector>

namespace vex {

class RecordedMessageOutput final : public MessageOutput {
 public:
  static constexpr std::string_view kMovedOn = "<moved on>";

  void messageShown(std::string_view text) override { calls.emplace_back(text); }
  void playerMovedOn() override { calls.emplace_back(kMovedOn); }

  std::vector<std::string> calls;
};

}  // namespace vex
