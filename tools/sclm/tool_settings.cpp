/*
 * Reads and writes the tool window's settings as text lines, where a line's position alone tells
 * what it holds.
 */
#include "tools/sclm/tool_settings.h"

#include "common/binary_io.h"
#include "compiler/source/sjis_cut.h"
#include "compiler/source/text_lines.h"

namespace vex::sclm {
namespace {

// Thousands of names are a few hundred kilobytes.
constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;

}  // namespace

std::optional<ToolSettings> ToolSettings::load(const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file, kMaxFileSize);
  if (!bytes) {
    return std::nullopt;
  }
  const std::vector<std::string_view> lines = splitTextLines(*bytes);
  ToolSettings settings;
  // The size is tested before each fixed line, so a file with a single line still loads and keeps
  // the default extension.
  if (lines.size() > 0) {
    settings.outputName = cutSjis(lines[0], kMaxOutputName);
  }
  if (lines.size() > 1) {
    settings.extension = cutSjis(lines[1], kMaxLine);
  }
  for (std::size_t i = 2; i < lines.size(); ++i) {
    settings.fileNames.emplace_back(cutSjis(lines[i], kMaxLine));
  }
  return settings;
}

bool ToolSettings::save(const std::filesystem::path& file) const {
  // The order must match what load() expects. The views borrow the members' text, and the length
  // limits are applied on load, not here.
  std::vector<std::string_view> lines{outputName, extension};
  lines.insert(lines.end(), fileNames.begin(), fileNames.end());
  return writeFileAtomically(file, joinTextLines(lines));
}

}  // namespace vex::sclm
