/*
 * Checks a whole game and collects its problems as lines of text in problems_, which both entry
 * points clear first. check() reads the compiled script in the folder and checkSources() compiles
 * the named files in memory; each hands the image to checkImage and then looks at the settings
 * file. checkImage runs a ScriptChecker over each script, using one shared AssetChecker and
 * whatever source map is at hand, and afterwards judges the links between scripts and, if a
 * language is set, its translation. Remarks that are not problems go to stderr and stay out of the
 * result.
 */
#include "authoring/check/game_checker.h"

#include "common/binary_io.h"
#include "common/compiled_script_file.h"
#include "common/compiled_script_search.h"
#include "authoring/check/compile_error_text.h"
#include "authoring/check/script_checker.h"
#include "authoring/check/script_links.h"
#include "authoring/check/translation_checker.h"
#include "compiler/convert/source_map.h"
#include "authoring/play/trace_printer.h"
#include "player/persist/settings_file.h"

#include <optional>
#include <span>

namespace vex {
namespace {

namespace fs = std::filesystem;

// A compiled script file larger than this is refused rather than read.
constexpr std::size_t kMaxCompiledScriptSize = std::size_t{1} << 30;
// Far beyond any scenario, as the compiler allows.
constexpr std::size_t kMaxSourceSize = std::size_t{1} << 30;

// What the compiler would now say of the script's source beside the game,
// when it cannot read its encoding: a mixed file compiled before the
// compiler refused it shows its UTF-8 lines garbled.
std::optional<std::string> sourceEncodingProblem(const GamePath& folder, std::string_view scriptName) {
  const auto path = folder.findFile(scriptName);
  const auto source = path ? readWholeFile(*path, kMaxSourceSize) : std::nullopt;
  // A source that is absent or cannot be read is no problem here, as the compiled script can be
  // checked without it.
  if (!source) return std::nullopt;
  const auto error = sclm::toShiftJis(*source, sclm::SourceEncoding::Auto).error;
  if (!error) return std::nullopt;
  return shiftJisToDisplay(scriptName) + ":" + std::to_string(error->lineNumber) + ": " + describeDecodingError(*error);
}

std::string hexByte(std::uint8_t byte) {
  // Room for "0x", two digits and the closing zero.
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

// A compiled script made by another build of the compiler reads fine, but
// an author may want to know.
std::string textMaskNote(const std::filesystem::path& file, const CompiledScriptHeader& header) {
  return file.filename().string() + " comes from another build of the compiler: its texts are masked with " +
         hexByte(header.textMask().byte()) + " instead of " + hexByte(kTextMask);
}

std::vector<std::string> displayNames(const std::vector<DirectoryEntry>& entries) {
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : entries) names.push_back(shiftJisToDisplay(entry.name));
  return names;
}

// What the player makes of a damaged value in the game's settings file.
std::optional<std::string> settingsProblem(const GamePath& folder) {
  const auto bytes = readSettingsFileBytes(folder);
  const auto stored = bytes ? decodeStoredSettings(*bytes) : std::nullopt;
  // A settings file that is missing or cannot be decoded passes without a word; only a decoded
  // time that counts as damaged is told.
  if (!stored || !isDamagedTransitionTime(stored->transitionTime)) return std::nullopt;
  return std::string(settingsFileName()) + ": the screen effect time " + std::to_string(stored->transitionTime) +
         " ms is damaged (the settings screen offers 0 to " + std::to_string(Settings::kLongestTransitionTime) +
         "); the player takes " + std::to_string(Settings{}.transitionTime) + " ms";
}

}  // namespace

// assets_ keeps a reference to decoder_, and members are built in the order of their declaration,
// so decoder_ must stay declared before assets_. A copied checker's assets_ would still refer to
// the decoder of the first.
GameChecker::GameChecker(const std::filesystem::path& gameFolder) : folder_(gameFolder), assets_(folder_, decoder_) {}

std::vector<std::string> GameChecker::check() {
  problems_.clear();
  const auto scripts = findCompiledScripts(folder_);
  // Without a script to check, this one line is the whole answer and the settings file is not
  // looked at. The same goes for a file that cannot be opened as a compiled script.
  if (scripts.empty()) return {"no compiled script (*.asm) in " + folder_.root().string()};
  if (scripts.size() > 1) std::fprintf(stderr, "vexrun: %s\n", severalCompiledScriptsNote(folder_, scripts).c_str());

  const std::filesystem::path& file = scripts.front().path;
  const auto opened = openCompiledScript(file);
  // The whole file is read only after it has opened as a compiled script, so a filled image also
  // means that opened may be dereferenced below.
  auto image = opened ? readWholeFile(file, kMaxCompiledScriptSize) : std::nullopt;
  if (!image) return {file.string() + " is not a compiled script: the player refuses to start"};
  if (!opened->textMask().isThisBuilds()) std::fprintf(stderr, "vexrun: %s\n", textMaskNote(file, *opened).c_str());
  // Set only while checkImage runs, for editedSource to compare file times against. It is cleared
  // afterwards so that a later checkSources() does not take its sources for outdated ones.
  compiledScript_ = file;
  checkImage(std::move(*image), file.string(), nullptr, opened->textMask());
  compiledScript_.reset();
  checkSettings();
  return problems_;
}

std::vector<std::string> GameChecker::checkSources(const std::vector<std::filesystem::path>& files,
                                                   sclm::SourceEncoding encoding) {
  problems_.clear();
  CompiledSources compiled = SourceCompiler(folder_, encoding).compile(files);
  // Without an image there is nothing to check, so the compile errors are returned alone.
  if (!compiled.image) return std::move(compiled.errors);
  // Only the image is moved out; the maps and file names in compiled are still read through the
  // pointer.
  checkImage(std::move(*compiled.image), "the compiled sources", &compiled, TextMask());
  checkSettings();
  return problems_;
}

void GameChecker::checkImage(std::vector<std::uint8_t> image, const std::string& imageName,
                             const CompiledSources* compiled, TextMask mask) {
  auto header = CompiledScriptHeader::parse(image);
  if (!header) {
    problems_.push_back(imageName + " is not a compiled script: the player refuses to start");
    return;
  }
  // The mask comes from the caller and has to be set before the entries are read and before the
  // header goes to the link and script checkers.
  header->setTextMask(mask);
  const std::vector<DirectoryEntry> entries = header->entries();
  if (entries.empty()) {
    problems_.push_back(imageName + " holds no script: the player refuses to start");
    return;
  }
  ScriptLinks links(*header);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const DirectoryEntry& entry = entries[k];
    // Comparing against what is left after the offset avoids a sum that could overflow. In an
    // image of 100 bytes, offset 90 with size 20 fails because 20 is more than 10. The first test
    // keeps the subtraction from going below zero.
    if (entry.offset > image.size() || entry.size > image.size() - entry.offset) {
      problems_.push_back(shiftJisToDisplay(entry.name) + ": the script lies beyond the end of " + imageName);
      continue;
    }
    const std::span<const std::uint8_t> script = std::span(image).subspan(entry.offset, entry.size);
    const std::optional<SourceMap> beside = compiled ? std::nullopt : SourceMap::find(folder_, entry.name, script, mask);
    // Compiled sources bring a map for each script, and k must mean the same script in maps, files
    // and entries. Otherwise a map found beside the game serves, or none, and places are then told
    // by offset.
    const SourceMap* map = compiled ? &compiled->maps[k] : beside ? &*beside : nullptr;
    const std::string where = compiled ? compiled->files[k] : shiftJisToDisplay(entry.name);
    if (!compiled) {
      if (auto problem = sourceEncodingProblem(folder_, entry.name)) problems_.push_back(std::move(*problem));
    }
    // Asked only when no map fits, because the call itself adds a problem. The result stays a
    // local of this loop round, as the checker is given a pointer to it.
    const std::optional<SourceMap> edited = map ? std::nullopt : editedSource(entry.name);
    ScriptChecker checker(*header, assets_, map, edited ? &*edited : nullptr);
    for (const ScriptProblem& problem : checker.check(script))
      problems_.push_back(describePlace(where, map, problem.offset) + ": " + problem.text);
    // What each script loads is only gathered here; the verdict waits until after the loop, since
    // a later script may be the one that loads an earlier one.
    links.add(k, checker.scriptsLoaded());
  }
  const std::vector<std::string> names = compiled ? compiled->files : displayNames(entries);
  for (std::string& problem : links.problems(names)) problems_.push_back(std::move(problem));
  // language_ stays null unless setLanguage was called, and the translation is then left out.
  if (language_ && language_->translates()) checkTranslationOf(image);
}

