#pragma once

// Puts the messages on the desktop's clipboard as they are shown: what the
// player reads before clicking on, one message a line, the newest last.

#include "player/platform/message_output.h"

#include <string>
#include <string_view>

namespace vex {

class SdlClipboardOutput final : public MessageOutput {
 public:
  void messageShown(std::string_view text) override;
  void playerMovedOn() override { startAfresh_ = true; }

 private:
  std::string text_;
  bool startAfresh_ = true;
};

}  // namespace vex
