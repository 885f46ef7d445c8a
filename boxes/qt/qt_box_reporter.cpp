/*
 * Shows each box as a Qt message box, with its text converted from CP932.
 */
#include "boxes/qt/qt_box_reporter.h"

#include "common/sjis.h"

#include <QMessageBox>
#include <QString>

namespace vex {

void QtBoxReporter::show(std::string_view title, std::string_view text, BoxKind kind) {
  const QMessageBox::Icon icon = kind == BoxKind::Success ? QMessageBox::Information : QMessageBox::Warning;
  QMessageBox box(icon, QString::fromStdString(cp932ToUtf8Lossy(title)), QString::fromStdString(cp932ToUtf8Lossy(text)),
                  QMessageBox::Ok, owner_);
  // Runs its own event loop, so show returns only after the box is dismissed.
  box.exec();
}

}  // namespace vex
