/*
 * Checks the first compiled script of a game folder and gathers the problems as lines of text.
 * check() opens the file's header and passes each directory entry to checkScript(), which adds its
 * findings to problems_; that list is emptied at the start of each check(). Trouble that rules out
 * checking any entry is returned at once as a list of one line. checkGame() wraps this for the
 * command line, printing the list and turning it into an exit status.
 */
#include "tools/vexrun/game_checker.h"

#include "common/binary_io.h"
#include "common/compiled_script_file.h"
#include "common/compiled_script_search.h"
#include "tools/vexrun/script_checker.h"
#include "tools/sclm/source_map.h"
#include "tools/vexrun/trace_printer.h"

namespace vex {
namespace {

// Gives a source line when a matching source was found, otherwise the byte offset within the
// script: "NAME:12" against "NAME offset 340".
std::string locate(const DirectoryEntry& entry, const SourceMap* source, std::uint32_t offset) {
  std::string where = shiftJisToDisplay(entry.name);
  if (source) return where + ":" + std::to_string(source->lineAt(offset));
  return where + " offset " + std::to_string(offset);
}

std::string hexByte(std::uint8_t byte) {
  // Room for "0x", two digits and the terminating null.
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

}  // namespace

GameChecker::GameChecker(const std::filesystem::path& gameFolder) : folder_(gameFolder), assets_(folder_, decoder_) {}

std::vector<std::string> GameChecker::check() {
  problems_.clear();
  const auto scripts = findCompiledScripts(folder_);
  if (scripts.empty()) return {"no compiled script (*.asm) in " + folder_.root().string()};
  // Notes like this one go to stderr and stay out of problems_, so they do not change the exit
  // status.
  if (scripts.size() > 1) std::fprintf(stderr, "vexrun: %s\n", severalCompiledScriptsNote(folder_, scripts).c_str());

  const std::filesystem::path& file = scripts.front().path;
  const auto header = openCompiledScript(file);
  if (!header) return {file.string() + " is not a compiled script: the player refuses to start"};
  if (!header->textMask().isThisBuilds()) std::fprintf(stderr, "vexrun: %s\n", textMaskNote(file, *header).c_str());
  const std::vector<DirectoryEntry> entries = header->entries();
  if (entries.empty()) return {file.string() + " holds no script: the player refuses to start"};
  for (const DirectoryEntry& entry : entries) checkScript(*header, entry, file);
  return problems_;
}

void GameChecker::checkScript(const CompiledScriptHeader& header, const DirectoryEntry& entry,
                              const std::filesystem::path& file) {
  const auto script = readFileRange(file, entry.offset, entry.size);
  // A short read is treated like a failed one, since the checks need the whole entry. The entry
  // gets this one problem, and check() goes on with the next.
  if (!script || script->size() != entry.size) {
    problems_.push_back(shiftJisToDisplay(entry.name) + ": the script lies beyond the end of " + file.string());
    return;
  }
  // The source compiles with this build's mask.
  std::vector<std::uint8_t> asThisBuildWrites = *script;
  // Only the copy is remasked, so that it can be compared with compiled sources. The checker below
  // gets the bytes as they are in the file, together with the header that knows their mask.
  remaskStrings(asThisBuildWrites, header.textMask(), TextMask());
  const std::optional<SourceMap> source = SourceMap::find(folder_, entry.name, asThisBuildWrites);
  // Points into source, which must outlive the loop. Null means that no source matched, and
  // locate() then falls back to offsets.
  const SourceMap* map = source ? &*source : nullptr;
  for (const ScriptProblem& problem : ScriptChecker(header, assets_, map).check(*script))
    problems_.push_back(locate(entry, map, problem.offset) + ": " + problem.text);
}

int checkGame(const std::filesystem::path& gameFolder, std::FILE* out) {
  const std::vector<std::string> problems = GameChecker(gameFolder).check();
  // Problems go to the given stream and the summary to stderr, so redirected output holds just the
  // list.
  for (const std::string& problem : problems) std::fprintf(out, "%s\n", problem.c_str());
  if (problems.empty()) {
    std::fprintf(stderr, "vexrun: no problems found\n");
    return 0;
  }
  std::fprintf(stderr, "vexrun: %zu problem%s found\n", problems.size(), problems.size() == 1 ? "" : "s");
  return 1;
}

}  // namespace vex
