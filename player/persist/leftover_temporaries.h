#pragma once

#include <filesystem>

namespace vex {

// Removes the temporary files that writes of the player's files (every one
// of them a ".dat" file, letter case ignored) left in `folder` when the
// process was killed before the rename.  Nothing else in the folder is
// touched; a folder that does not exist or cannot be listed is left alone.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace vex
