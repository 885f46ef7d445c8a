/*
 * Feeds made-up SDL events through a real SdlPlatform and compares the messages that come out, in
 * order, with the expected ones. Other tests look at the window itself: its title, and the pixels
 * read back after a frame was presented and drawn. Each test gets its own platform with the window
 * shown at its initial size, so the expected coordinates assume an unscaled 640 × 480 picture
 * under a 20-pixel bar.
 */
#include "player/platform/sdl/sdl_platform.h"

#include "common/sjis.h"
#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace vex {
namespace {

// SDL's dummy video driver: a real window and software renderer, no screen.
class SdlPlatformTest : public ::testing::Test {
 protected:
  // SDL reads the variable when its video part starts, so it must be set before the first
  // SdlPlatform is made.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

  void SetUp() override {
    sdl_ = std::make_unique<SdlPlatform>();
    // A fatal assertion, because nothing after it can work without a window; SDL's own error text
    // tells why it failed.
    ASSERT_TRUE(sdl_->isOpen()) << SDL_GetError();
    sdl_->window().show();
  }

  // Queues all events first, polls once and drains the message queue, so the result shows the
  // order and also any event that produced no message.
  std::vector<Message> translate(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    sdl_->pollEvents();
    std::vector<Message> result;
    while (const auto message = sdl_->messages().take()) result.push_back(*message);
    return result;
  }

  // The zeroed event leaves key.repeat at 0, a fresh press; tests set it to 1 themselves for a
  // held key.
  static SDL_Event key(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = modifiers;
    return event;
  }

  // x and y are window coordinates, so they count the bar's height.
  static SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
  }

  std::unique_ptr<SdlPlatform> sdl_;
};

TEST_F(SdlPlatformTest, TheTitleShowsBytes5CAnd7EAsYenSignAndOverline) {
  // The literal is split after \x5c because a hex escape takes in every hex digit that follows:
  // joined, the 100 would become part of it.
  sdl_->window().setTitle(Cp932Text("体験版").str() +
                          " \x5c"
                          "100~");
  EXPECT_STREQ(SDL_GetWindowTitle(sdl_->window().handle()), "体験版 ¥100‾");
}

TEST_F(SdlPlatformTest, KeysBecomeKeyMessagesAndSystemKeysWithAltHeld) {
  SDL_Event repeat = key(SDL_KEYDOWN, SDL_SCANCODE_F2, SDLK_F2);
  repeat.key.repeat = 1;
  EXPECT_EQ(translate({key(SDL_KEYDOWN, SDL_SCANCODE_F2, SDLK_F2), repeat, key(SDL_KEYUP, SDL_SCANCODE_F2, SDLK_F2)}),
            (std::vector<Message>{{MessageType::KeyDown, vk::F2, 0},
                                  {MessageType::KeyDown, vk::F2, kKeyRepeated},
                                  {MessageType::KeyUp, vk::F2, 0}}));
  SDL_Event altRepeat = key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
  altRepeat.key.repeat = 1;
  // Either Alt key makes a system key, with Shift held or not. The second press has no release
  // before it and is still expected without kKeyRepeated: the flag follows the event's repeat
  // field, not a count of presses.
  EXPECT_EQ(translate({key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
                       key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT | KMOD_LSHIFT), altRepeat,
                       key(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
                       key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT)}),
            (std::vector<Message>{{MessageType::SysKeyDown, vk::Return, 0},
                                  {MessageType::SysKeyDown, vk::Return, 0},
                                  {MessageType::SysKeyDown, vk::Return, kKeyRepeated},
                                  {MessageType::SysKeyUp, vk::Return, 0},
                                  {MessageType::SysKeyDown, vk::F1 + 3, 0}}));
}

TEST_F(SdlPlatformTest, PointerEventsCarryPictureCoordinatesAndTheBarKeepsItsOwn) {
  SDL_Event wheel{};
  wheel.wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  // The bar's 20 pixels are taken off y: window (100, 220) becomes (100, 200), and y 20 is the
  // picture's first row, 0. The wheel's -1 becomes -120 in the upper 16 bits, 0xFF88, with the
  // lower half zero.
  EXPECT_EQ(translate({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 100, 220),
                       button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 20), wheel}),
            (std::vector<Message>{{MessageType::MiddleButtonDown, 0, packPosition(100, 200)},
                                  {MessageType::RightButtonUp, 0, packPosition(100, 0)},
                                  {MessageType::MouseWheel, 0xFF880000u, 0}}));
  // The bar's strip is not the picture's, with or without items.
  EXPECT_TRUE(translate({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 5),
                         button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 5)})
                  .empty());
}

TEST_F(SdlPlatformTest, WindowEventsBecomeTheWindowsMessages) {
  // The event's size fields stay zero, so the 640 × 480 expected in the Size message has to come
  // from the window, not from the event.
  auto windowEvent = [](Uint8 kind) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The close button asks the game; a signal ends the session.  A maximised window
  // stays a window, and a new size tells the game the picture area's size.
  EXPECT_EQ(translate({windowEvent(SDL_WINDOWEVENT_CLOSE), quit, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                       windowEvent(SDL_WINDOWEVENT_MAXIMIZED), windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)}),
            (std::vector<Message>{{MessageType::Close, 0, 0},
                                  {MessageType::EndSession, 0, 0},
                                  {MessageType::ActivateApp, 0, 0},
                                  {MessageType::Size, 0, packSize({640, 480})}}));
}

TEST_F(SdlPlatformTest, PresentedPixelsLandBelowTheBarTheRightWayUp) {
  // A 640 × 480 bottom-up frame: blue, green, red bytes; the top row is the last in memory.
  const std::int32_t stride = 640 * 3;
  // Starts all zero, so every pixel not set below is black.
  std::vector<std::uint8_t> pixels(std::size_t(stride) * 480);
  // Turns a top-down position into the bottom-up buffer: (10, 5) lies in memory row 474, at byte
  // 474 × 1920 + 30 = 910110.
  auto at = [&](int x, int y) { return &pixels[std::size_t(479 - y) * stride + std::size_t(x) * 3]; };
  at(0, 0)[2] = 0xFF;      // top-left red
  at(639, 479)[0] = 0xFF;  // bottom-right blue
  at(10, 5)[1] = 0x80;     // a green pixel near the top
  sdl_->window().present({pixels.data(), 640, 480, stride}, {0, 0, 640, 480});
  // Presenting only marks the picture as changed; it is draw() that brings it to the window and
  // clears the mark.
  EXPECT_TRUE(sdl_->window().needsDraw());
  sdl_->window().draw();
  EXPECT_FALSE(sdl_->window().needsDraw());

  SDL_Renderer* renderer = SDL_GetRenderer(sdl_->window().handle());
  auto readBack = [&](int x, int y) {
    std::uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    // The format has 32 bits a pixel, hence a pitch of 4 for a single one; its top byte carries no
    // colour and is masked off.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
    return pixel & 0xFFFFFF;
  };
  // Window rows are picture rows plus 20, so (0, 0) is read at (0, 20) and (639, 479) at (639,
  // 499). Red and blue in opposite corners would show a flipped picture or swapped channels.
  EXPECT_EQ(readBack(0, 20), 0xFF0000u);
  EXPECT_EQ(readBack(639, 499), 0x0000FFu);
  EXPECT_EQ(readBack(10, 25), 0x008000u);
  // The right-hand neighbour of the green pixel must stay black: at single size no colour may
  // spread.
  EXPECT_EQ(readBack(11, 25), 0u);
}

}  // namespace
}  // namespace vex
