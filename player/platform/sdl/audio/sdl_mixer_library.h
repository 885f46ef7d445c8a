#pragma once

// SDL2_mixer, loaded when the first sound needs it rather than with the
// program: the library and the decoders and synthesiser it brings (some
// twenty shared objects, about 4 MB resident) cost a game that plays no
// sound nothing, neither memory nor start-up time.  Loaded once, kept until
// the process ends.

#include <SDL_mixer.h>

namespace vex {

// The functions of SDL2_mixer the player uses, named without their Mix_
// prefix.
// clang-format off
#define VEX_MIXER_FUNCTIONS(X) \
  X(Init) \
  X(Quit) \
  X(OpenAudioDevice) \
  X(CloseAudio) \
  X(AllocateChannels) \
  X(SetSoundFonts) \
  X(LoadWAV) \
  X(LoadMUS) \
  X(FreeChunk) \
  X(FreeMusic) \
  X(QuickLoad_RAW) \
  X(MusicDuration) \
  X(PlayChannel) \
  X(PlayMusic) \
  X(HaltChannel) \
  X(HaltMusic) \
  X(ChannelFinished) \
  X(HookMusicFinished) \
  X(Volume)
// clang-format on

struct SdlMixerLibrary {
#define VEX_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
  VEX_MIXER_FUNCTIONS(VEX_MIXER_MEMBER)
#undef VEX_MIXER_MEMBER

  // The library, loaded on the first call from any thread; null when it or
  // one of its functions is missing.
  static const SdlMixerLibrary* load();
};

// The loaded library: only for code that runs after a successful load, as
// everything that holds a chunk or music does.
inline const SdlMixerLibrary& mixer() { return *SdlMixerLibrary::load(); }

}  // namespace vex
