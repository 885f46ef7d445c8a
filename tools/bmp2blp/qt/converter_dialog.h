#pragma once

#include "tools/bmp2blp/converter_model.h"

#include <QDialog>

#include <optional>

class QListWidget;
class QPushButton;

namespace vex::bmp2blp {

// The converter's one dialog "bitmap→bitlap(ZORirODO)": the list of files to
// convert and the Search, Convert, Delete, ↑, ↓ and Exit buttons, laid out
// in dialog units of its font. Each button runs the model's command and
// shows the list again.
class ConverterDialog : public QDialog {
 public:
  explicit ConverterDialog(ConverterModel& model, QWidget* parent = nullptr);

 private:
  QPushButton* addButton(const char* text, const char* objectName, int x, int y);
  void place(QWidget* widget, int x, int y, int width, int height);
  std::optional<std::size_t> selection() const;
  void showNames(std::optional<std::size_t> selected);

  ConverterModel& model_;
  QListWidget* list_ = nullptr;
  int baseX_ = 0;
  int baseY_ = 0;
};

}  // namespace vex::bmp2blp
