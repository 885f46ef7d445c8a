#pragma once

// The reading aids a run has switched on, as one message output: each call
// goes to every one of them in the order they were added.

#include "player/platform/message_output.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vex {

class MessageOutputs final : public MessageOutput {
 public:
  void add(std::unique_ptr<MessageOutput> output) { outputs_.push_back(std::move(output)); }
  bool empty() const { return outputs_.empty(); }

  void messageShown(std::string_view text) override {
    for (const auto& output : outputs_) output->messageShown(text);
  }
  void playerMovedOn() override {
    for (const auto& output : outputs_) output->playerMovedOn();
  }

 private:
  std::vector<std::unique_ptr<MessageOutput>> outputs_;
};

}  // namespace vex
