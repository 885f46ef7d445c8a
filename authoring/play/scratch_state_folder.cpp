#include "authoring/play/scratch_state_folder.h"

#include "common/binary_io.h"
#include "common/game_path.h"
#include "player/persist/save_slots.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace vex {

namespace {

namespace fs = std::filesystem;

// Copies a file as the player would read it, with its last-write time, which
// the save and load menus show as the slot's date.  A file the player cannot
// read (a FIFO, a device, a link that loops, no permission) stays out of the
// copy, as the player treats it as missing; only a failed write of the copy
// fails.
bool copyReadableFile(const fs::path& from, const fs::path& to) {
  const auto bytes = readWholeFile(from, SIZE_MAX);
  if (!bytes) return true;
  {
    std::ofstream out(to, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(from, error);
  if (!error) fs::last_write_time(to, time, error);
  return !error;
}

// The folder's files and, below it, its real folders (a linked folder could
// lead back up and is left out).
bool copyReadableTree(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::create_directory(to, error) && error) return false;
  for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    const fs::path target = to / it->path().filename();
    const bool copied = it->is_symlink(typeError) || !it->is_directory(typeError)
                            ? copyReadableFile(it->path(), target)
                            : copyReadableTree(it->path(), target);
    if (!copied) return false;
  }
  return true;
}

bool copyStateFiles(const fs::path& gameFolder, const fs::path& scratch) {
  const GamePath game(gameFolder);
  std::error_code error;
  const auto saveFolder = game.resolve(SaveSlots::kSaveFolder);
  if (saveFolder && fs::is_directory(*saveFolder, error) &&
      !copyReadableTree(*saveFolder, scratch / saveFolder->filename()))
    return false;
  for (const GamePath::Listing& slot : game.listFiles("", SaveSlots::kSlotFilePattern)) {
    if (!copyReadableFile(slot.path, scratch / slot.path.filename())) return false;
  }
  return true;
}

}  // namespace

std::optional<ScratchStateFolder> ScratchStateFolder::copyOf(const fs::path& gameFolder) {
  return copyOf(gameFolder, fs::temp_directory_path());
}

std::optional<ScratchStateFolder> ScratchStateFolder::copyOf(const fs::path& gameFolder, const fs::path& parent) {
  std::string pattern = (parent / "vexrun-state-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  ScratchStateFolder folder{fs::path(pattern)};
  if (!copyStateFiles(gameFolder, folder.path())) return std::nullopt;
  return folder;
}

ScratchStateFolder::~ScratchStateFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace vex
