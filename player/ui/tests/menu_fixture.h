#pragma once

// A started game waiting in its script runner, with a message window drawn
// over a grey picture, for tests of the menus: input goes through the
// headless platform and the Game, as the player's would.

#include "player/message/tests/message_scene_fixture.h"
#include "player/testing/golden_screen.h"
#include "player/ui/menu_scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vex::testing {

// The grey picture after the menus' darkening: 95 × 0x80 / 256.
inline constexpr std::uint32_t kDarkenedPicture = 0x2F2F2F;

class MenuFixture : public MessageSceneFixture {
 protected:
  void SetUp() override {
    MessageSceneFixture::SetUp();
    fill(game_->imageScreen(), kPicture);
    window().drawText(cp932("メニューの下のメッセージ"));
    headless_.window().clearPresented();
  }

  // Presses and releases each key in turn.
  void keys(std::initializer_list<std::uint32_t> virtualKeys) {
    for (const std::uint32_t key : virtualKeys) {
      headless_.pressKey(key);
      headless_.releaseKey(key);
      deliver();
    }
  }
  void pointAt(Point position) {
    headless_.moveMouse(position);
    deliver();
  }
  void leftClick() {
    headless_.leftClick();
    deliver();
  }
  void rightClick() {
    headless_.rightClick();
    deliver();
  }

  static std::vector<int> hoveredRows(const MenuScene& menu) {
    std::vector<int> rows;
    for (int row = 0; row < menu.itemCount(); ++row) {
      if (menu.item(row).hovered) rows.push_back(row);
    }
    return rows;
  }
  static Point centreOf(const MenuItem& item) {
    return {item.area.x + item.area.width / 2, item.area.y + item.area.height / 2};
  }

  // A copy of the display screen as it is now.
  std::unique_ptr<PixelBuffer> screenNow() {
    auto copy = std::make_unique<PixelBuffer>();
    copy->create(640, 480, 24);
    game_->displayScreen().copyTo(*copy);
    return copy;
  }
  // Whether the display screen, and the window's picture, are `expected` exactly.
  ::testing::AssertionResult screenIs(const PixelBuffer& expected) {
    const PixelDifference onScreen = differenceOf(game_->displayScreen(), {0, 0, 640, 480}, expected);
    if (onScreen.count != 0) return ::testing::AssertionFailure() << onScreen.count << " pixels differ on the screen";
    for (std::int32_t y = 0; y < 480; ++y) {
      for (std::int32_t x = 0; x < 640; ++x) {
        if (headless_.window().pixel(x, y) != colourAt(expected, x, y))
          return ::testing::AssertionFailure() << "the window differs first at " << x << ", " << y;
      }
    }
    return ::testing::AssertionSuccess();
  }
  // Whether the row shows its picture for its state on the display screen.
  ::testing::AssertionResult showsState(const MenuItem& item) {
    const PixelDifference shown = differenceOf(game_->displayScreen(), item.area, item.shownImage());
    if (shown.count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown.count << " pixels of the row differ from its state's picture";
  }
};

}  // namespace vex::testing
