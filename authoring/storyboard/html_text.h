#pragma once

// Texts for the storyboard's HTML.

#include <string>
#include <string_view>

namespace vex {

// A UTF-8 text with &, <, > and " written as entities.
std::string escapeHtml(std::string_view utf8);
// A Shift-JIS text of the game, as UTF-8 and escaped.
std::string shiftJisHtml(std::string_view shiftJis);

}  // namespace vex
