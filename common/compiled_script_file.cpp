/*
 * Opens a compiled script in two steps: twelve bytes give headerSize, which is checked against the
 * file's size before that many bytes are read and parsed. The text mask is then set on the header,
 * either the forced one or one detected by feeding the scripts to a detector in directory order. A
 * forced mask spares reading the scripts at all.
 */
#include "common/compiled_script_file.h"

#include "common/binary_io.h"
#include "common/forced_text_mask.h"
#include "common/text_mask_detector.h"

#include <system_error>

namespace vex {
namespace {

constexpr std::size_t kMagicAndHeaderSizeBytes = 12;

TextMask findTextMask(const CompiledScriptHeader& header, const std::filesystem::path& file,
                      std::uint64_t fileSize) {
  TextMaskDetector detector(header);
  for (const DirectoryEntry& entry : header.entries()) {
    // Subtracting instead of adding offset and size avoids overflow. An entry reaching past the
    // file is skipped, and the later ones still count.
    if (entry.offset > fileSize || entry.size > fileSize - entry.offset) continue;
    const auto script = readFileRange(file, entry.offset, entry.size);
    if (script && !detector.addScript(*script)) break;
  }
  return detector.detect();
}

}  // namespace

std::optional<CompiledScriptHeader> openCompiledScript(const std::filesystem::path& file) {
  const auto prefix = readFileRange(file, 0, kMagicAndHeaderSizeBytes);
  if (!prefix) return std::nullopt;
  const auto headerSize = CompiledScriptHeader::peekHeaderSize(*prefix);
  std::error_code error;
  const std::uint64_t fileSize = std::filesystem::file_size(file, error);
  if (!headerSize || error || *headerSize > fileSize) return std::nullopt;
  auto headerBytes = readFileRange(file, 0, *headerSize);
  if (!headerBytes) return std::nullopt;
  auto header = CompiledScriptHeader::parse(std::move(*headerBytes));
  if (!header) return std::nullopt;
  const auto forced = forcedTextMask();
  header->setTextMask(forced ? *forced : findTextMask(*header, file, fileSize));
  return header;
}

}  // namespace vex
