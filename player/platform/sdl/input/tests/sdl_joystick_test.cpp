/*
 * Sets axes and buttons on a virtual SDL device, polls the joystick under test and compares the
 * queued messages exactly. The fixture's handle and the tested object refer to the same device.
 */
#include "player/platform/sdl/input/sdl_joystick.h"

#include "player/platform/message_queue.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

// SDL's virtual joystick stands in for a real one.
class SdlJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    // The tested object opens joystick 0, which would be the real one if any were attached.
    if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real joystick is attached";
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    device_ = SDL_JoystickOpen(index);
    ASSERT_NE(device_, nullptr);
  }
  void TearDown() override {
    // Null when SetUp stopped before opening the device.
    if (device_) SDL_JoystickClose(device_);
    SDL_JoystickDetachVirtual(0);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  std::vector<Message> taken() {
    std::vector<Message> result;
    while (const auto message = queue_.take()) result.push_back(*message);
    return result;
  }

  SDL_Joystick* device_ = nullptr;
  MessageQueue queue_;
};

TEST_F(SdlJoystickTest, ExtremesAndCentreCarryTheExactValuesAndOnlyChangesArePosted) {
  SdlJoystick joystick(queue_);
  ASSERT_TRUE(joystick.isOpen());
  joystick.poll();
  EXPECT_TRUE(taken().empty()) << "at rest in the centre";

  // The axis minimum becomes -32768 + 32768 = 0 in the high 16 bits, while x stays at the centre.
  SDL_JoystickSetVirtualAxis(device_, 1, -32768);
  joystick.poll();
  EXPECT_EQ(taken(), (std::vector<Message>{{MessageType::Joystick1Move, 0, (0u << 16) | 32768u}}));
  joystick.poll();
  EXPECT_TRUE(taken().empty()) << "held: nothing new";

  SDL_JoystickSetVirtualAxis(device_, 0, 32767);
  // Both axes change between two polls, yet one message carries them.
  SDL_JoystickSetVirtualAxis(device_, 1, 0);
  joystick.poll();
  EXPECT_EQ(taken(), (std::vector<Message>{{MessageType::Joystick1Move, 0, (32768u << 16) | 65535u}}));
}

TEST_F(SdlJoystickTest, ButtonsReportWhatChangedAndWhatIsHeld) {
  SdlJoystick joystick(queue_);
  SDL_JoystickSetVirtualButton(device_, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(device_, 2, SDL_PRESSED);
  joystick.poll();
  // Buttons 1 and 3 are bits 0 and 2, so both the changed and the held mask are 5.
  EXPECT_EQ(taken(), (std::vector<Message>{{MessageType::Joystick1ButtonDown, 0x0505, 0}}));
  SDL_JoystickSetVirtualButton(device_, 2, SDL_RELEASED);
  joystick.poll();
  // Bit 2 was released, giving 0x04 in the upper byte; button 1 is still held, giving 0x01 in the
  // lower.
  EXPECT_EQ(taken(), (std::vector<Message>{{MessageType::Joystick1ButtonUp, 0x0401, 0}}));
}

}  // namespace
}  // namespace vex
