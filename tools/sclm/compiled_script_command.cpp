/*
 * Reads and runs the sclm2 command lines that start from a compiled game: turning it back into
 * sources, listing its texts as a gettext template, or writing a translated copy. parse turns the
 * arguments into a command, and a wrong command line becomes one of mode Invalid that carries its
 * problem. runCompiledScriptCommand answers that with the usage and gives the others to Run, which
 * loads the game and branches by mode. Results go to one stream and problems to the other. The two
 * modes that write files make their checks on the input before they write anything.
 */
#include "tools/sclm/compiled_script_command.h"

#include "common/binary_io.h"
#include "common/game_path.h"
#include "common/sjis.h"
#include "compiler/decompile/game_decompiler.h"
#include "translation/game_translation.h"
#include "compiler/decompile/linked_game.h"
#include "compiler/decompile/source_folder_writer.h"
#include "translation/gettext_po_reader.h"
#include "translation/text_template.h"
#include "tools/sclm/tool_window_model.h"
#include "compiler/decompile/translatable_text.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace vex::sclm {
namespace {

using Mode = CompiledScriptCommand::Mode;
namespace fs = std::filesystem;

// Far beyond any game; a compiled script's offsets reach 4 GiB.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 32;

struct ModeOption {
  std::string_view option;
  Mode mode;
};
constexpr std::array kModeOptions{
    ModeOption{"--decompile", Mode::Decompile},
    ModeOption{"--extract-text", Mode::ExtractText},
    ModeOption{"--translate", Mode::Translate},
};

std::optional<Mode> modeOf(std::string_view argument) {
  for (const ModeOption& option : kModeOptions) {
    if (option.option == argument) return option.mode;
  }
  return std::nullopt;
}

// Starts from a fresh command, whose mode is already Invalid, so nothing read before the mistake
// is carried along.
CompiledScriptCommand invalid(std::string problem) {
  CompiledScriptCommand command;
  command.problem = std::move(problem);
  return command;
}

// Whether -o OUT names a file of its own, not a folder: OUT.asm must not be
// a hidden file such as en/.asm.
bool namesAFile(const fs::path& output) {
  // filename() is empty for a path that ends in a slash: en/ is refused, en/game passes.
  const fs::path name = output.filename();
  return !name.empty() && name != "." && name != "..";
}

// Whether writing `output` would replace `input`: the same file, or a name
// that differs from it only in ASCII letter case in the same folder, which
// the player takes for the same file.
bool isSameFileAnyCase(const fs::path& output, const fs::path& input) {
  std::error_code error;
  // On a first run the output does not exist yet. With the error argument that gives false instead
  // of an exception, and the comparison by name below decides.
  if (fs::equivalent(output, input, error)) return true;
  const auto folderOf = [](const fs::path& path) {
    std::error_code ignored;
    // weakly_canonical accepts folders that are yet to be made. A bare name counts as lying in the
    // current folder, so ./Game.asm and game.asm have the same folder and, but for case, the same
    // name.
    return fs::weakly_canonical(path.has_parent_path() ? path.parent_path() : fs::path("."), ignored);
  };
  return folderOf(output) == folderOf(input) &&
         equalsIgnoringAsciiCase(output.filename().string(), input.filename().string());
}

// Why the options read do not make a command of the mode, or "".
std::string incomplete(const CompiledScriptCommand& command, bool outputGiven, bool encodingGiven) {
  // The two flags are needed because the command alone cannot tell: an explicit --encoding sjis
  // leaves the same value as the default.
  if (command.game.empty()) return "no compiled script given";
  if (command.mode == Mode::Translate && !outputGiven) return "--translate needs -o OUT";
  if (command.mode == Mode::Translate && !namesAFile(command.output)) {
    return "--translate -o " + command.output.string() + " names a folder; give the game a name, as in -o en/" +
           command.game.stem().string();
  }
  if (command.mode == Mode::ExtractText && outputGiven) return "--extract-text prints on standard output; it takes no -o";
  if (command.mode != Mode::Decompile && encodingGiven) return "--encoding belongs to --decompile";
  return {};
}

// A word the shell passes on unchanged, else the word in single quotes.
std::string shellWord(std::string_view word) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-+=,/@%";
  // An empty word needs quotes too, or the shell would drop it. Bytes outside ASCII are not in
  // kPlain, so Japanese names are quoted.
  if (!word.empty() && word.find_first_not_of(kPlain) == std::string_view::npos) return std::string(word);
  std::string quoted = "'";
  // Nothing can be escaped within single quotes, so a quote closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The compile command for the sources, run in their folder.
std::string compileCommand(const CompiledScriptCommand& command, const std::vector<DecompiledSource>& sources) {
  // -o takes the name without .asm, so data/script.asm gives -o script. The encoding is spelled
  // out because sclm2 would otherwise use its default, auto.
  std::string line = "sclm2 -o " + shellWord(command.game.stem().string()) + " --encoding " +
                     (command.encoding == SourceEncoding::Utf8 ? "utf-8" : "sjis");
  // A source whose name begins with a dash would be taken for an option; the -- before the names
  // prevents that.
  bool optionLike = false;
  for (const DecompiledSource& source : sources) optionLike = optionLike || source.name.starts_with('-');
  if (optionLike) line += " --";
  // Source names are CP932 in the game, while the command line is read as UTF-8.
  for (const DecompiledSource& source : sources) line += " " + shellWord(cp932ToUtf8Lossy(source.name));
  return line + "\n";
}

// "LINE" of a problem with the whole translation, "LINE:COLUMN" of one with a
// character of it; "" where the file's lines are not known.
std::string problemPlace(std::string_view poText, const EntryProblem& problem) {
  if (problem.poLine == 0) return "";
  if (problem.byte == std::string::npos) return std::to_string(problem.poLine);
  // A msgstr can run over several lines of the file, so the line printed is the one where the
  // character stands, not poLine.
  const PoPosition at = translationPosition(poText, problem.poLine, problem.byte);
  return std::to_string(at.line) + ":" + std::to_string(at.column);
}

// Carries out one command. It keeps references, so the command and both streams must outlive it.
class Run {
 public:
  Run(const CompiledScriptCommand& command, std::ostream& out, std::ostream& err)
      : command_(command), out_(out), err_(err) {}

