#pragma once

// Writes the sources of a decompiled game into a folder, all of them or
// none: each goes first into a private folder inside it, under its own name
// (so a name of up to 255 bytes fits), and only when every one is written
// are they renamed into place.  Nothing already in the folder is replaced.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace vex::sclm {

struct SourceFile {
  std::string name;  // Shift-JIS: one file name, no folders
  std::span<const std::uint8_t> bytes;
};

// "" once every file is in `folder` (made when missing); otherwise the
// problem in UTF-8, naming the file, and the folder as it was.
std::string writeSourceFolder(const std::filesystem::path& folder, const std::vector<SourceFile>& files);

}  // namespace vex::sclm
