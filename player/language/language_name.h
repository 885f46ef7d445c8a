#pragma once

// What a language calls itself: "Français" for "fr", "简体中文" style names
// from the Unicode locale data (through ICU), so that a reader finds their
// own language in a list whatever language the list is shown in.

#include <string>
#include <string_view>

namespace vex {

// The language's own name (UTF-8) for a gettext code ("fr", "zh_CN",
// "sr@latin"); the code itself when the locale data does not know it.
std::string languageEndonym(std::string_view code);

}  // namespace vex
