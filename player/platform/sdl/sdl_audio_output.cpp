/*
 * Starts SDL's audio subsystem, the decoders and the device in that order, with two flags
 * recording how far it came so that the destructor undoes just the steps that succeeded.
 */
#include "player/platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vex {
namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kMixChannels = 2;

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return;
  }
  subsystemStarted_ = true;
  Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
  if (Mix_OpenAudio(kRequestedRate, MIX_DEFAULT_FORMAT, kRequestedChannels, kChunkFrames) != 0) {
    return;
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
    Mix_CloseAudio();
    return;
  }
  Mix_AllocateChannels(kMixChannels);
  open_ = true;
  sampleRate_ = rate;
  // Uses what the device really opened with, not what was requested: 16-bit stereo gives 16 / 8 *
  // 2 = 4 bytes.
  frameBytes_ = std::size_t(SDL_AUDIO_BITSIZE(format) / 8) * std::size_t(channels);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (open_) {
    Mix_CloseAudio();
  }
  if (subsystemStarted_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

}  // namespace vex