  int operator()() {
    const auto bytes = readWholeFile(command_.game, kMaxFileSize);
    if (!bytes) return fail("cannot read " + command_.game.string());
    // The result holds either a problem or the game. The game used below is a reference into it,
    // so it has to stay in scope until the mode has finished.
    auto read = readLinkedGame(*bytes);
    if (const auto* problem = std::get_if<std::string>(&read)) return fail(command_.game.string() + ": " + *problem);
    const LinkedGame& game = std::get<LinkedGame>(read);
    switch (command_.mode) {
      case Mode::Decompile:
        return decompile(game);
      case Mode::ExtractText:
        return extractText(game);
      case Mode::Translate:
        return translate(game);
      case Mode::Invalid:
        break;
    }
    // For mode Invalid, which runCompiledScriptCommand answers before it makes a Run.
    return kUsageErrorStatus;
  }

 private:
  int decompile(const LinkedGame& game) {
    const DecompiledGame decompiled = decompileGame(game, command_.encoding);
    if (!decompiled.problem.empty()) return fail(command_.game.string() + ": " + decompiled.problem);
    // Sources compiled beside another keywords file would read other words.
    if (FolderEntries(command_.output).contains(kKeywordsFileName)) {
      return fail((command_.output / kKeywordsFileName).string() + " already exists; decompile into a new folder");
    }
    const std::vector<std::uint8_t> keywords = decompiled.keywords.fileBytes();
    std::vector<SourceFile> files;
    // A keywords file is written only when the game's words differ from the default ones.
    if (decompiled.keywords != CommandKeywords{}) files.push_back({std::string(kKeywordsFileName), keywords});
    for (const DecompiledSource& source : decompiled.sources) {
      // sclm2 would read that source as its keywords file.
      if (equalsIgnoringAsciiCase(source.name, kKeywordsFileName)) {
        return fail(command_.game.string() + ": a script is named " + cp932ToUtf8Lossy(source.name) +
                    ", as the keywords file that sclm2 reads beside the sources; it cannot be decompiled");
      }
      files.push_back({source.name, source.text});
    }
    // The sources are collected first and written in one call, so a script name refused in the
    // loop leaves the folder untouched.
    if (const std::string problem = writeSourceFolder(command_.output, files); !problem.empty()) return fail(problem);
    // Printed only once the sources are written, so a failed run prints no command.
    out_ << compileCommand(command_, decompiled.sources);
    return 0;
  }

