#pragma once

// Full-width characters where a script wants ASCII: an input method left on
// types "：" for ":", "　" for " " and "ｗａｉｔ" for "wait", which the
// compiler takes for other characters.  Texts are Shift-JIS.

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// `text` with every full-width space, colon, comma, semicolon, underscore,
// digit and Latin letter replaced by its ASCII form; the rest kept.
std::string foldFullWidth(std::string_view text);

// What full-width characters `text` holds, for a message (UTF-8): "a
// full-width colon (：)", "full-width letters" and so on, joined with
// "and"; nullopt when it holds none that foldFullWidth replaces.
std::optional<std::string> describeFullWidth(std::string_view text);

}  // namespace vex
