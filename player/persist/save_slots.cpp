/*
 * Maps slots to file names and moves save records between memory and files below folder_. Each
 * operation first resolves its name; a name that does not resolve gives false from write() and
 * nullopt from read() and lastWriteTime(). Callers get no reason for a failure, so a missing file
 * and a damaged one look alike to them.
 */
#include "player/persist/save_slots.h"

#include "common/binary_io.h"
#include "player/persist/leftover_temporaries.h"

#include <system_error>

namespace vex {

namespace {

constexpr std::string_view kAutoSaveFileName = "savedata\\AutoSave.dat";
constexpr std::string_view kTitleFileName = "savedata\\Title.dat";

// Pads to two digits: 7 gives "07" and 12 gives "12".
std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

std::string SaveSlots::slotFileName(int slot) {
  std::string name = "save_" + twoDigits(slot) + ".dat";
  // The slots up to this limit have no folder in their name; later ones go into the save folder.
  if (slot <= kLastSlotBesideTheGame) return name;
  return "savedata\\" + name;
}

std::string_view SaveSlots::autoSaveFileName() { return kAutoSaveFileName; }

std::string_view SaveSlots::titleFileName() { return kTitleFileName; }

bool SaveSlots::write(std::string_view name, const SaveRecord& record) const {
  const auto path = folder_.resolve(name);
  const auto bytes = encodeSaveFile(record);
  // The file is touched only when both the path and the bytes exist, so a record that cannot be
  // encoded leaves the earlier save in place.
  return path && bytes && writeFileAtomically(*path, *bytes);
}

std::optional<SaveRecord> SaveSlots::read(std::string_view name) const {
  const auto path = folder_.resolve(name);
  std::error_code error;
  // The overload with an error code returns false instead of throwing when the file cannot be
  // examined.
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  const auto bytes = readFileRange(*path, 0, SaveRecord::kMaxFileSize);
  if (!bytes) return std::nullopt;
  return decodeSaveFile(*bytes);
}

std::optional<SystemTime> SaveSlots::lastWriteTime(std::string_view name) const {
  const auto path = folder_.resolve(name);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  return SystemTime::ofFileLastWrite(*path);
}

void SaveSlots::removeLeftoverTemporaries() const {
  // The qualification is needed because the member of the same name hides the free function.
  if (const auto saveFolder = folder_.resolve(kSaveFolder)) vex::removeLeftoverTemporaries(*saveFolder);
  vex::removeLeftoverTemporaries(folder_.root(), kSlotFilePattern);
}

}  // namespace vex