  int extractText(const LinkedGame& game) {
    auto found = findTranslatableTexts(game);
    if (const auto* problem = std::get_if<std::string>(&found)) return fail(command_.game.string() + ": " + *problem);
    // en/game.asm gives the folder en, a bare game.asm the current one.
    const fs::path folder = command_.game.has_parent_path() ? command_.game.parent_path() : fs::path(".");
    out_ << textTemplate(game, std::get<std::vector<TranslatableText>>(found), GamePath(folder),
                         command_.game.filename().string());
    return 0;
  }

  int translate(const LinkedGame& game) {
    const std::string poName = command_.poFile.string();
    auto read = readGettextPo(command_.poFile);
    if (const auto* error = std::get_if<PoError>(&read)) {
      if (error->text.empty()) return fail("cannot read " + poName);
      return fail(poName + (error->line ? ":" + std::to_string(error->line) : "") + ": " + error->text);
    }
    const PoContents& po = std::get<PoContents>(read);
    const auto& entries = po.entries;
    if (entries.empty()) return fail(poName + ": no entries; the game would stay untranslated");
    fs::path output = command_.output;
    // Appended rather than set as the extension, so -o en/game.v2 becomes en/game.v2.asm and keeps
    // its .v2.
    output += ".asm";
    if (isSameFileAnyCase(output, command_.game)) {
      return fail(output.string() + " is " + command_.game.string() + " itself; write the translation elsewhere");
    }
    const GameTranslation translation = translateGame(game, entries);
    if (!translation.problem.empty()) return fail(command_.game.string() + ": " + translation.problem);
    // All problems are listed before the run stops, so one run shows every entry to correct, and
    // no game is written.
    for (const EntryProblem& problem : translation.entryProblems) {
      const std::string place = problemPlace(po.text, problem);
      err_ << "sclm2: " << poName << (place.empty() ? "" : ":" + place) << ": " << problem.text << "\n";
    }
    if (!translation.entryProblems.empty()) return 1;
    const std::string counted = std::to_string(translation.unmatched) + " of its " + std::to_string(entries.size()) +
                                " entries name no string of " + command_.game.string();
    // With 120 entries, 120 unmatched stop the run, while 3 unmatched give only a warning and the
    // game is still written.
    if (!entries.empty() && translation.unmatched == entries.size()) {
      return fail(poName + ": " + counted + "; it was made for another game");
    }
    if (translation.unmatched > 0) {
      err_ << "sclm2: " << poName << ": " << counted << " (made for another build of the game?)\n";
    }
    std::error_code error;
    // create_directories also returns false when the folder already exists, so only the error code
    // tells a failure.
    if (output.has_parent_path() && !fs::create_directories(output.parent_path(), error) && error) {
      return fail("cannot make the folder " + output.parent_path().string() + ": " + error.message());
    }
    if (!writeFileAtomically(output, translation.file)) return fail("cannot write " + output.string());
    out_ << output.string() << ": " << translation.translated << " strings translated\n";
    return 0;
  }

