// A report folder written again: the earlier storyboard's pictures that the
// new one does not show go, and nothing else.

#include "authoring/storyboard/stale_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vex {
namespace {

namespace fs = std::filesystem;

// Checks which files a rewritten report folder loses, using real files in a temporary folder made
// afresh for each test and deleted with the fixture. The folder starts with pictures but no
// index.html; a test adds one through writeIndex, collects the names it yields, and compares what
// left() lists after the removal.
class StalePicturesTest : public ::testing::Test {
 protected:
  StalePicturesTest() {
    // mkdtemp overwrites the XXXXXX in place, so the path has to be in a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "vex-stale-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    for (const char* name : {"page-1.png", "page-2.png", "page-3.png", "page-9.png", "title.png", "notes.png"})
      std::ofstream(folder_ / name) << "png";
  }
  ~StalePicturesTest() override { fs::remove_all(folder_); }

  void writeIndex(const std::string& title) const {
    // The unnamed stream closes at the end of this statement, so the page is fully on disk before
    // a test reads it.
    std::ofstream(folder_ / "index.html")
        << "<html><head><title>" << title << "</title></head><body>"
        << "<img class=\"title\" src=\"title.png\"><img src=\"page-1.png\"><img src=\"page-2.png\">"
        << "<img src=\"page-3.png\"><img src=\"notes.png\"><img src=\"../elsewhere/page-4.png\"></body></html>";
  }

  std::set<std::string> left() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path folder_;
};

TEST_F(StalePicturesTest, RemovesOnlyTheEarlierStoryboardsPicturesTheNewOneDoesNotShow) {
  writeIndex("Storyboard: game");
  const std::set<std::string> earlier = storyboardPictures(folder_);
  // The page also links notes.png and ../elsewhere/page-4.png, yet neither counts as a storyboard
  // picture.
  EXPECT_EQ(earlier, (std::set<std::string>{"page-1.png", "page-2.png", "page-3.png", "title.png"}));

  RouteMap routes;
  routes.pages.resize(2);
  routes.pages[0].picture = "page-1.png";
  routes.pages[1].picture = "page-2.png";
  removeStalePictures(folder_, earlier, routes);
  // page-3.png and title.png go, being in the earlier set but on neither new page; page-9.png
  // stays because the earlier index never named it.
  EXPECT_EQ(left(), (std::set<std::string>{"index.html", "page-1.png", "page-2.png", "page-9.png", "notes.png"}));
}

TEST_F(StalePicturesTest, AFolderWithoutAStoryboardHasNoneToRemove) {
  EXPECT_TRUE(storyboardPictures(folder_).empty()) << "no index.html";
  // The body is the same as in the other test, so only the title can make the result empty.
  writeIndex("My photos");
  EXPECT_TRUE(storyboardPictures(folder_).empty()) << "another page";
}

}  // namespace
}  // namespace vex
