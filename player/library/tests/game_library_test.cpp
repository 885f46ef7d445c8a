/*
 * Checks the library without any window: how a game folder is summarised, how folders are added,
 * and what the library's file keeps. The games are small compiled scripts written by the fixture
 * into a temporary folder. Tests of saving load the file into a fresh or reloaded GameLibrary, so
 * they see what was written and not what was in memory.
 */
#include "player/library/game_library.h"

#include "player/library/game_folder.h"
#include "player/library/tests/library_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vex {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

class GameLibraryTest : public testing::LibraryFixture {
 protected:
  // Has the same "vex091/library.json" ending as the default file, which the last test relies on.
  // The folders above it do not exist at first, so saving has to create them.
  fs::path libraryFile() const { return root_ / "data" / "vex091" / "library.json"; }
};

TEST_F(GameLibraryTest, AGameFolderIsSummarisedByItsTitleAndTitlePicture) {
  struct Case {
    const char* title;
    const char* before;
    const char* after;
    const char* picture;
  };
  // The picture loaded before the title screen wins over a later one; with none before, the first
  // one after it is taken; with neither, the name is empty. makeGame() writes only the earlier
  // picture to disk, so "first.bmp" is found from the script alone. All cases reuse one folder,
  // and the "title.bmp" left by the first must not turn up in the last.
  for (const Case& c : {Case{"夏の終わり", "title.bmp", "sky.bmp", "title.bmp"},
                        Case{"", "", "first.bmp", "first.bmp"}, Case{"題", "", "", ""}}) {
    SCOPED_TRACE(c.title);
    const auto summary = summariseGameFolder(makeGame("game", c.title, c.before, c.after));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->title, c.title);
    EXPECT_EQ(summary->titlePicture, c.picture);
  }
  fs::create_directories(root_ / "empty");
  // A folder without a compiled script has no summary at all, unlike a game with an empty title.
  EXPECT_FALSE(summariseGameFolder(root_ / "empty"));
}

TEST_F(GameLibraryTest, AFolderOfGamesAddsEachOnceInNameOrder) {
  const fs::path shelf = root_ / "shelf";
  // "b" is made before "a", so the expected order can only come from sorting by name.
  makeGame("shelf/b", "二つ目");
  makeGame("shelf/a", "一つ目");
  fs::create_directories(shelf / "notes");
  EXPECT_EQ(gameFoldersIn(shelf), (Paths{shelf / "a", shelf / "b"}));

  GameLibrary library(libraryFile());
  // addFolder() returns how many games are new: 2 for the shelf, 0 for a game already in the list,
  // 0 for a folder without one.
  EXPECT_EQ(library.addFolder(shelf), 2u);
  EXPECT_EQ(library.addFolder(shelf / "a"), 0u);
  EXPECT_EQ(library.addFolder(shelf / "notes"), 0u);
  ASSERT_EQ(library.games().size(), 2u);
  EXPECT_EQ(library.games()[0].title, "一つ目");
  EXPECT_EQ(library.games()[1].title, "二つ目");
  EXPECT_EQ(library.games()[1].folder, fs::canonical(shelf / "b"));
}

TEST_F(GameLibraryTest, TheListOptionsAndLastPlayKeepAndAGoneFolderShowsAsMissing) {
  const fs::path kept = makeGame("kept", "残る");
  const fs::path gone = makeGame("gone", "消える");
  {
    GameLibrary library(libraryFile());
    library.addFolder(kept);
    library.addFolder(gone);
    GameOptions options;
    options.uiLanguage = "en";
    options.readingAids.textToWebSocket = true;
    options.readingAids.webSocketPort = 7000;
    options.readingAids.readAloud = true;
    options.readingAids.speechRate = -30;
    library.setOptions(0, options);
    library.markPlayed(1, 1'700'000'000);
    ASSERT_TRUE(library.save());
  }
  fs::remove_all(gone);

  GameLibrary library(libraryFile());
  ASSERT_TRUE(library.load());
  ASSERT_EQ(library.games().size(), 2u);
  const LibraryGame& first = library.games()[0];
  EXPECT_FALSE(first.missing);
  EXPECT_EQ(first.options.uiLanguage, "en");
  EXPECT_TRUE(first.options.readingAids.textToWebSocket && first.options.readingAids.readAloud);
  EXPECT_EQ(first.options.readingAids.webSocketPort, 7000);
  EXPECT_EQ(first.options.readingAids.speechRate, -30);
  EXPECT_FALSE(first.lastPlayed);
  const LibraryGame& second = library.games()[1];
  // A missing game keeps its title and last play, and stays in the list until it is removed.
  EXPECT_TRUE(second.missing);
  EXPECT_EQ(second.title, "消える");
  EXPECT_EQ(second.lastPlayed, 1'700'000'000);

  library.remove(1);
  ASSERT_TRUE(library.save());
  ASSERT_TRUE(library.load());
  EXPECT_EQ(library.games().size(), 1u);
}

TEST_F(GameLibraryTest, AMissingFileIsAnEmptyLibraryAndABrokenOneIsKeptAside) {
  GameLibrary library(libraryFile());
  EXPECT_TRUE(library.load());
  EXPECT_TRUE(library.games().empty());
  fs::create_directories(libraryFile().parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before load()
  // reads it.
  std::ofstream(libraryFile()) << "{ not json";
  EXPECT_FALSE(library.load());
  // Saving after a failed load must not destroy the broken file: its text is expected beside it,
  // under ".unreadable".
  library.addFolder(makeGame("new", "新しい"));
  ASSERT_TRUE(library.save());
  std::ifstream aside(libraryFile().string() + ".unreadable");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{ not json");
}

TEST_F(GameLibraryTest, TheListLivesInTheXdgDataFolder) {
  // The environment belongs to the whole process, so the variable is taken out again for the tests
  // that follow.
  setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  EXPECT_EQ(GameLibrary::defaultFile(), libraryFile());
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace vex
