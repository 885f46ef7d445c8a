#pragma once

// The dialog "コマンド設定": one edit box per command word and one for the
// quote character.  "決定" takes every box's text, "キャンセル" nothing.

#include "compiler/convert/command_keywords.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace vex::sclm {

class CommandSettingsDialog : public QDialog {
 public:
  CommandSettingsDialog(const CommandKeywords& keywords, QWidget* parent);

  // The keywords as they stand after "決定"; unchanged otherwise.
  const CommandKeywords& keywords() const { return keywords_; }

  QLineEdit* edit(Command command) const { return edits_[static_cast<std::size_t>(command)]; }
  QPushButton* applyButton() const { return applyButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }

 private:
  void apply();

  CommandKeywords keywords_;
  std::array<QLineEdit*, kCommandCount> edits_{};
  QPushButton* applyButton_;
  QPushButton* cancelButton_;
};

}  // namespace vex::sclm
