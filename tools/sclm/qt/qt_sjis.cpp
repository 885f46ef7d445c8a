#include "tools/sclm/qt/qt_sjis.h"

#include "common/sjis.h"
#include "tools/sclm/lossy_utf8.h"

namespace vex::sclm {

QString fromSjis(std::string_view cp932) { return QString::fromStdString(lossyUtf8(cp932)); }

std::optional<std::string> toSjis(const QString& text) { return utf8ToCp932(text.toStdString()); }

}  // namespace vex::sclm
