/*
 * Checks that an audio output which cannot open fails on both attempts but prints its reason to
 * stderr a single time.
 */
#include "player/platform/sdl/audio/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vex {
namespace {

TEST(SdlAudioOutputTest, WithoutADeviceItSaysOnceWhyThereIsNoSound) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because the setenv below may invalidate the pointer that getenv returned.
  const std::string kept = before ? before : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    SdlAudioOutput output;
    EXPECT_FALSE(output.open());
    EXPECT_FALSE(output.open());
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (before) ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  else ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(said.rfind("vex091: no sound: ", 0), 0u) << said;
  EXPECT_NE(said.find("no-such-driver"), std::string::npos) << "SDL's reason: " << said;
  // The first newline is also the last character, so the second open printed nothing more.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

}  // namespace
}  // namespace vex
