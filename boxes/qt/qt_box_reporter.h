#pragma once

// Boxes as modal message boxes with an OK button over the tool's window.

#include "boxes/box_reporter.h"

class QWidget;

namespace vex {

class QtBoxReporter : public BoxReporter {
 public:
  explicit QtBoxReporter(QWidget* owner = nullptr) : owner_(owner) {}

  void setOwner(QWidget* owner) { owner_ = owner; }
  void show(std::string_view title, std::string_view text, BoxKind kind) override;

 private:
  QWidget* owner_;
};

}  // namespace vex
