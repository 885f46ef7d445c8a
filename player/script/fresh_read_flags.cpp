#include "player/script/fresh_read_flags.h"

#include "common/binary_io.h"

#include <system_error>

namespace vex {

std::optional<std::vector<std::uint8_t>> readScriptOf(const DirectoryEntry& entry, const std::filesystem::path& file,
                                                      std::uint64_t fileSize) {
  // No script of a real file is larger than the file itself; a size beyond
  // it comes from a damaged directory and would only waste memory.
  if (entry.size > fileSize) return std::nullopt;
  auto bytes = readFileRange(file, entry.offset, entry.size);
  if (bytes) bytes->resize(entry.size);
  return bytes;
}

ReadFlags freshReadFlags(const CompiledScriptHeader& header, const std::filesystem::path& file) {
  std::error_code error;
  const std::uint64_t fileSize = std::filesystem::file_size(file, error);
  std::vector<ReadFlags::ScriptUnits> scripts(header.scriptCount());
  for (std::size_t s = 0; s < scripts.size() && !error; ++s) {
    const auto entry = header.findByPosition(s);
    const auto bytes = entry ? readScriptOf(*entry, file, fileSize) : std::nullopt;
    if (bytes) scripts[s] = ReadFlags::countScript(*bytes);
  }
  return ReadFlags::build(scripts);
}

}  // namespace vex
