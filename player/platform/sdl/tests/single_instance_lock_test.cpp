#include "player/platform/sdl/single_instance_lock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace vex {
namespace {

TEST(SingleInstanceLockTest, OnlyOneHolderUntilItIsGone) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vex-lock-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  {
    std::optional<SingleInstanceLock> first;
    first.emplace(folder, "VEX091");
    EXPECT_TRUE(first->acquired());
    EXPECT_FALSE(SingleInstanceLock(folder, "VEX091").acquired());
    EXPECT_TRUE(SingleInstanceLock(folder, "OTHER").acquired());
    first.reset();
    EXPECT_TRUE(SingleInstanceLock(folder, "VEX091").acquired());
  }
  // A folder where no lock file can be made does not keep the player from running.
  EXPECT_TRUE(SingleInstanceLock(folder / "missing", "VEX091").acquired());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vex
