#include "authoring/play/state_file_copy.h"

#include "common/binary_io.h"
#include "common/compiled_script_file.h"
#include "common/compiled_script_search.h"
#include "common/game_path.h"
#include "player/persist/read_flags_file.h"
#include "player/persist/save_record.h"
#include "player/persist/save_slots.h"
#include "player/persist/settings_file.h"
#include "player/persist/window_size_file.h"
#include "player/script/fresh_read_flags.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace vex {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReadFlagsFileName = "savedata\\Yonda.dat";
// A read-flags file up to this much past its header is copied whole; a
// longer one only as far as the game's table reaches.
constexpr std::uint64_t kSmallReadFlagsTable = std::uint64_t{1} << 20;

// How the player reads a file: its first bytes, up to a limit, and for a
// state file also its last bytes, where the save and load menus find the
// time stamp.
struct Reading {
  std::uint64_t headBytes = 0;
  bool timeStampAtEnd = false;
  bool readFlagsTable = false;  // the head reaches as far as the game's read-flags table
};

// As far as the player reads the read-flags file: its header and the table
// that the game's compiled script makes.
std::uint64_t readFlagsReach(const fs::path& gameFolder, std::uint64_t fileSize) {
  if (fileSize <= ReadFlagsFile::kHeaderSize + kSmallReadFlagsTable) return fileSize;
  const auto scripts = findCompiledScripts(GamePath(gameFolder));
  const auto header = scripts.empty() ? std::nullopt : openCompiledScript(scripts.front().path);
  if (!header) return 0;
  return ReadFlagsFile::kHeaderSize + freshReadFlags(*header, scripts.front().path).readFlagsSize();
}

class BoundedCopy {
 public:
  BoundedCopy(const fs::path& gameFolder, const fs::path& scratch) : game_(gameFolder), scratch_(scratch) {}

  // False only when a copy cannot be written.
  bool copy(std::string_view name, Reading reading) {
    const auto from = game_.findFile(name);
    std::error_code error;
    const std::uint64_t size = from ? fs::file_size(*from, error) : 0;
    if (!from || error) return true;
    if (reading.readFlagsTable) reading.headBytes = readFlagsReach(game_.root(), size);
    const auto head = readFileRange(*from, 0, std::size_t(std::min(size, reading.headBytes)));
    if (!head) return true;
    const fs::path to = scratch_ / from->lexically_relative(game_.root());
    if (!writeNewFile(to, *head)) return false;
    if (reading.timeStampAtEnd && size > head->size() && !copyTail(*from, to, size)) return false;
    const fs::file_time_type time = fs::last_write_time(*from, error);
    if (!error) fs::last_write_time(to, time, error);
    return !error;
  }

  // The save folder itself, so that the run can save into it.
  bool makeSaveFolder() {
    const auto folder = game_.resolve(SaveSlots::kSaveFolder);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return true;
    fs::create_directory(scratch_ / folder->lexically_relative(game_.root()), error);
    return !error;
  }

 private:
  // The file's last bytes at their place, the bytes between left a hole
  // that takes no room, so that the copy has the original's size.
  static bool copyTail(const fs::path& from, const fs::path& to, std::uint64_t size) {
    const std::uint64_t tailStart = size - std::min<std::uint64_t>(size, SystemTime::kEncodedSize);
    const auto tail = readFileRange(from, tailStart, SystemTime::kEncodedSize);
    if (!tail) return true;
    const int fd = ::open(to.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool written = ::ftruncate(fd, off_t(size)) == 0 &&
                         ::pwrite(fd, tail->data(), tail->size(), off_t(tailStart)) == ssize_t(tail->size());
    return ::close(fd) == 0 && written;
  }

  GamePath game_;
  fs::path scratch_;
};

}  // namespace

bool copyStateFiles(const fs::path& gameFolder, const fs::path& scratch) {
  BoundedCopy files(gameFolder, scratch);
  if (!files.makeSaveFolder()) return false;
  constexpr Reading kStateFile{.headBytes = SaveRecord::kMaxFileSize, .timeStampAtEnd = true};
  std::vector<std::pair<std::string, Reading>> names{
      {std::string(settingsFileName()), {.headBytes = kSettingsFileLongest}},
      {std::string(windowSizeFileName()), {.headBytes = kWindowSizeFileSize}},
      {std::string(kReadFlagsFileName), {.readFlagsTable = true}},
      {std::string(SaveSlots::autoSaveFileName()), kStateFile},
      {std::string(SaveSlots::titleFileName()), kStateFile},
  };
  for (int slot = SaveSlots::kFirstSlot; slot <= SaveSlots::kLastSlot; ++slot) {
    names.push_back({SaveSlots::slotFileName(slot), kStateFile});
  }
  return std::ranges::all_of(names, [&](const auto& file) { return files.copy(file.first, file.second); });
}

}  // namespace vex
