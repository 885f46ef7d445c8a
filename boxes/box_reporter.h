#pragma once

// Where a tool's message boxes go: a real box over its window, lines on the
// terminal, or a test's record.  Title and text are CP932 bytes.

#include <string_view>

namespace vex {

enum class BoxKind {
  Failure,  // a problem; the operation stopped
  Success,  // the box that reports a finished run
};

class BoxReporter {
 public:
  virtual ~BoxReporter() = default;
  // Shows one box with an OK button and returns when it is dismissed.
  virtual void show(std::string_view title, std::string_view text, BoxKind kind) = 0;
};

}  // namespace vex
