// sclm2 or razodize, as chosen by VEX_SCLM_VARIANT when built: the tool
// window without arguments, else the command line; sclm2 also reads
// compiled scripts back (--decompile, --extract-text, --translate).

#include "boxes/console_box_reporter.h"
#include "tools/display/display_check.h"
#include "tools/sclm/command_line.h"
#include "tools/sclm/compiled_script_command.h"
#include "tools/sclm/qt/tool_application.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr vex::sclm::ToolVariant kVariant = vex::sclm::ToolVariant::VEX_SCLM_VARIANT;

}  // namespace

int main(int argc, char** argv) {
  using vex::sclm::CommandLine;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // Decompiling and the gettext modes are sclm2's: they write sclm2 sources.
  if (kVariant == vex::sclm::ToolVariant::Sclm2) {
    if (const auto command = vex::sclm::CompiledScriptCommand::parse(arguments)) {
      return vex::sclm::runCompiledScriptCommand(*command, std::cout, std::cerr);
    }
  }
  const CommandLine commandLine = CommandLine::parse(arguments);
  switch (commandLine.mode) {
    case CommandLine::Mode::Window:
      if (vex::reportMissingDisplay(vex::sclm::programName(kVariant), vex::sclm::usageText(kVariant), std::cerr))
        return 2;
      return vex::sclm::runToolApplication(kVariant, argc, argv);
    case CommandLine::Mode::Help:
      std::cout << vex::sclm::usageText(kVariant);
      return 0;
    case CommandLine::Mode::Invalid:
      std::cerr << vex::sclm::programName(kVariant) << ": " << commandLine.problem << "\n\n"
                << vex::sclm::usageText(kVariant);
      return 2;
    case CommandLine::Mode::Build:
    case CommandLine::Mode::Saved:
      break;
  }
  vex::ConsoleBoxReporter reporter(std::cout, std::cerr);
  return vex::sclm::runCommandLine(kVariant, commandLine, vex::GamePath("."), reporter);
}
