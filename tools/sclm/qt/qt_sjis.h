#pragma once

// Shift-JIS texts of the tool in and out of Qt's widgets.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace vex::sclm {

// A byte without a Unicode form shows as '?'.
QString fromSjis(std::string_view cp932);
// nullopt when the text holds a character CP932 does not have.
std::optional<std::string> toSjis(const QString& text);

}  // namespace vex::sclm
