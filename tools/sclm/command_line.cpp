/*
 * Turns the arguments into a CommandLine and runs it through the same ToolWindowModel that stands
 * behind the window. parse() collects options and names first and settles the mode at the end, so
 * their order on the command line does not matter. Names are converted from UTF-8 to Shift-JIS on
 * the way in, while problems are reported in UTF-8. runCommandLine() expects a Build or Saved
 * result; the other modes are for the caller to handle.
 */
#include "tools/sclm/command_line.h"

#include "common/sjis.h"
#include "tools/sclm/compiled_script_command.h"
#include "tools/sclm/tool_window_model.h"

namespace vex::sclm {
namespace {

// Starts from a fresh CommandLine, so nothing parsed before the error reaches the caller.
CommandLine invalid(std::string problem) {
  CommandLine commandLine;
  commandLine.mode = CommandLine::Mode::Invalid;
  commandLine.problem = std::move(problem);
  return commandLine;
}

// A shell completes "a.txt" to "./a.txt"; the list names files of the current
// folder by their plain names, which is also what the directory records.
std::string_view withoutCurrentFolderPrefix(std::string_view name) {
  // Repeats for names like "././a.txt", which becomes "a.txt"; "../a.txt" does not start with "./"
  // and stays as it is.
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
  // Help counts only as the sole argument. In `--help a.txt` it reaches the loop below and is
  // refused as an unknown option.
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    commandLine.mode = Mode::Help;
    return commandLine;
  }
  bool saved = false;
  bool outputGiven = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" is too short to be an option and is taken as a source name. After "--" every
    // argument is a name, so a source may be called "-x.txt".
    if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      if (argument == "--") {
        optionsEnded = true;
      } else if (argument == "--saved") {
        saved = true;
      } else if (argument == "-o" || argument == "--encoding") {
        if (i + 1 == arguments.size()) {
          return invalid(std::string(argument) + " needs a value");
        }
        // Takes the next argument whatever it looks like: `-o --saved` names the output "--saved".
        // The check above guarantees that there is one. A repeated option overrides the earlier
        // value.
        const std::string problem = commandLine.setOption(argument, arguments[++i]);
        if (!problem.empty()) {
          return invalid(problem);
        }
        // Remembered apart, because outputName has a default and cannot tell whether -o was given.
        outputGiven = outputGiven || argument == "-o";
      } else {
        return invalid("unknown option " + std::string(argument));
      }
      continue;
    }
    const std::string_view name = withoutCurrentFolderPrefix(argument);
    auto sjisName = utf8ToCp932(name);
    if (!sjisName) {
      return invalid(std::string(name) + " has no Shift-JIS form");
    }
    commandLine.sourceNames.push_back(std::move(*sjisName));
  }
  if (saved) {
    // --encoding may still accompany --saved; only a name or a list would contradict the saved
    // ones.
    if (outputGiven || !commandLine.sourceNames.empty()) {
      return invalid("--saved takes its list and output name from razoDize.dat");
    }
    commandLine.mode = Mode::Saved;
    return commandLine;
  }
  // Reached when there were only options, as in `--encoding sjis`, or a bare "--".
  if (commandLine.sourceNames.empty()) {
    return invalid("no source file given");
  }
  commandLine.mode = Mode::Build;
  return commandLine;
}

// Everything other than --encoding is handled as -o, so the caller must let only these two
// through. A field is assigned only once its value has proved usable.
std::string CommandLine::setOption(std::string_view option, std::string_view value) {
  if (option == "--encoding") {
    const auto parsed = parseSourceEncoding(value);
    if (!parsed) {
      return "unknown encoding " + std::string(value) + " (sjis, utf-8 or auto)";
    }
    encoding = *parsed;
    return {};
  }
  if (value.empty()) {
    return "-o needs a name";
  }
  // Also yields nothing for a name with characters outside the code page, which could not be
  // recorded in Shift-JIS.
  auto sjisName = utf8ToCp932(value);
  if (!sjisName) {
    return std::string(value) + " has no Shift-JIS form";
  }
  outputName = std::move(*sjisName);
  return {};
}

std::string usageText(ToolVariant variant) {
  const std::string name = programName(variant);
  std::string usage = "usage: " + name +
                      " [--encoding sjis|utf-8|auto] [-o NAME] SOURCE...\n"
                      "       " +
                      name +
                      " [--encoding sjis|utf-8|auto] --saved\n"
                      "       " +
                      name +
                      " --help\n"
                      "\n"
                      "Converts the scenario sources in the current folder to .obj files and links\n"
                      "them, in the order given, into NAME.asm (NAME defaults to script).\n"
                      "--saved converts and links the list and output name kept in razoDize.dat.\n"
                      "Sources are Shift-JIS or UTF-8, with CR LF or LF line ends; --encoding says\n"
                      "which, where auto (the default) guesses for each file.\n";
  if (variant == ToolVariant::Sclm2) {
    usage += "The command words are read from sclm2cmd.dat when it exists.\n";
  } else {
    usage += "The language is fixed: !NAME: loads a script, *LABEL: sets a label, @LABEL: jumps.\n";
  }
  usage += "Without arguments the tool window opens.\n";
  // The modes for compiled scripts are listed only for sclm2, since main() does not look for them
  // in razodize.
  if (variant == ToolVariant::Sclm2) usage += "\n" + compiledScriptUsage();
  return usage;
}

int runCommandLine(ToolVariant variant, const CommandLine& commandLine, const GamePath& folder, BoxReporter& reporter) {
  ToolWindowModel model(variant, folder, reporter);
  // Set ahead of the branch, so the chosen encoding applies to a saved list as well as to named
  // sources.
  model.setSourceEncoding(commandLine.encoding);
  if (commandLine.mode == CommandLine::Mode::Saved) {
    // The saved list and output name are used here, so those in commandLine are left aside;
    // parse() has already refused a command that gives both.
    model.open();
  } else {
    model.loadKeywords();
    model.setOutputName(commandLine.outputName);
    for (const std::string& name : commandLine.sourceNames) {
      // Appended in the order given, because that is the order in which the scripts are linked.
      model.fileList().append(name);
    }
  }
  return model.convert() ? 0 : 1;
}

}  // namespace vex::sclm
