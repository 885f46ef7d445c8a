// The watcher's thread tells the window thread of a source saved, as an
// editor saves it: written in place, or written aside and moved over it.

#include "player/reload/source_watcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace vex {
namespace {

namespace fs = std::filesystem;

class SourceWatcherTest : public ::testing::Test {
 protected:
  SourceWatcherTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-watch-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    queue_.setWakeHandler([this] {
      const std::lock_guard lock(mutex_);
      ++posts_;
      woken_.notify_all();
    });
  }
  ~SourceWatcherTest() override { fs::remove_all(folder_); }

  void save(const std::string& name) const { std::ofstream(folder_ / name) << "'a'p:\n"; }

  // Waits for the message the watcher posts, as long as a loaded machine
  // may take, and takes it.
  bool sourcesSavedArrives() {
    std::unique_lock lock(mutex_);
    const bool arrived = woken_.wait_for(lock, std::chrono::seconds(30),
                                         [this] { return queue_.contains(MessageType::SourcesSaved); });
    queue_.take();
    return arrived;
  }

  fs::path folder_;
  MessageQueue queue_;
  std::mutex mutex_;
  std::condition_variable woken_;
  std::atomic<int> posts_ = 0;  // every message posted, taken or not
};

TEST_F(SourceWatcherTest, TellsOfASourceWrittenOrMovedInAndNotOfOtherFiles) {
  const SourceWatcher watcher(folder_, {"start.txt", "scene2.txt"}, queue_);
  ASSERT_TRUE(watcher.watching());

  save("notes.txt");
  save("script.asm");
  save("START.TXT");
  ASSERT_TRUE(sourcesSavedArrives()) << "written in place, letter case aside";
  EXPECT_EQ(posts_, 1) << "the other files are not sources";

  save("scene2.txt~");
  fs::rename(folder_ / "scene2.txt~", folder_ / "scene2.txt");
  ASSERT_TRUE(sourcesSavedArrives()) << "moved over the source";
  EXPECT_EQ(posts_, 2);
}

TEST_F(SourceWatcherTest, AFolderThatCannotBeWatchedIsSaidSo) {
  const SourceWatcher watcher(folder_ / "gone", {"start.txt"}, queue_);
  EXPECT_FALSE(watcher.watching());
}

}  // namespace
}  // namespace vex
