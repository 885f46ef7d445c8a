/*
 * Ties byte offsets in a compiled script back to the lines, comments and labels of its source. The
 * source is read from the folder, brought to Shift-JIS and translated in memory; find accepts the
 * outcome only when it equals the given script byte for byte, while compile takes whatever
 * translates without an error. The finished map owns that translation and its table of physical
 * lines. Line and comment lookups both go through the compiler's own line number first.
 */
#include "compiler/convert/source_map.h"

#include "common/binary_io.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/source/line_reader.h"
#include "compiler/source/source_encoding.h"

#include <algorithm>
#include <ranges>

namespace vex {
namespace {

// Far beyond any scenario, as the compiler allows.
constexpr std::size_t kMaxSourceSize = std::size_t{1} << 30;

// The Shift-JIS bytes of the source beside the game, as the compiler reads
// them.
std::optional<std::vector<std::uint8_t>> readSource(const GamePath& folder, std::string_view scriptName) {
  const auto path = folder.findFile(scriptName);
  const auto source = path ? readWholeFile(*path, kMaxSourceSize) : std::nullopt;
  if (!source) return std::nullopt;
  sclm::ShiftJisSource shiftJis = sclm::toShiftJis(*source, sclm::SourceEncoding::Auto);
  if (shiftJis.error) return std::nullopt;
  return std::move(shiftJis.bytes);
}

}  // namespace

sclm::CommandKeywords keywordsOf(const GamePath& folder) {
  sclm::CommandKeywords keywords;
  if (const auto file = folder.findFile(sclm::kKeywordsFileName)) keywords.load(*file);
  return keywords;
}

std::optional<SourceMap> SourceMap::find(const GamePath& folder, std::string_view scriptName,
                                         std::span<const std::uint8_t> script, TextMask mask) {
  if (!mask.isThisBuilds()) {
    // The source compiles with this build's mask.
    std::vector<std::uint8_t> asThisBuildWrites(script.begin(), script.end());
    // The bytes are remasked in a copy because the caller's span is read-only. The nested call
    // takes the default mask, so it goes past this branch. The copy may die afterwards: a map
    // keeps the translator's bytes, not these.
    remaskStrings(asThisBuildWrites, mask, TextMask());
    return find(folder, scriptName, asThisBuildWrites);
  }
  const auto source = readSource(folder, scriptName);
  if (!source) return std::nullopt;
  const sclm::CommandKeywords keywords = keywordsOf(folder);
  // The order decides ties: when both variants give the same bytes, the sclm2 translation is kept.
  for (const sclm::ToolVariant variant : {sclm::ToolVariant::Sclm2, sclm::ToolVariant::Razodize}) {
    sclm::Translation translation = sclm::ScriptTranslator(variant, keywords).translate(*source);
    if (!translation.error && std::ranges::equal(translation.script, script))
      return SourceMap(std::move(translation), sclm::physicalLineNumbers(*source));
  }
  return std::nullopt;
}

std::optional<SourceMap> SourceMap::compile(const GamePath& folder, std::string_view scriptName) {
  const auto source = readSource(folder, scriptName);
  if (!source) return std::nullopt;
  sclm::Translation translation = sclm::ScriptTranslator(sclm::ToolVariant::Sclm2, keywordsOf(folder)).translate(*source);
  if (translation.error) return std::nullopt;
  return SourceMap(std::move(translation), sclm::physicalLineNumbers(*source));
}

int SourceMap::compilerLineAt(std::uint32_t offset) const {
  const auto& lines = translation_.lines;
  // Needs the lines sorted by offset, as the translator records them. With lines starting at 0, 5
  // and 9, offset 7 finds the entry at 9 and steps back to the one at 5, so an offset inside an
  // instruction also counts for its line.
  const auto after = std::ranges::upper_bound(lines, offset, {}, &sclm::SourceLine::offset);
  // A source without instructions compiles to the closing end byte alone.
  return after == lines.begin() ? 1 : std::prev(after)->lineNumber;
}

int SourceMap::lineAt(std::uint32_t offset) const {
  const int line = compilerLineAt(offset);
  return line <= int(physicalLines_.size()) ? physicalLines_[std::size_t(line - 1)] : line;
}

std::optional<std::string_view> SourceMap::commentAt(std::uint32_t offset) const {
  const int line = compilerLineAt(offset);
  // Comments carry the compiler's line number, so the search must not use lineAt. The view
  // returned points into this map and must not outlive it.
  const auto comment = std::ranges::find(translation_.comments, line, &sclm::SourceComment::lineNumber);
  if (comment == translation_.comments.end()) return std::nullopt;
  return comment->text;
}

std::optional<std::string> SourceMap::labelAt(std::uint32_t position) const {
  // Only an exact position matches, and of several labels at one position the first in the list
  // gives the name.
  for (const sclm::DefinedLabel& label : translation_.labels) {
    if (label.position == position) return label.name;
  }
  return std::nullopt;
}

std::string describePlace(const std::string& where, const SourceMap* source, std::uint32_t offset) {
  if (source) return where + ":" + std::to_string(source->lineAt(offset));
  return where + " offset " + std::to_string(offset);
}

}  // namespace vex
