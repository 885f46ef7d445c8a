/*
 * Checks the golden picture comparison at two levels. The first test compares buffers in memory
 * and looks at the count and the bounds of the differing pixels. The file tests share a fixture
 * that gives each test its own folder and a grey 16 x 8 screen, and they steer matchesGolden
 * through an environment variable: first write the golden, then switch writing off, change pixels
 * and compare. The fixture puts the variable back at the end.
 */
#include "player/testing/golden_screen.h"

#include "player/testing/screen_pixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vex::testing {
namespace {

constexpr std::uint32_t kGrey = 0x606060;

void paint(PixelBuffer& picture, std::int32_t x, std::int32_t y, std::uint32_t colour) {
  picture.tintRect(x, y, 1, 1, colour, 255);
}

TEST(GoldenScreenTest, FindsTheRectangleAroundEveryDifferingPixelInScreenCoordinates) {
  struct Case {
    const char* name;
    std::vector<Point> changed;  // in the reference
    std::int64_t count;
    Rect bounds;
  };
  const Rect area{10, 5, 20, 12};
  // Changed points count from the area's corner, the expected bounds from the screen's: (3, 4)
  // becomes (10 + 3, 5 + 4) = (13, 9). The column has three differing pixels, but its bounds reach
  // from row 2 to row 9 and so are 8 high.
  const std::vector<Case> cases{
      {"same", {}, 0, {}},
      {"one pixel", {{3, 4}}, 1, {13, 9, 1, 1}},
      {"corners", {{0, 0}, {19, 11}}, 2, {10, 5, 20, 12}},
      {"a column", {{7, 2}, {7, 3}, {7, 9}}, 3, {17, 7, 1, 8}},
  };
  PixelBuffer screen;
  ASSERT_TRUE(screen.create(40, 30, 24));
  fill(screen, kGrey);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer reference;
    ASSERT_TRUE(reference.create(area.width, area.height, 24));
    fill(reference, kGrey);
    for (const Point& p : c.changed) paint(reference, p.x, p.y, 0xFFFFFF);
    const PixelDifference difference = differenceOf(screen, area, reference);
    EXPECT_EQ(difference.count, c.count);
    EXPECT_EQ(difference.bounds, c.bounds);
  }
}

class GoldenFileTest : public ::testing::Test {
 protected:
  GoldenFileTest() {
    if (const char* update = std::getenv(kUpdate)) saved_ = update;
    // mkdtemp replaces the X's in place, so it needs a writable string rather than a literal.
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "golden-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    // The golden takes the folder's unique name, because the "-actual.png" file that the
    // destructor removes is named after its stem and lies in the shared temporary directory.
    golden_ = folder_ / (folder_.filename().string() + ".png");
    screen_.create(16, 8, 24);
    fill(screen_, kGrey);
  }
  ~GoldenFileTest() override {
    // A variable that was not set before is removed again, not left empty, so that later tests in
    // the process find the environment unchanged.
    if (saved_)
      setenv(kUpdate, saved_->c_str(), 1);
    else
      unsetenv(kUpdate);
    // With an error code passed in, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    std::filesystem::remove(std::filesystem::path(::testing::TempDir()) / (golden_.stem().string() + "-actual.png"),
                            ignored);
  }

  static constexpr const char* kUpdate = "VEX_UPDATE_GOLDENS";
  std::optional<std::string> saved_;
  std::filesystem::path folder_;
  std::filesystem::path golden_;
  PixelBuffer screen_;
};

TEST_F(GoldenFileTest, WritesTheGoldenOnlyWhenAskedAndThenReportsWhereTheScreenDiffers) {
  // The variable is set but says "0", so this also checks that its mere presence does not count as
  // asking.
  setenv(kUpdate, "0", 1);
  const ::testing::AssertionResult missing = matchesGolden(screen_, golden_);
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("VEX_UPDATE_GOLDENS=1"), std::string::npos) << missing.message();
  EXPECT_FALSE(std::filesystem::exists(golden_));

  setenv(kUpdate, "1", 1);
  EXPECT_TRUE(matchesGolden(screen_, golden_));
  ASSERT_TRUE(std::filesystem::exists(golden_));

  setenv(kUpdate, "0", 1);
  EXPECT_TRUE(matchesGolden(screen_, golden_));
  paint(screen_, 5, 6, 0x0000FF);
  const ::testing::AssertionResult changed = matchesGolden(screen_, golden_);
  EXPECT_FALSE(changed);
  EXPECT_NE(std::string(changed.message()).find("1 pixel differs"), std::string::npos) << changed.message();
  EXPECT_NE(std::string(changed.message()).find("within (5, 6) 1 x 1"), std::string::npos) << changed.message();
  EXPECT_FALSE(matchesGolden(screen_, {0, 0, 8, 8}, golden_)) << "a golden of another size never matches";
  // Columns 10 to 17 are asked for, but the screen is 16 wide and ends at column 15.
  EXPECT_FALSE(matchesGolden(screen_, {10, 0, 8, 8}, golden_)) << "an area beyond the screen never matches";
}

TEST_F(GoldenFileTest, ComparesARectangleOfTheScreenAlone) {
  setenv(kUpdate, "1", 1);
  // Covers columns 4 to 9 and rows 2 to 4, so (9, 4) is the last pixel that still counts.
  const Rect area{4, 2, 6, 3};
  ASSERT_TRUE(matchesGolden(screen_, area, golden_));
  setenv(kUpdate, "0", 1);
  paint(screen_, 0, 0, 0xFFFFFF);  // outside the area
  EXPECT_TRUE(matchesGolden(screen_, area, golden_));
  paint(screen_, 9, 4, 0xFFFFFF);  // its bottom-right pixel
  EXPECT_FALSE(matchesGolden(screen_, area, golden_));
}

}  // namespace
}  // namespace vex::testing
