/*
 * Finds game folders and reads a title and a title picture out of a game's compiled script without
 * running it. summariseGameFolder takes the first script file found, opens its header, loads the
 * script at position 0 and walks its instructions once from the start. A failure before the walk
 * gives nullopt, while a script that sets neither value gives a summary with empty strings.
 */
#include "player/library/game_folder.h"

#include "common/binary_io.h"
#include "common/compiled_script.h"
#include "common/compiled_script_file.h"
#include "common/compiled_script_search.h"
#include "common/game_path.h"
#include "common/instruction_operands.h"
#include "common/sjis.h"

#include <algorithm>

namespace vex {
namespace {

std::optional<std::vector<std::uint8_t>> firstScriptOf(const std::filesystem::path& file,
                                                       const CompiledScriptHeader& header) {
  const auto entry = header.findByPosition(0);
  std::error_code error;
  const auto fileSize = std::filesystem::file_size(file, error);
  // An entry larger than the file is refused before its bytes are read; error is tested too
  // because file_size returns the largest value on failure.
  if (!entry || error || entry->size > fileSize) return std::nullopt;
  auto bytes = readFileRange(file, entry->offset, entry->size);
  if (bytes) bytes->resize(entry->size);
  return bytes;
}

GameFolderSummary summariseScript(std::span<const std::uint8_t> script, TextMask mask) {
  GameFolderSummary summary;
  std::optional<std::string> firstPicture;
  std::string lastPicture;
  for (std::size_t at = 0; at < script.size();) {
    const auto length = instructionLength(script, at);
    // Without a length the next instruction cannot be found, so what was gathered up to here
    // stands.
    if (!length) break;
    const OpcodeInfo& info = *findOpcode(script[at]);
    const auto operands = [&] { return decodeOperands(info, script.subspan(at, *length), mask); };
    if (info.opcode == Opcode::WndTitle && summary.title.empty()) summary.title = cp932ToUtf8Lossy(operands().text);
    if (info.opcode == Opcode::LoadImage) {
      lastPicture = operands().text;
      if (!firstPicture) firstPicture = lastPicture;
    }
    // Pictures A then B before the title instruction give B; with no such instruction the walk
    // runs out and A is taken. A title instruction that comes before a picture is loaded is passed
    // over.
    if (info.opcode == Opcode::Title && !lastPicture.empty()) {
      summary.titlePicture = lastPicture;
      return summary;
    }
    at += *length;
  }
  summary.titlePicture = firstPicture.value_or("");
  return summary;
}

}  // namespace

std::optional<GameFolderSummary> summariseGameFolder(const std::filesystem::path& folder) {
  const auto scripts = findCompiledScripts(GamePath(folder));
  if (scripts.empty()) return std::nullopt;
  const std::filesystem::path& file = scripts.front().path;
  const auto header = openCompiledScript(file);
  if (!header) return std::nullopt;
  const auto script = firstScriptOf(file, *header);
  if (!script) return std::nullopt;
  return summariseScript(*script, header->textMask());
}

std::vector<std::filesystem::path> gameFoldersIn(const std::filesystem::path& chosen) {
  if (!findCompiledScripts(GamePath(chosen)).empty()) return {chosen};
  std::vector<std::filesystem::path> found;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator here, hence an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(chosen, error)) {
    std::error_code ignored;
    if (entry.is_directory(ignored) && !findCompiledScripts(GamePath(entry.path())).empty()) {
      found.push_back(entry.path());
    }
  }
  // Directory order is unspecified.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace vex
