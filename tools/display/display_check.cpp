/*
 * Decides from environment variables whether a window can open, and tries a real X connection only
 * when they name neither a Qt platform nor a Wayland display.
 */
#include "tools/display/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace vex {
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty string counts as unset.
  return value && *value;
}

bool xDisplayAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  // xcb_connect returns an object even when it fails, and that object must still be released.
  xcb_disconnect(connection);
  return answers;
}

}  // namespace

std::optional<std::string> missingDisplayReason() {
  if (isSet("QT_QPA_PLATFORM") || isSet("WAYLAND_DISPLAY")) return std::nullopt;
  if (!isSet("DISPLAY")) return "DISPLAY is not set";
  if (!xDisplayAnswers()) return std::string("the X display ") + std::getenv("DISPLAY") + " does not answer";
  return std::nullopt;
}

bool reportMissingDisplay(std::string_view program, std::string_view usage, std::ostream& err) {
  const auto reason = missingDisplayReason();
  if (!reason) return false;
  err << program << ": the tool window needs a display, and there is none (" << *reason << ").\n"
      << "Without a display, use the command line:\n\n"
      << usage;
  return true;
}

}  // namespace vex
