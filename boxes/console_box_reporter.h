#pragma once

// Boxes as terminal output: the title on one line, the text on the lines
// after it, in UTF-8.  Failure boxes go to one stream (standard error),
// the success box to the other (standard output).

#include "boxes/box_reporter.h"

#include <ostream>

namespace vex {

class ConsoleBoxReporter : public BoxReporter {
 public:
  ConsoleBoxReporter(std::ostream& success, std::ostream& failure) : success_(success), failure_(failure) {}

  void show(std::string_view title, std::string_view text, BoxKind kind) override;

 private:
  std::ostream& success_;
  std::ostream& failure_;
};

}  // namespace vex
