#include "tools/vexrun/scratch_state_folder.h"

#include "common/game_path.h"
#include "player/persist/save_slots.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace vex {

namespace {

namespace fs = std::filesystem;

bool copyStateFiles(const fs::path& gameFolder, const fs::path& scratch) {
  const GamePath game(gameFolder);
  std::error_code error;
  const auto saveFolder = game.resolve(SaveSlots::kSaveFolder);
  if (saveFolder && fs::is_directory(*saveFolder, error)) {
    fs::copy(*saveFolder, scratch / saveFolder->filename(), fs::copy_options::recursive, error);
    if (error) return false;
  }
  for (const GamePath::Listing& slot : game.listFiles("", SaveSlots::kSlotFilePattern)) {
    fs::copy_file(slot.path, scratch / slot.path.filename(), error);
    if (error) return false;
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
