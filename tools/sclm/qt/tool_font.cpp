/*
 * Builds the dialog font from a list of families that Qt tries in order.
 */
#include "tools/sclm/qt/tool_font.h"

#include <QStringList>

namespace vex::sclm {

QFont toolFont() {
  QFont font;
  font.setFamilies({"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Sans Serif"});
  font.setPointSize(9);
  return font;
}

}  // namespace vex::sclm
