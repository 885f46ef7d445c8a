/*
 * Builds the application, reporter, opened model and dialog in the order they depend on each
 * other, then runs the dialog until it closes.
 */
#include "tools/sclm/qt/tool_application.h"

#include "boxes/qt/qt_box_reporter.h"
#include "tools/sclm/qt/tool_dialog.h"

#include <QApplication>

namespace vex::sclm {

int runToolApplication(ToolVariant variant, int& argc, char** argv) {
  QApplication application(argc, argv);
  QtBoxReporter reporter;
  ToolWindowModel model(variant, GamePath("."), reporter);
  model.open();
  ToolDialog dialog(model);
  reporter.setOwner(&dialog);
  dialog.exec();
  return 0;
}

}  // namespace vex::sclm
