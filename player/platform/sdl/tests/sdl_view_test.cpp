#include "player/platform/sdl/sdl_view.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(SdlViewTest, AWindowShowsTheViewOneToOneWithThePictureBelowTheBar) {
  const SdlView view = SdlView::windowed(20);
  EXPECT_EQ(view.height(), 500);
  EXPECT_EQ(view.pictureTop(), 20);
  EXPECT_EQ(view.toWindow(Rect{0, 20, 640, 480}), (Rect{0, 20, 640, 480}));
  EXPECT_EQ(view.toView({639, 499}), (Point{639, 499}));
}

TEST(SdlViewTest, FullScreenScalesWithTheAspectKeptAndCentres) {
  const struct {
    std::int32_t width, height;
    Rect picture;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {240, 0, 1440, 1080}},  // pillar-boxed
      {1280, 1024, {0, 32, 1280, 960}},    // letter-boxed
  };
  for (const auto& c : cases) {
    const SdlView view = SdlView::fullScreen(c.width, c.height);
    EXPECT_EQ(view.pictureTop(), 0);
    const Rect picture = view.toWindow(Rect{0, 0, 640, 480});
    EXPECT_EQ(picture, c.picture) << c.width << "x" << c.height;
    EXPECT_EQ(view.toView({picture.x, picture.y}), (Point{0, 0}));
    EXPECT_EQ(view.toView({picture.right() - 1, picture.bottom() - 1}), (Point{639, 479}));
  }
  // The margins lie outside the picture: above it counts as the top edge.
  EXPECT_LT(SdlView::fullScreen(1280, 1024).toView({10, 5}).y, 0);
  EXPECT_LT(SdlView::fullScreen(1920, 1080).toView({5, 10}).x, 0);
}

}  // namespace
}  // namespace vex
