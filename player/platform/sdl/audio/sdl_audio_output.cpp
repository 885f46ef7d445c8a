/*
 * Brings sound up in stages: open() has startAudio() load SDL2_mixer and start SDL's audio
 * subsystem once, then opens the device and applies the channel count, CD volume and finished
 * hooks. Volume and hooks live in members, so they can be set while the device is closed and are
 * applied again at each opening. The destructor undoes the stages in reverse.
 */
#include "player/platform/sdl/audio/sdl_audio_output.h"

#include "player/platform/sdl/audio/sdl_mixer_library.h"

#include <SDL.h>

#include <cstdio>

namespace vex {
namespace {

constexpr int kChannels = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound per mixing pass.
constexpr int kChunkFrames = 1024;
// Must exceed the highest channel index in use, cdChannel, which is 1.
constexpr int kMixChannels = 2;
// The format stays as asked for: SDL converts to what the hardware takes.
constexpr int kNoChanges = 0;

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
  close();
  if (subsystemStarted_) {
    mixer_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlAudioOutput::open() {
  if (open_) {
    return true;
  }
  if (!startAudio()) {
    return false;
  }
  // Unlike a failure in startAudio(), this one is not remembered as final: the next open() tries
  // the device again.
  if (mixer_->OpenAudioDevice(sampleRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, kNoChanges) != 0) {
    reportNoSound(SDL_GetError());
    return false;
  }
  mixer_->AllocateChannels(kMixChannels);
  mixer_->Volume(cdChannel, cdVolume_);
  installHooks();
  open_ = true;
  hasOpened_ = true;
  return true;
}

// Loads SDL2_mixer and starts SDL's audio, once; a failure is final.
bool SdlAudioOutput::startAudio() {
  if (subsystemStarted_) {
    return true;
  }
  if (unavailable_) {
    return false;
  }
  mixer_ = SdlMixerLibrary::load();
  if (!mixer_) {
    unavailable_ = true;
    reportNoSound("the SDL2_mixer library cannot be loaded");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    reportNoSound(SDL_GetError());
    return false;
  }
  subsystemStarted_ = true;
  // The result is not checked, so a decoder that is not available does not keep the audio from
  // starting.
  mixer_->Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
  return true;
}

void SdlAudioOutput::reportNoSound(const char* reason) {
  if (noSoundReported_) {
    return;
  }
  noSoundReported_ = true;
  std::fprintf(stderr, "vex091: no sound: %s; the game plays on silently\n", reason);
}

void SdlAudioOutput::close() {
  if (!open_) {
    return;
  }
  open_ = false;
  mixer_->CloseAudio();
}

void SdlAudioOutput::setFinishedHooks(ChannelFinished channel, MusicFinished music) {
  channelFinished_ = channel;
  musicFinished_ = music;
  if (open_) {
    installHooks();
  }
}

void SdlAudioOutput::installHooks() const {
  mixer_->ChannelFinished(channelFinished_);
  mixer_->HookMusicFinished(musicFinished_);
}

void SdlAudioOutput::setCdVolume(int volume) {
  cdVolume_ = volume;
  if (open_) {
    mixer_->Volume(cdChannel, volume);
  }
}

}  // namespace vex
