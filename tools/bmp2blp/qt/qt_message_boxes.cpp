/*
 * Shows each box modally over the owner window without an icon, whatever its kind, and puts "?"
 * where the CP932 conversion gives nothing.
 */
#include "tools/bmp2blp/qt/qt_message_boxes.h"

#include "common/sjis.h"

#include <QMessageBox>
#include <QString>

namespace vex::bmp2blp {

namespace {

QString fromCp932(std::string_view text) { return QString::fromStdString(cp932ToUtf8(text).value_or("?")); }

}  // namespace

void QtMessageBoxes::show(std::string_view title, std::string_view text, BoxKind) {
  QMessageBox box(QMessageBox::NoIcon, fromCp932(title), fromCp932(text), QMessageBox::Ok, owner_);
  box.exec();
}

}  // namespace vex::bmp2blp
