#pragma once

// The tools open a Qt window when run without arguments; Qt aborts the
// program when it finds no display.  Asking first lets a tool say why and
// point to its command line instead.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace vex {

// Why no window can open here, or nullopt when one can: a platform named in
// QT_QPA_PLATFORM is trusted, as is a Wayland display; an X display must
// accept a connection.
std::optional<std::string> missingDisplayReason();

// When there is no display: tells `err` that `program`'s window needs one and
// how to use its command line (`usage`), and returns true.
bool reportMissingDisplay(std::string_view program, std::string_view usage, std::ostream& err);

}  // namespace vex
