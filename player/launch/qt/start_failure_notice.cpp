/*
 * Tells the user why the player did not start, on standard error and, when no terminal shows that,
 * in a message box.
 */
#include "player/launch/qt/start_failure_notice.h"

#include "tools/display/display_check.h"

#include <QApplication>
#include <QMessageBox>

#include <unistd.h>

#include <cstdio>

namespace vex {

void reportStartFailure(const std::string& message) {
  std::fprintf(stderr, "vex091: %s\n", message.c_str());
  // Without a display QApplication would end the process itself.
  if (isatty(STDERR_FILENO) || missingDisplayReason()) return;
  int argc = 1;
  char name[] = "vex091";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8("VEX-091 Player"), QString::fromStdString(message));
  box.exec();
}

}  // namespace vex
