/*
 * Checks a compiled script file against the exact layout the linker gives it and splits it into
 * its scripts. The directory has to fill the header and agree with its count, then one running
 * position walks the scripts and has to meet each entry's offset and finally the end of the file.
 * The first mismatch is returned as text. The text mask comes last, because finding it may need
 * the bytes of the split scripts.
 */
#include "compiler/decompile/linked_game.h"

#include "common/compiled_script.h"
#include "common/forced_text_mask.h"
#include "common/sjis.h"
#include "common/text_mask_detector.h"

namespace vex::sclm {
namespace {

std::string entryName(const DirectoryEntry& entry) {
  return "script " + std::to_string(entry.index) + " (" + cp932ToUtf8Lossy(entry.name) + ")";
}

TextMask textMaskOf(const CompiledScriptHeader& header, const std::vector<LinkedScript>& scripts) {
  // A forced mask wins outright; the strings are not looked at.
  if (const auto forced = forcedTextMask()) return *forced;
  TextMaskDetector detector(header);
  for (const LinkedScript& script : scripts) {
    if (!detector.addScript(script.bytes)) break;
  }
  return detector.detect();
}

}  // namespace

std::variant<LinkedGame, std::string> readLinkedGame(std::span<const std::uint8_t> file) {
  const auto header = CompiledScriptHeader::parse(std::vector<std::uint8_t>(file.begin(), file.end()));
  if (!header) return std::string("not a compiled script (no RAZODIZE header)");
  if (header->headerSize() > file.size()) return std::string("the header is longer than the file");
  const std::vector<DirectoryEntry> entries = header->entries();
  std::size_t directoryEnd = kCompiledScriptFixedHeaderSize;
  for (const DirectoryEntry& entry : entries) directoryEnd += kDirectoryEntryFixedSize + entry.nameLength;
  if (directoryEnd != header->headerSize()) {
    return "the directory ends at byte " + std::to_string(directoryEnd) + ", the header at byte " +
           std::to_string(header->headerSize());
  }
  if (entries.size() != header->scriptCount()) {
    return "the directory holds " + std::to_string(entries.size()) + " entries, the header counts " +
           std::to_string(header->scriptCount());
  }
  LinkedGame game;
  std::size_t next = header->headerSize();
  for (std::size_t position = 0; position < entries.size(); ++position) {
    const DirectoryEntry& entry = entries[position];
    if (entry.index != position) return entryName(entry) + " stands at position " + std::to_string(position);
    if (entry.offset != next) {
      return entryName(entry) + " starts at byte " + std::to_string(entry.offset) + ", not right after the one before (" +
             std::to_string(next) + ")";
    }
    // The position starts at the header size, checked above against the file, and grows only by
    // sizes that passed this test, so the subtraction cannot wrap.
    if (entry.size > file.size() - next) return entryName(entry) + " runs past the end of the file";
    const auto bytes = file.subspan(next, entry.size);
    game.scripts.push_back({std::string(entry.name), {bytes.begin(), bytes.end()}});
    next += entry.size;
  }
  if (next != file.size()) return std::to_string(file.size() - next) + " bytes follow the last script";
  game.textMask = textMaskOf(*header, game.scripts);
  return game;
}

}  // namespace vex::sclm
