#include "player/persist/leftover_temporaries.h"

#include "common/binary_io.h"
#include "common/game_path.h"

#include <string>
#include <string_view>
#include <system_error>

namespace vex {

namespace {

bool isTemporaryOf(const std::string& fileName, std::string_view targetPattern) {
  const auto target = atomicWriteTarget(fileName);
  return target && matchesPattern(*target, targetPattern);
}

}  // namespace

void removeLeftoverTemporaries(const std::filesystem::path& folder, std::string_view targetPattern) {
  std::error_code listing;
  for (std::filesystem::directory_iterator entry(folder, listing), end; !listing && entry != end;
       entry.increment(listing)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && isTemporaryOf(entry->path().filename().string(), targetPattern))
      std::filesystem::remove(entry->path(), ignored);
  }
}

}  // namespace vex
