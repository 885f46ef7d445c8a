/*
 * Both directions go through UTF-8, which the CP932 converters use as their Unicode side.
 */
#include "tools/sclm/qt/qt_sjis.h"

#include "common/sjis.h"

namespace vex::sclm {

QString fromSjis(std::string_view cp932) { return QString::fromStdString(cp932ToUtf8Lossy(cp932)); }

std::optional<std::string> toSjis(const QString& text) { return utf8ToCp932(text.toStdString()); }

}  // namespace vex::sclm
