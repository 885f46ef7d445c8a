// bmp2blp: converts 24-bit BMP files into the player's BLP pictures, in a
// dialog or from the command line.

#include "tools/bmp2blp/command_line.h"
#include "tools/bmp2blp/qt/converter_dialog.h"
#include "boxes/console_box_reporter.h"
#include "boxes/qt/qt_box_reporter.h"
#include "tools/display/display_check.h"

#include <QApplication>

#include <filesystem>
#include <iostream>

namespace {

// The order of the locals matters: Qt needs the QApplication before any widget, and destruction
// runs backwards, so the dialog goes before the model and the reporter, and the application goes
// last.
int runDialog(int argc, char** argv) {
  QApplication application(argc, argv);
  vex::QtBoxReporter boxes;
  vex::bmp2blp::ConverterModel model(std::filesystem::current_path(), boxes);
  vex::bmp2blp::ConverterDialog dialog(model);
  // The model needs the reporter before the dialog exists, so the owner is set afterwards, but
  // before exec can lead to a box.
  boxes.setOwner(&dialog);
  dialog.exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using vex::bmp2blp::CommandLine;
  const CommandLine commandLine = vex::bmp2blp::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (commandLine.mode) {
    case CommandLine::Mode::Dialog:
      // Checked before runDialog creates the QApplication, since Qt ends the process itself when
      // it cannot start on a display.
      if (vex::reportMissingDisplay("bmp2blp", vex::bmp2blp::usageText(), std::cerr)) return 2;
      return runDialog(argc, argv);
    case CommandLine::Mode::Help:
      std::cout << vex::bmp2blp::usageText();
      return 0;
    case CommandLine::Mode::Wrong:
      // Usage that was asked for goes to standard output with status 0, a wrong command line to
      // standard error with status 2.
      std::cerr << "bmp2blp: " << commandLine.problem << "\n\n" << vex::bmp2blp::usageText();
      return 2;
    case CommandLine::Mode::All:
    case CommandLine::Mode::Files:
      break;
  }
  // Both conversion modes arrive here without creating a QApplication, so they work without a
  // display.
  vex::ConsoleBoxReporter boxes(std::cout, std::cerr);
  return vex::bmp2blp::runConversion(commandLine, std::filesystem::current_path(), boxes);
}