// The source beside the game, when it was saved after the compiled script
// was written and no longer compiles to it: said once, and used to name the
// script's labels.
std::optional<SourceMap> GameChecker::editedSource(std::string_view scriptName) {
  if (!compiledScript_) return std::nullopt;
  const auto source = folder_.findFile(scriptName);
  if (!source) return std::nullopt;
  std::error_code sourceError;
  std::error_code compiledError;
  const auto saved = fs::last_write_time(*source, sourceError);
  const auto compiled = fs::last_write_time(*compiledScript_, compiledError);
  // Equal times count as not edited, and if either time cannot be read nothing is claimed about
  // the source.
  if (sourceError || compiledError || saved <= compiled) return std::nullopt;
  problems_.push_back(shiftJisToDisplay(scriptName) + " was saved after " + compiledScript_->filename().string() +
                      " was compiled and no longer compiles to it: its lines cannot be told; compile the sources "
                      "again, or check them with vexrun --check --sources");
  return SourceMap::compile(folder_, scriptName);
}

void GameChecker::checkTranslationOf(std::span<const std::uint8_t> image) {
  auto game = sclm::readLinkedGame(image);
  // The result holds either the game or a text saying why it could not be read, so std::get below
  // is reached only with a game.
  if (const auto* problem = std::get_if<std::string>(&game)) {
    problems_.push_back(language_->poFileName() + ": the game's texts cannot be read: " + *problem);
    return;
  }
  for (std::string& problem : checkTranslation(std::get<sclm::LinkedGame>(game), *language_))
    problems_.push_back(std::move(problem));
}

void GameChecker::checkSettings() {
  if (auto problem = settingsProblem(folder_)) problems_.push_back(std::move(*problem));
}

int reportProblems(const std::vector<std::string>& problems, std::FILE* out) {
  // The list goes to the given stream and the summary to stderr, so redirected output holds
  // nothing but problems, one a line.
  for (const std::string& problem : problems) std::fprintf(out, "%s\n", problem.c_str());
  if (problems.empty()) {
    std::fprintf(stderr, "vexrun: no problems found\n");
    return 0;
  }
  std::fprintf(stderr, "vexrun: %zu problem%s found\n", problems.size(), problems.size() == 1 ? "" : "s");
  return 1;
}

}  // namespace vex
