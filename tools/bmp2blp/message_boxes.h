#pragma once

// Where the converter's message boxes go: a real box over the dialog, lines
// on the terminal, or a test's record. Title and text are CP932 bytes.

#include <string_view>

namespace vex::bmp2blp {

enum class BoxKind {
  Failure,  // a problem; the command stopped
  Success,  // the conversion of every listed file finished
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows one box with an OK button and returns when it is dismissed.
  virtual void show(std::string_view title, std::string_view text, BoxKind kind) = 0;
};

}  // namespace vex::bmp2blp
