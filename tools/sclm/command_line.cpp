#include "tools/sclm/command_line.h"

#include "common/sjis.h"
#include "tools/sclm/tool_window_model.h"

namespace vex::sclm {
namespace {

CommandLine invalid(std::string problem) {
  CommandLine commandLine;
  commandLine.mode = CommandLine::Mode::Invalid;
  commandLine.problem = std::move(problem);
  return commandLine;
}

// A shell completes "a.txt" to "./a.txt"; the list names files of the current
// folder by their plain names, which is also what the directory records.
std::string_view withoutCurrentFolderPrefix(std::string_view name) {
  while (name.starts_with("./")) {
    name.remove_prefix(2);
  }
  return name;
}

}  // namespace

CommandLine CommandLine::parse(std::span<const std::string_view> arguments) {
  CommandLine commandLine;
  if (arguments.empty()) {
    return commandLine;
  }
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    commandLine.mode = Mode::Help;
    return commandLine;
  }
  if (arguments.size() == 1 && arguments[0] == "--saved") {
    commandLine.mode = Mode::Saved;
    return commandLine;
  }
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isOutputOption = !optionsEnded && argument == "-o";
    if (isOutputOption && i + 1 == arguments.size()) {
      return invalid("-o needs a name");
    }
    if (!optionsEnded && !isOutputOption && argument.size() > 1 && argument.front() == '-') {
      return invalid("unknown option " + std::string(argument));
    }
    const std::string_view name = isOutputOption ? arguments[++i] : withoutCurrentFolderPrefix(argument);
    auto sjisName = utf8ToCp932(name);
    if (!sjisName) {
      return invalid(std::string(name) + " has no Shift-JIS form");
    }
    if (isOutputOption) {
      commandLine.outputName = std::move(*sjisName);
    } else {
      commandLine.sourceNames.push_back(std::move(*sjisName));
    }
  }
  if (commandLine.sourceNames.empty()) {
    return invalid("no source file given");
  }
  commandLine.mode = Mode::Build;
  return commandLine;
}

std::string usageText(ToolVariant variant) {
  const std::string name = variant == ToolVariant::Sclm2 ? "sclm2" : "razodize";
  std::string usage = "usage: " + name +
                      " [-o NAME] SOURCE...\n"
                      "       " +
                      name +
                      " --saved\n"
                      "       " +
                      name +
                      " --help\n"
                      "\n"
                      "Converts the Shift-JIS scenario sources in the current folder to .obj files\n"
                      "and links them, in the order given, into NAME.asm (NAME defaults to script).\n"
                      "--saved converts and links the list and output name kept in razoDize.dat.\n";
  if (variant == ToolVariant::Sclm2) {
    usage += "The command words are read from sclm2cmd.dat when it exists.\n";
  } else {
    usage += "The language is fixed: !NAME: loads a script, *LABEL: sets a label, @LABEL: jumps.\n";
  }
  usage += "Without arguments the tool window opens.\n";
  return usage;
}

int runCommandLine(ToolVariant variant, const CommandLine& commandLine, const GamePath& folder, BoxReporter& reporter) {
  ToolWindowModel model(variant, folder, reporter);
  if (commandLine.mode == CommandLine::Mode::Saved) {
    model.open();
  } else {
    model.loadKeywords();
    model.setOutputName(commandLine.outputName);
    for (const std::string& name : commandLine.sourceNames) {
      model.fileList().append(name);
    }
  }
  return model.convert() ? 0 : 1;
}

}  // namespace vex::sclm
