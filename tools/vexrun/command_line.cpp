/*
 * Turns vexrun's arguments into a CommandLine, or into a message saying what is wrong with them.
 * parseCommandLine() goes through the words once from left to right, then settles what depends on
 * the whole line: which source word is really the game folder, and which options exclude each
 * other. scriptedPlayerFor() runs later on the finished options and is the step that reads the
 * input file. Errors travel as the string alternative of the returned variant, so callers must
 * test for it before taking the value.
 */
#include "tools/vexrun/command_line.h"

#include "player/message/choice_prompt.h"
#include "player/persist/language_file.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

namespace vex {
namespace {

// A whole number from 1, such as 200.
std::optional<unsigned long long> parseCount(std::string_view text) {
  unsigned long long count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The end check refuses trailing text: "200x" parses as 200 but stops before the x. A sign, an
  // empty text and a number too large for the type come back as errors from from_chars, and 0 is
  // refused here.
  if (error != std::errc() || end != text.data() + text.size() || count == 0) return std::nullopt;
  return count;
}

// --routes and --report play every route themselves, without input, and
// check nothing but what the storyboard shows.
std::variant<CommandLine, std::string> checkRouteOptions(CommandLine options) {
  // --report alone is enough to explore routes; it does not need --routes beside it.
  const bool explores = options.routes || options.reportFolder;
  // maxRoutes has a default, so its value cannot show whether the option was given; the separate
  // flag can.
  if (!explores && (options.json || options.maxRoutesGiven))
    return std::string("--json and --max-routes go with --routes or --report");
  // No answer has been taken yet at this point, so answers that are not used up mean that --choose
  // was given.
  const bool playsOneRoute = options.check || options.shotsFolder || options.inputFile ||
                             !options.choiceAnswers.usedUp() || options.writeState || options.maxPages;
  if (explores && playsOneRoute)
    return std::string(
        "--routes and --report take no --check, --shots, --input, --choose, --write-state or --max-pages");
  if (options.startPlace && (explores || options.check))
    return std::string("--start goes with playing one run, not with --check, --routes or --report");
  return options;
}

}  // namespace

// After --sources, the words that are no options are the files, and the
// last of them the game folder when it is a folder.
std::optional<std::string> takeGameFolderFromSources(CommandLine& options, bool folderGiven) {
  if (options.sources.empty()) return "--sources needs at least one file";
  std::error_code error;
  // A last word that does not exist, or cannot be examined, stays in the list as a source. The
  // game folder then keeps its earlier value.
  if (!std::filesystem::is_directory(options.sources.back(), error)) return std::nullopt;
  if (folderGiven) return "one game folder only, not also " + options.sources.back().string();
  options.gameFolder = options.sources.back();
  // For "a.txt b.txt game", where game is a folder, this leaves a.txt and b.txt as sources. If the
  // folder was the only word, nothing is left to compile, hence the second test for an empty list.
  options.sources.pop_back();
  if (options.sources.empty()) return "--sources needs at least one file";
  return std::nullopt;
}

std::variant<CommandLine, std::string> parseCommandLine(int argc, const char* const* argv) {
  CommandLine options;
  bool folderGiven = false;
  bool sourcesGiven = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    const bool takesValue = argument == "--shots" || argument == "--input" || argument == "--choose" ||
                            argument == "--max-pages" || argument == "--encoding" || argument == "--report" ||
                            argument == "--max-routes" || argument == "--language" || argument == "--start" ||
                            argument == "--ui-language";
    // Tested before the branches, so that each argv[++k] below stays inside the array. An option
    // that reads a value must therefore be listed in takesValue. The value is taken as it stands,
    // even with a leading dash: "--shots --check" names a folder called "--check".
    if (takesValue && k + 1 == argc) return std::string(argument) + " needs a value";
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--check") {
      options.check = true;
    } else if (argument == "--routes") {
      options.routes = true;
    } else if (argument == "--json") {
      options.json = true;
    } else if (argument == "--report") {
      options.reportFolder = argv[++k];
    } else if (argument == "--max-routes") {
      const auto count = parseCount(argv[++k]);
      if (!count) return std::string("--max-routes takes a number of routes from 1, such as 100");
      options.maxRoutes = std::size_t(*count);
      options.maxRoutesGiven = true;
    } else if (argument == "--sources") {
      // From here on, plain words are sources instead of the game folder. Options are still
      // recognised among them, and a folder named before --sources has already been stored.
      sourcesGiven = true;
    } else if (argument == "--encoding") {
      options.encoding = sclm::parseSourceEncoding(argv[++k]);
      if (!options.encoding) return "--encoding takes sjis, utf-8 or auto";
    } else if (argument == "--language") {
      options.language = argv[++k];
      if (!isLanguageCode(*options.language)) return "--language takes a gettext language code, such as fr or zh_CN";
    } else if (argument == "--ui-language") {
      options.uiLanguage = argv[++k];
    } else if (argument == "--write-state") {
      options.writeState = true;
    } else if (argument == "--shots") {
      options.shotsFolder = argv[++k];
    } else if (argument == "--input") {
      options.inputFile = argv[++k];
    } else if (argument == "--max-pages") {
      options.maxPages = parseCount(argv[++k]);
      if (!options.maxPages) return "--max-pages takes a number of pages from 1, such as 200";
    } else if (argument == "--start") {
      options.startPlace = argv[++k];
    } else if (argument == "--choose") {
      auto answers = ChoiceAnswers::parse(argv[++k]);
      if (!answers)
        return "--choose takes item numbers from 1 to " + std::to_string(ChoicePrompt::kMaxItems) +
               " separated by commas, such as 2,1,3";
      options.choiceAnswers = std::move(*answers);
    } else if (argument.starts_with("-")) {
      // This test comes after the known options and before the plain words, so a source or folder
      // whose name starts with a dash has to be written with a path, such as ./-name.
      return "unknown option " + std::string(argument);
    } else if (sourcesGiven) {
      options.sources.emplace_back(argument);
    } else if (folderGiven) {
      return "one game folder only, not also " + std::string(argument);
    } else {
      options.gameFolder = argument;
      folderGiven = true;
    }
  }
  // Checked after the loop because --check may come after --sources on the command line.
  if (sourcesGiven) {
    if (!options.check) return "--sources goes with --check";
    // The returned optional holds an error; nullopt means that the sources are settled and parsing
    // goes on.
    if (auto error = takeGameFolderFromSources(options, folderGiven)) return *error;
  }
  if (options.encoding && !sourcesGiven) return "--encoding goes with --check --sources";
  return checkRouteOptions(options);
}

std::variant<ScriptedPlayer, std::string> scriptedPlayerFor(const CommandLine& commandLine) {
  // Without an input file the player gets an empty file name and no events, just the --choose
  // answers.
  if (!commandLine.inputFile) return ScriptedPlayer({}, {}, commandLine.choiceAnswers);
  const std::filesystem::path& file = *commandLine.inputFile;
  auto script = readInputScript(file);
  if (auto* error = std::get_if<std::string>(&script)) return std::move(*error);
  auto& events = std::get<std::vector<InputEvent>>(script);
  const auto shot =
      std::ranges::find_if(events, [](const InputEvent& event) { return event.kind == InputEvent::Kind::Shot; });
  // A shot event has nowhere to write without a folder, so the script is refused before the run
  // starts, naming the line of its first shot.
  if (shot != events.end() && !commandLine.shotsFolder)
    return file.string() + ":" + std::to_string(shot->line) + ": shot needs --shots DIR";
  return ScriptedPlayer(file.string(), std::move(events), commandLine.choiceAnswers);
}

}  // namespace vex
