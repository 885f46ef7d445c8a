#pragma once

// The times of the packed game's files as they were in the game folder:
// the page's file system gives every packed file the time the page loaded,
// and saves belong to the compiled script of one time stamp.  The list is
// written when packing, one file a line: "SECONDS NANOSECONDS PATH", PATH
// relative to the game folder.

#include <filesystem>

namespace vex {

// Sets the time of every listed file that exists in `gameFolder`; the number set.
int restoreFileTimes(const std::filesystem::path& gameFolder, const std::filesystem::path& list);

}  // namespace vex
