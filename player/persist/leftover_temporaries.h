#pragma once

#include <filesystem>
#include <string_view>

namespace vex {

// Removes the temporary files that writes of the player's files left in
// `folder` when the process was killed before the rename: those of files
// whose names match `targetPattern` ('*' any run of characters, '?' one
// character, letter case ignored).  Every file the player writes is a
// ".dat" file.  Nothing else in the folder is touched; a folder that does
// not exist or cannot be listed is left alone.
void removeLeftoverTemporaries(const std::filesystem::path& folder, std::string_view targetPattern = "*.dat");

}  // namespace vex
