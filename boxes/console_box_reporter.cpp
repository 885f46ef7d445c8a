/*
 * Prints each box as UTF-8 text, picks the stream by kind and flushes it at once.
 */
#include "boxes/console_box_reporter.h"

#include "common/sjis.h"

namespace vex {

void ConsoleBoxReporter::show(std::string_view title, std::string_view text, BoxKind kind) {
  std::ostream& out = kind == BoxKind::Success ? success_ : failure_;
  out << cp932ToUtf8Lossy(title) << '\n' << cp932ToUtf8Lossy(text) << '\n';
  out.flush();
}

}  // namespace vex
