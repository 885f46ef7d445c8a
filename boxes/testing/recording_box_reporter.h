#pragma once

// The tests' box reporter: keeps every box, converted to UTF-8 for readable
// failure output, next to its CP932 bytes.

#include "boxes/box_reporter.h"

#include <string>
#include <vector>

namespace vex::sclm {

struct RecordedBox {
  std::string title;  // CP932
  std::string text;   // CP932
  BoxKind kind;
};

class RecordingBoxReporter : public BoxReporter {
 public:
  void show(std::string_view title, std::string_view text, BoxKind kind) override {
    boxes.push_back({std::string(title), std::string(text), kind});
  }

  std::vector<RecordedBox> boxes;
};

}  // namespace vex::sclm
