/*
 * Prints a box's title and text to the stream chosen by its kind and flushes at once.
 */
#include "tools/sclm/console_box_reporter.h"

#include "tools/sclm/lossy_utf8.h"

namespace vex::sclm {

void ConsoleBoxReporter::show(std::string_view title, std::string_view text, BoxKind kind) {
  std::ostream& out = kind == BoxKind::Success ? success_ : failure_;
  out << lossyUtf8(title) << '\n' << lossyUtf8(text) << '\n';
  out.flush();
}

}  // namespace vex::sclm
