#pragma once

#include <string_view>

namespace vex {

// Told about every message box the game shows, also the ones that answer
// themselves because confirmation messages are off.  Texts are Shift-JIS.
class MessageBoxObserver {
 public:
  virtual ~MessageBoxObserver() = default;
  virtual void messageBoxShown(std::string_view title, std::string_view text) = 0;
};

}  // namespace vex
