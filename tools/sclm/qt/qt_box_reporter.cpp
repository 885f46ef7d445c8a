/*
 * Shows a modal box and returns once the user has closed it; each kind but Success gets the
 * warning icon.
 */
#include "tools/sclm/qt/qt_box_reporter.h"

#include "tools/sclm/qt/qt_sjis.h"

#include <QMessageBox>

namespace vex::sclm {

void QtBoxReporter::show(std::string_view title, std::string_view text, BoxKind kind) {
  const QMessageBox::Icon icon = kind == BoxKind::Success ? QMessageBox::Information : QMessageBox::Warning;
  QMessageBox box(icon, fromSjis(title), fromSjis(text), QMessageBox::Ok, owner_);
  box.exec();
}

}  // namespace vex::sclm
