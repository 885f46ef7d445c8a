/*
 * Walks the variable-length directory entries until a name matches. The file overload reads the
 * header to learn where the directory ends, loads everything up to there and hands it to the
 * in-memory search.
 */
#include "player/graphics/pictures/image_archive.h"

#include "common/binary_io.h"
#include "common/sjis.h"

#include <cstring>

namespace vex {

namespace {

constexpr std::size_t archiveHeaderSize = 8;
constexpr std::size_t entryHeaderSize = 11;

bool hasArchiveMagic(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= archiveHeaderSize && std::memcmp(bytes.data(), "ACBM", 4) == 0;
}

}  // namespace

std::optional<ArchiveMember> findArchiveMember(std::span<const std::uint8_t> archiveStart, std::string_view name) {
  if (!hasArchiveMagic(archiveStart)) return std::nullopt;
  const std::uint32_t directoryEnd = *getU32(archiveStart, 4);
  if (directoryEnd > archiveStart.size()) return std::nullopt;
  // Limiting the span to the directory keeps member data from being read as entries.
  const auto directory = archiveStart.first(directoryEnd);
  std::size_t position = archiveHeaderSize;
  while (position + entryHeaderSize <= directory.size()) {
    const std::size_t nameLength = directory[position + 2];
    // An entry at 8 with an 8-byte name ends at 8 + 11 + 8 = 27, where the next one starts. One
    // that runs past the directory ends the search.
    const std::size_t next = position + entryHeaderSize + nameLength;
    if (next > directory.size()) break;
    const std::string_view entryName(reinterpret_cast<const char*>(directory.data() + position + entryHeaderSize),
                                     nameLength);
    // The first of several equal names wins.
    if (nameLength > 0 && equalsIgnoringAsciiCase(entryName, name)) {
      return ArchiveMember{*getU32(directory, position + 3), *getU32(directory, position + 7)};
    }
    position = next;
  }
  return std::nullopt;
}

std::optional<ArchiveMember> findArchiveMember(const std::filesystem::path& archive, std::string_view name) {
  const auto header = readFileRange(archive, 0, archiveHeaderSize);
  if (!header || !hasArchiveMagic(*header)) return std::nullopt;
  // Read from the start of the file again, so that positions in the buffer equal file offsets.
  const auto directory = readFileRange(archive, 0, *getU32(*header, 4));
  if (!directory) return std::nullopt;
  return findArchiveMember(*directory, name);
}

}  // namespace vex
