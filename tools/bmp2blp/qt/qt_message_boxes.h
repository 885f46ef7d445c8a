#pragma once

#include "tools/bmp2blp/message_boxes.h"

class QWidget;

namespace vex::bmp2blp {

// Every box as a modal OK-only QMessageBox over the dialog.
class QtMessageBoxes : public MessageBoxes {
 public:
  void setOwner(QWidget* owner) { owner_ = owner; }
  void show(std::string_view title, std::string_view text, BoxKind kind) override;

 private:
  QWidget* owner_ = nullptr;
};

}  // namespace vex::bmp2blp
