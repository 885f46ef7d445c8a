#pragma once

// The files the player writes (settings, read flags, slots, the automatic
// save), kept in the browser's storage: a folder that the page mounts over
// IndexedDB and fills before the player starts.  At start they are put back
// into the game folder; after each atomic write the written file is copied
// there and the folder is written through to IndexedDB.

#include <filesystem>

namespace vex {

class SavedFiles {
 public:
  SavedFiles(std::filesystem::path gameFolder, std::filesystem::path store);

  // Copies every kept file into the game folder, with its time.
  void restore() const;
  // Keeps `written`, a file in the game folder, in the store.
  void keep(const std::filesystem::path& written) const;

  // Makes every atomic write of the process kept in this store.
  void keepEveryAtomicWrite() const;

 private:
  std::filesystem::path gameFolder_;
  std::filesystem::path store_;
};

}  // namespace vex