  // Returns the status of a bad input, so that callers can report and leave in one statement.
  int fail(const std::string& problem) {
    err_ << "sclm2: " << problem << "\n";
    return 1;
  }

  const CompiledScriptCommand& command_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

std::optional<CompiledScriptCommand> CompiledScriptCommand::parse(std::span<const std::string_view> arguments) {
  const auto named = std::ranges::find_if(arguments, [](std::string_view argument) { return modeOf(argument).has_value(); });
  if (named == arguments.end() || std::ranges::find(arguments.begin(), named, std::string_view("--")) != named) return std::nullopt;

  CompiledScriptCommand command;
  bool outputGiven = false;
  bool encodingGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const auto mode = modeOf(argument);
    const bool takesValue = mode || argument == "-o" || argument == "--encoding";
    // This check lets the branches below read arguments[i + 1] without testing the range again.
    if (takesValue && i + 1 == arguments.size()) return invalid(std::string(argument) + " needs a value");
    if (mode) {
      // Invalid doubles as no mode yet, so naming the same mode twice is refused as well.
      if (command.mode != Mode::Invalid) return invalid("only one of --decompile, --extract-text and --translate");
      command.mode = *mode;
      // The value after --translate is the PO file, and the game follows as a plain argument;
      // after the other two modes the value is the game itself. So --translate en.po -o en/game
      // game.asm sets poFile, output and game in that order.
      std::filesystem::path& value = *mode == Mode::Translate ? command.poFile : command.game;
      value = std::string(arguments[++i]);
    } else if (argument == "-o") {
      if (outputGiven) return invalid("-o given twice");
      if (arguments[i + 1].empty()) return invalid("-o needs a name");
      outputGiven = true;
      command.output = std::string(arguments[++i]);
    } else if (argument == "--encoding") {
      const auto encoding = parseSourceEncoding(arguments[++i]);
      if (!encoding || *encoding == SourceEncoding::Auto) {
        return invalid("unknown encoding " + std::string(arguments[i]) + " (sjis or utf-8)");
      }
      encodingGiven = true;
      // The index has already moved on to the value, which is why the message above quotes
      // arguments[i].
      command.encoding = *encoding;
    } else if (argument.size() > 1 && argument.front() == '-') {
      // A lone dash does not come here and counts as a plain argument.
      return invalid("unknown option " + std::string(argument));
    } else if (command.mode == Mode::Translate && command.game.empty()) {
      // Accepted only once --translate has been read, and only for the first plain argument:
      // game.asm --translate en.po is refused as unexpected.
      command.game = std::string(argument);
    } else {
      return invalid("unexpected argument " + std::string(argument));
    }
  }
  const std::string problem = incomplete(command, outputGiven, encodingGiven);
  if (!problem.empty()) return invalid(problem);
  // Filled in last, as the other modes have no default output.
  if (command.mode == Mode::Decompile && !outputGiven) command.output = ".";
  return command;
}

std::string compiledScriptUsage() {
  return "usage: sclm2 --decompile GAME.asm [-o DIR] [--encoding sjis|utf-8]\n"
         "       sclm2 --extract-text GAME.asm\n"
         "       sclm2 --translate FILE.po -o OUT GAME.asm\n"
         "\n"
         "--decompile writes one source per script of GAME.asm into DIR (default: the\n"
         "current folder), Shift-JIS (or UTF-8) with CR LF line ends, and prints the\n"
         "command that compiles them, run in DIR, back to the same bytes.\n"
         "--extract-text prints a gettext template (POT) of every message, choice\n"
         "caption and window title.\n"
         "--translate writes OUT.asm with the strings translated in FILE.po.\n";
}

int runCompiledScriptCommand(const CompiledScriptCommand& command, std::ostream& out, std::ostream& err) {
  if (command.mode == Mode::Invalid) {
    err << "sclm2: " << command.problem << "\n\n" << compiledScriptUsage();
    return kUsageErrorStatus;
  }
  return Run(command, out, err)();
}

}  // namespace vex::sclm
