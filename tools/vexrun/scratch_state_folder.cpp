/*
 * Copies a game's save folder and slot files into a new temporary folder, which the
 * ScratchStateFolder object owns and removes with everything in it when it is destroyed. A copy
 * that fails at any file yields nullopt instead of a partial folder.
 */
#include "tools/vexrun/scratch_state_folder.h"

#include "common/game_path.h"
#include "player/persist/save_slots.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace vex {

namespace {

namespace fs = std::filesystem;

// A copy with the file's last-write time, which the save and load menus
// show as the slot's date.
bool copyWithTime(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, error);
  if (error) return false;
  const fs::file_time_type time = fs::last_write_time(from, error);
  if (!error) fs::last_write_time(to, time, error);
  return !error;
}

bool copyFolder(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directory(to, error);
  if (error) return false;
  // A folder comes before its contents, so each target's parent exists by the time it is needed. A
  // failing increment ends the loop through error, which the last return reports.
  for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path target = to / fs::relative(entry->path(), from);
    if (entry->is_directory()) {
      fs::create_directory(target, error);
      if (error) return false;
    } else if (!copyWithTime(entry->path(), target)) {
      return false;
    }
  }
  return !error;
}

bool copyStateFiles(const fs::path& gameFolder, const fs::path& scratch) {
  const GamePath game(gameFolder);
  std::error_code error;
  const auto saveFolder = game.resolve(SaveSlots::kSaveFolder);
  // A game without a save folder is no failure: there is just nothing to copy.
  if (saveFolder && fs::is_directory(*saveFolder, error) && !copyFolder(*saveFolder, scratch / saveFolder->filename()))
    return false;
  for (const GamePath::Listing& slot : game.listFiles("", SaveSlots::kSlotFilePattern)) {
    if (!copyWithTime(slot.path, scratch / slot.path.filename())) return false;
  }
  return true;
}

}  // namespace

std::optional<ScratchStateFolder> ScratchStateFolder::copyOf(const fs::path& gameFolder) {
  return copyOf(gameFolder, fs::temp_directory_path());
}

std::optional<ScratchStateFolder> ScratchStateFolder::copyOf(const fs::path& gameFolder, const fs::path& parent) {
  std::string pattern = (parent / "vexrun-state-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so pattern then holds the real path.
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  ScratchStateFolder folder{fs::path(pattern)};
  // On failure the destructor of folder removes what was copied so far.
  if (!copyStateFiles(gameFolder, folder.path())) return std::nullopt;
  return folder;
}

ScratchStateFolder::~ScratchStateFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace vex
