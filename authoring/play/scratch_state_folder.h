#pragma once

// A temporary folder that stands in for a game folder as the place of the
// player's own files: it starts with copies of the files the player reads
// there (the settings, window size, read-flags and state files in the save
// folder, the slot files beside the game), each only as far as the player
// reads it, so that a run reads what the player would read (a file it
// cannot read is left out, as the player takes it for missing), and
// whatever the run writes goes with the folder when it is destroyed.
//
// The folder's name holds the process id of its run; a run that was killed
// leaves its folder behind, and the next one to make a folder in the same
// place removes it.

#include <filesystem>
#include <optional>
#include <utility>

namespace vex {

class ScratchStateFolder {
 public:
  // nullopt when the folder or a copy of a readable file cannot be written.
  static std::optional<ScratchStateFolder> copyOf(const std::filesystem::path& gameFolder);
  // The same inside `parent` rather than the temporary folder.
  static std::optional<ScratchStateFolder> copyOf(const std::filesystem::path& gameFolder,
                                                  const std::filesystem::path& parent);

  ScratchStateFolder(ScratchStateFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  ScratchStateFolder& operator=(ScratchStateFolder&&) = delete;
  ~ScratchStateFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit ScratchStateFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path path_;
};

}  // namespace vex
