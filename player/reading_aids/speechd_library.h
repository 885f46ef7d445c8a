#pragma once

// libspeechd, the speech service's client library, loaded when reading
// aloud is first asked for rather than with the program: with GLib it
// brings, it would cost every game that never reads aloud memory and
// start-up time.  Loaded once, kept until the process ends.

#include <libspeechd.h>

namespace vex {

// clang-format off
#define VEX_SPEECHD_FUNCTIONS(X) \
  X(spd_open2) \
  X(spd_close) \
  X(spd_say) \
  X(spd_cancel) \
  X(spd_set_voice_rate) \
  X(spd_set_language)
// clang-format on

struct SpeechdLibrary {
#define VEX_SPEECHD_MEMBER(name) decltype(&::name) name = nullptr;
  VEX_SPEECHD_FUNCTIONS(VEX_SPEECHD_MEMBER)
#undef VEX_SPEECHD_MEMBER

  // The library, loaded on the first call from any thread; null when it or
  // one of its functions is missing.
  static const SpeechdLibrary* load();
};

}  // namespace vex
