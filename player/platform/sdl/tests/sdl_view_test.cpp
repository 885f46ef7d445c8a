#include "player/platform/sdl/sdl_view.h"

#include <gtest/gtest.h>

#include <string>

namespace vex {
namespace {

// Every window pixel of the picture's rectangle maps to a picture pixel whose
// own rectangle holds it, and the corners map to the corners.
void expectExactInverse(const SdlView& view, const std::string& what) {
  const Rect picture = view.pictureToWindow(Rect{0, 0, 640, 480});
  EXPECT_EQ(view.toPicture({picture.x, picture.y}), (Point{0, 0})) << what;
  EXPECT_EQ(view.toPicture({picture.right() - 1, picture.bottom() - 1}), (Point{639, 479})) << what;
  // Just left of the picture the result must be negative. Rounding towards zero would count the
  // pixel as column 0, and a click in the margin would hit the picture.
  EXPECT_LT(view.toPicture({picture.x - 1, picture.y}).x, 0) << what;
  EXPECT_GE(view.toPicture({picture.right(), picture.y}).x, 640) << what;
  for (std::int32_t x = picture.x; x < picture.right(); ++x) {
    const Point at = view.toPicture({x, picture.y});
    // At twice the size with no margin, window x 5 gives picture x 2, whose rectangle spans 4 and
    // 5.
    const Rect pixel = view.pictureToWindow(Rect{at.x, at.y, 1, 1});
    ASSERT_TRUE(x >= pixel.x && x < pixel.right()) << what << ": window x " << x << " to picture x " << at.x;
  }
}

TEST(SdlViewTest, AWindowKeepsTheBarAtItsSizeAndFitsThePictureBelowIt) {
  // The scale is the smaller of width / 640 and (height - 20) / 480, and the spare room is split
  // evenly. For 1366 × 748 that is 728 / 480: the width 970.67 rounds to 971, and half of the
  // remaining 395 gives a left edge of 197. For 1280 × 1100, 120 spare lines put the picture at 20
  // + 60.
  const struct {
    Size client;
    Rect picture;
    bool whole;
  } cases[] = {
      {{640, 500}, {0, 20, 640, 480}, true},
      {{1280, 980}, {0, 20, 1280, 960}, true},     // twice the size
      {{1920, 1460}, {0, 20, 1920, 1440}, true},   // three times
      {{1600, 980}, {160, 20, 1280, 960}, true},   // pillar-boxed
      {{1280, 1100}, {0, 80, 1280, 960}, true},    // letter-boxed
      {{1000, 770}, {0, 20, 1000, 750}, false},    // 1.5625 times: smooth
      {{1366, 748}, {197, 20, 971, 728}, false},   // a maximised laptop window
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.client.width) + "x" + std::to_string(c.client.height);
    const SdlView view = SdlView::windowed(20, c.client);
    EXPECT_EQ(view.pictureToWindow(Rect{0, 0, 640, 480}), c.picture) << what;
    EXPECT_EQ(view.scalesByWholeMultiple(), c.whole) << what;
    EXPECT_EQ(view.barWidth(), c.client.width) << what << ": the bar spans the window";
    EXPECT_EQ(view.toWindow(Rect{0, 0, 100, 20}), (Rect{0, 0, 100, 20})) << what << ": the bar is not scaled";
    EXPECT_EQ(view.toView({c.client.width - 1, 5}), (Point{c.client.width - 1, 5})) << what;
    EXPECT_LT(view.toPicture({c.picture.x, 19}).y, 0) << what << ": the bar lies above the picture";
    expectExactInverse(view, what);
  }
  // The reverse question: the window needed for a given picture size is 20 lines taller.
  EXPECT_EQ(SdlView::windowedClient(20, {1280, 960}), (Size{1280, 980}));
}

TEST(SdlViewTest, FullScreenScalesThePictureAndTheBarOverItWithTheAspectKept) {
  // No lines are set aside for the bar here. 1920 × 1080 allows 1080 / 480 = 2.25 times, so the
  // picture is 1440 wide with 240 on either side.
  const struct {
    std::int32_t width, height;
    Rect picture;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {240, 0, 1440, 1080}},  // pillar-boxed
      {1280, 1024, {0, 32, 1280, 960}},    // letter-boxed
      {1024, 768, {0, 0, 1024, 768}},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    const SdlView view = SdlView::fullScreen(c.width, c.height);
    EXPECT_EQ(view.pictureToWindow(Rect{0, 0, 640, 480}), c.picture) << what;
    EXPECT_EQ(view.toWindow(Rect{0, 0, 640, 20}), view.pictureToWindow(Rect{0, 0, 640, 20}))
        << what << ": the bar covers the picture's top";
    // The bar is laid out in the picture's own 640 columns and scaled afterwards, unlike in a
    // window.
    EXPECT_EQ(view.barWidth(), 640);
    expectExactInverse(view, what);
  }
  // The margins lie outside the picture: above it counts as the top edge.
  EXPECT_LT(SdlView::fullScreen(1280, 1024).toView({10, 5}).y, 0);
  EXPECT_LT(SdlView::fullScreen(1920, 1080).toView({5, 10}).x, 0);
}

// Integer scaling leaves the rest of the room to the bars, in a window
// and in full screen, and clicks still land on the pixel under them.
TEST(SdlViewTest, IntegerScalingTakesTheLargestWholeMultipleBetweenBars) {
  const SdlView window = SdlView::windowed(20, {1001, 797}, Scaling::Integer);
  EXPECT_EQ(window.pictureToWindow(Rect{0, 0, 640, 480}), (Rect{180, 168, 640, 480}));
  EXPECT_TRUE(window.scalesByWholeMultiple());
  expectExactInverse(window, "window 1001x777");
  const SdlView screen = SdlView::fullScreen(1920, 1080, Scaling::Integer);
  EXPECT_EQ(screen.pictureToWindow(Rect{0, 0, 640, 480}), (Rect{320, 60, 1280, 960}));
  EXPECT_EQ(screen.pictureSize(), (Size{1280, 960}));
  expectExactInverse(screen, "full screen 1920x1080");
}

}  // namespace
}  // namespace vex
