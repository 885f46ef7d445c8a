#pragma once

// The system settings that scenes read, in the order the settings file
// knows them.

#include <cstdint>

namespace vex {

struct SceneContext {
  std::int32_t pauseWhenInactive = 1;   // enter the pause scene when the application is deactivated
  std::int32_t confirmMessages = 1;     // 0: message boxes answer themselves with their default button
  std::int32_t antialiasMethod = 0;     // 1 system glyph bitmaps, 0 oversampling
  std::int32_t skipUnread = 0;          // skipping includes unread text
  std::int32_t transitionStepping = 0;  // 0 fixed steps on the window timer, else by elapsed time
  std::int32_t transitionTime = 1000;   // duration of a timed screen effect in ms
  std::uint8_t imageCacheSize = 0;      // pictures kept in the image cache: 0, 8, 16, 32 or 64
  std::int32_t transitionRenderer = 0;  // 1: screen effects use their simple pattern routine
};

}  // namespace vex
