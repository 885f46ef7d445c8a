/*
 * Scans one folder, without its subfolders, and deletes regular files whose names are temporaries
 * of a ".dat" target. Errors are not reported: a file that cannot be examined or removed stays.
 */
#include "player/persist/leftover_temporaries.h"

#include "common/binary_io.h"
#include "common/sjis.h"

#include <string>
#include <string_view>
#include <system_error>

namespace vex {

namespace {

constexpr std::string_view kPlayerFileExtension = ".dat";

bool isPlayerFileTemporary(const std::string& fileName) {
  const auto target = atomicWriteTarget(fileName);
  // The target must be longer than the extension, which also keeps substr in range.
  return target && target->size() > kPlayerFileExtension.size() &&
         equalsIgnoringAsciiCase(target->substr(target->size() - kPlayerFileExtension.size()), kPlayerFileExtension);
}

}  // namespace

void removeLeftoverTemporaries(const std::filesystem::path& folder) {
  std::error_code listing;
  // A listing error, at the start or in increment(), ends the loop instead of throwing.
  for (std::filesystem::directory_iterator entry(folder, listing), end; !listing && entry != end;
       entry.increment(listing)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && isPlayerFileTemporary(entry->path().filename().string()))
      std::filesystem::remove(entry->path(), ignored);
  }
}

}  // namespace vex
