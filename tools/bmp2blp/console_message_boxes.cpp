/*
 * Prints each box as two UTF-8 lines, with "?" for any part whose conversion gives nothing, and
 * flushes.
 */
#include "tools/bmp2blp/console_message_boxes.h"

#include "common/sjis.h"

namespace vex::bmp2blp {

void ConsoleMessageBoxes::show(std::string_view title, std::string_view text, BoxKind kind) {
  std::ostream& out = kind == BoxKind::Success ? success_ : failure_;
  out << cp932ToUtf8(title).value_or("?") << '\n' << cp932ToUtf8(text).value_or("?") << '\n';
  out.flush();
}

}  // namespace vex::bmp2blp
