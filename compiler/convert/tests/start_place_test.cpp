// Where --start begins: the page holding a source line, or a label, of a
// source beside the game that still compiles to its script.

#include "compiler/convert/start_place.h"

#include "common/binary_io.h"
#include "compiler/convert/game_recompiler.h"
#include "compiler/convert/source_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vex {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSource =
    "'a'n:\n"              // 1
    "'b'p:\n"              // 2
    "label_set mid:\n"     // 3
    "'c'n:\n"              // 4
    "'d'p:\n"              // 5
    "menu_item mid,x:\n"   // 6
    "menu_open:\n"         // 7
    "'e'p:\n";             // 8

class StartPlaceTest : public ::testing::Test {
 protected:
  StartPlaceTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-start-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    writeSource(kSource);
    const Recompiled compiled = recompileSources(GamePath(folder_), std::vector<std::string>{"start.txt"});
    EXPECT_FALSE(compiled.error);
    EXPECT_TRUE(writeFileAtomically(folder_ / "game.asm", compiled.image));
    map_.emplace(compiled.maps.front());
  }
  ~StartPlaceTest() override { fs::remove_all(folder_); }

  void writeSource(std::string_view text) const { std::ofstream(folder_ / "start.txt", std::ios::binary) << text; }

  // The line of the instruction the place starts at, or the error.
  std::string startOf(std::string_view where) const {
    const auto place = findStartPlace(GamePath(folder_), folder_ / "game.asm", where);
    if (const auto* error = std::get_if<std::string>(&place)) return *error;
    const StartPlace& start = std::get<StartPlace>(place);
    EXPECT_EQ(start.script, 0u);
    return "line " + std::to_string(map_->lineAt(start.offset));
  }

  fs::path folder_;
  std::optional<SourceMap> map_;
};

TEST_F(StartPlaceTest, StartsAtThePageHoldingTheLineOrAtTheLabel) {
  const struct {
    const char* where;
    const char* start;
  } cases[] = {
      {"start.txt:1", "line 1"},
      {"start.txt:2", "line 1"},  // the page began at line 1
      {"start.txt:4", "line 3"},  // after the page ended at line 2
      {"start.txt:5", "line 3"},
      {"start.txt:7", "line 6"},  // the choice is on the page of its items
      {"start.txt:8", "line 8"},  // after the choice
      {"start.txt:mid", "line 4"},
      {"START.TXT:1", "line 1"},
      {"some/folder/start.txt:4", "line 3"},
      {"start.txt:99", "start.txt has no instruction at line 99 or after it"},
      {"start.txt:nowhere", "start.txt defines no label nowhere"},
      {"other.txt:1", "game.asm holds no script other.txt"},
      {"start.txt", "a start place is FILE:LINE or FILE:LABEL, such as start.txt:12"},
      {"start.txt:", "a start place is FILE:LINE or FILE:LABEL, such as start.txt:12"},
  };
  for (const auto& c : cases) EXPECT_EQ(startOf(c.where), c.start) << c.where;
}

TEST_F(StartPlaceTest, ASourceEditedSinceItWasCompiledIsNoGuide) {
  writeSource(std::string("n:\n") + std::string(kSource));
  EXPECT_EQ(startOf("start.txt:4"),
            "start.txt beside the game does not compile to its script in game.asm: compile it again");
}

}  // namespace
}  // namespace vex
