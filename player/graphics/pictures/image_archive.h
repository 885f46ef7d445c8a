#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace vex {

// Image archives (".lif"): "ACBM", the uint32 offset just past the directory,
// then directory entries back to back: 2 bytes not used here, the name
// length (entries with 0 are skipped), the member's uint32 offset and size,
// and the name without terminator. Members are image files stored unchanged.
struct ArchiveMember {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};

// Looks a name up, ASCII case ignored, in an archive's opening bytes (at
// least up to the end of its directory). nullopt for a wrong magic, a
// directory that ends beyond the given bytes, or no such member.
std::optional<ArchiveMember> findArchiveMember(std::span<const std::uint8_t> archiveStart, std::string_view name);

// The same for an archive file, reading only its header and directory.
std::optional<ArchiveMember> findArchiveMember(const std::filesystem::path& archive, std::string_view name);

}  // namespace vex
