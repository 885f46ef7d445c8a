#pragma once

// The read-flags table of a compiled script with nothing read yet, as the
// player builds it at start: every script reached by its directory
// position, its units and labels counted.  A script that cannot be read
// counts as one without units or labels.

#include "common/compiled_script.h"
#include "player/script/read_flags.h"

#include <filesystem>

namespace vex {

ReadFlags freshReadFlags(const CompiledScriptHeader& header, const std::filesystem::path& file);

// The bytes of one directory entry's script; a file cut short leaves the
// missing bytes 0, which read as `end`.  nullopt for an entry larger than
// the whole file (a damaged directory) or a file that cannot be read.
std::optional<std::vector<std::uint8_t>> readScriptOf(const DirectoryEntry& entry, const std::filesystem::path& file,
                                                      std::uint64_t fileSize);

}  // namespace vex
