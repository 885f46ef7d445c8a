/*
 * Turns a typed FILE:LINE or FILE:LABEL into a script index and an instruction offset.
 * findStartPlace finds the script in the compiled file's directory, cuts out its bytes and asks
 * for a SourceMap that reproduces them, since lines and labels mean nothing for a source that has
 * changed. A line then goes through pageStartOfLine, which walks the instructions from the start,
 * while a label already has its position. A step that fails ends the search with its own message.
 */
#include "compiler/convert/start_place.h"

#include "common/binary_io.h"
#include "common/compiled_script_file.h"
#include "common/sjis.h"
#include "compiler/convert/source_map.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace vex {
namespace {

// A compiled script file larger than this is refused rather than read.
constexpr std::size_t kMaxCompiledScriptSize = std::size_t{1} << 30;

// Instructions after which the next one begins a page: a new page, a
// choice made, or one reached only by jumping.
bool endsPage(Opcode opcode) {
  switch (opcode) {
    case Opcode::NewPage:
    case Opcode::MenuOpen:
    case Opcode::LabelJump:
    case Opcode::End:
    case Opcode::LoadScript:
      return true;
    default:
      return false;
  }
}

std::optional<int> parseLine(std::string_view text) {
  int line = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
  // The whole text must be a number from 1 up. "12a" stops short of the end, and "0", "-3" and a
  // number too large for int fail too; the caller then looks each of them up as a label.
  if (error != std::errc() || end != text.data() + text.size() || line < 1) return std::nullopt;
  return line;
}

std::optional<std::size_t> scriptNamed(const CompiledScriptHeader& header, std::string_view name) {
  const std::vector<DirectoryEntry> entries = header.entries();
  const auto found =
      std::ranges::find_if(entries, [&](const DirectoryEntry& entry) { return equalsIgnoringAsciiCase(entry.name, name); });
  if (found == entries.end()) return std::nullopt;
  return std::size_t(found - entries.begin());
}

}  // namespace

std::optional<std::uint32_t> pageStartOfLine(std::span<const std::uint8_t> script, const SourceMap& map, int line) {
  std::uint32_t pageStart = 0;
  for (std::uint32_t offset = 0; offset < script.size();) {
    const auto length = instructionLength(script, offset);
    // Without a length the next instruction cannot be found, so the walk ends as if the script
    // did.
    if (!length) break;
    // Tested before pageStart moves, so an instruction that ends a page still belongs to the page
    // it ends.
    if (map.lineAt(offset) >= line) return pageStart;
    offset += std::uint32_t(*length);
    // offset has already moved on, so the opcode is read one length back. If a NewPage of one byte
    // stands at 6, offset is now 7 and the next page starts at 7.
    if (endsPage(Opcode(script[offset - *length]))) pageStart = offset;
  }
  return std::nullopt;
}

std::variant<StartPlace, std::string> findStartPlace(const GamePath& folder,
                                                     const std::filesystem::path& compiledScript,
                                                     std::string_view where) {
  // The last colon splits, so a path with a drive letter keeps its own colon.
  const std::size_t colon = where.rfind(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == where.size())
    return std::string("a start place is FILE:LINE or FILE:LABEL, such as start.txt:12");
  const std::string file = std::filesystem::path(where.substr(0, colon)).filename().string();
  const std::string_view after = where.substr(colon + 1);
  const std::string scriptName = utf8ToCp932(file).value_or(file);
  const auto header = openCompiledScript(compiledScript);
  const auto bytes = header ? readWholeFile(compiledScript, kMaxCompiledScriptSize) : std::nullopt;
  if (!bytes) return compiledScript.filename().string() + " cannot be read";
  const std::span<const std::uint8_t> image = *bytes;
  const auto index = scriptNamed(*header, scriptName);
  if (!index) return compiledScript.filename().string() + " holds no script " + file;
  const DirectoryEntry entry = *header->entryAt(*index);
  // Checked in two steps because offset plus size could wrap around. The first test keeps the
  // subtraction from going below zero: in an image of 100 bytes, offset 90 leaves 10, and a size
  // of 20 is refused.
  if (entry.offset > image.size() || entry.size > image.size() - entry.offset)
    return file + " lies beyond the end of the compiled script";
  const auto script = image.subspan(entry.offset, entry.size);
  const auto map = SourceMap::find(folder, entry.name, script, header->textMask());
  if (!map) return file + " beside the game does not compile to its script in " + compiledScript.filename().string() +
                   ": compile it again";

  // A number is taken as a line before labels are considered, so a label named "12" cannot be
  // reached by name here.
  if (const auto line = parseLine(after)) {
    const auto offset = pageStartOfLine(script, *map, *line);
    if (!offset) return file + " has no instruction at line " + std::string(after) + " or after it";
    return StartPlace{*index, *offset};
  }
  const std::string label = utf8ToCp932(after).value_or(std::string(after));
  const auto labels = map->labels();
  // Labels are compared byte for byte in their Shift-JIS form, so letter case counts, unlike in
  // the script's name.
  const auto found = std::ranges::find(labels, label, &sclm::DefinedLabel::name);
  if (found == labels.end()) return file + " defines no label " + std::string(after);
  return StartPlace{*index, found->position};
}

}  // namespace vex
