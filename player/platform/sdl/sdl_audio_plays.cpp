/*
 * Runs the plays on the wave, music and CD outputs and posts a notice when one ends or is cut off.
 * Each output has an atomic slot with the id of the device playing there, 0 when idle. The window
 * side and SDL_mixer's callbacks both take the id out of the slot atomically, and whoever gets it
 * posts the notice, so a play is not reported twice. The callbacks are plain functions and reach
 * the object through active_.
 */
#include "player/platform/sdl/sdl_audio_plays.h"

#include "player/platform/message_queue.h"
#include "player/platform/sdl/sdl_audio_output.h"

#include <SDL_mixer.h>

namespace vex {
namespace {

void silence(SdlAudioPlays::Output output) {
  switch (output) {
    case SdlAudioPlays::WaveOutput:
      Mix_HaltChannel(SdlAudioOutput::waveChannel);
      break;
    case SdlAudioPlays::CdOutput:
      Mix_HaltChannel(SdlAudioOutput::cdChannel);
      break;
    case SdlAudioPlays::MusicOutput:
      Mix_HaltMusic();
      break;
    case SdlAudioPlays::OutputCount:
      break;
  }
}

}  // namespace

std::atomic<SdlAudioPlays*> SdlAudioPlays::active_{nullptr};

SdlAudioPlays::SdlAudioPlays(MessageQueue& messages, const SdlAudioOutput& output) : messages_(messages) {
  if (!output.isOpen()) {
    return;
  }
  // Set before the hooks are installed, so that a callback finds the object from the start.
  active_ = this;
  Mix_ChannelFinished(&SdlAudioPlays::onChannelFinished);
  Mix_HookMusicFinished(&SdlAudioPlays::onMusicFinished);
}

bool SdlAudioPlays::startChunk(Output output, MediaDeviceId device, Mix_Chunk* chunk) {
  return begin(output, device, chunk, nullptr);
}

bool SdlAudioPlays::startMusic(MediaDeviceId device, Mix_Music* music) {
  return begin(MusicOutput, device, nullptr, music);
}

// Halting waits for the audio thread, so no end of the old play is reported
// after it; the device is entered before its play starts, so that even an
// end that comes at once is reported.
bool SdlAudioPlays::begin(Output output, MediaDeviceId device, Mix_Chunk* chunk, Mix_Music* music) {
  cutOff(output, device);
  playing_[output] = device;
  const int channel = output == WaveOutput ? SdlAudioOutput::waveChannel : SdlAudioOutput::cdChannel;
  const bool started =
      output == MusicOutput ? Mix_PlayMusic(music, 0) == 0 : Mix_PlayChannel(channel, chunk, 0) == channel;
  if (!started) {
    // Without this a play that never began would stay entered; the earlier play remains cut off.
    playing_[output] = 0;
  }
  return started;
}

bool SdlAudioPlays::cancel(Output output, MediaDeviceId device, MediaNotify notice) {
  // Zero marks an idle slot, so device 0 would otherwise match one. The exchange fails if the play
  // has just ended or another device has the output, and nothing is halted then.
  MediaDeviceId expected = device;
  if (device == 0 || !playing_[output].compare_exchange_strong(expected, 0)) {
    return false;
  }
  silence(output);
  notify(notice, device);
  return true;
}

void SdlAudioPlays::cutOff(Output output, MediaDeviceId newcomer) {
  // The slot is emptied before the halt, so the end that halting itself signals finds 0 and posts
  // nothing. If device 3 played, a new play by 3 reports it superseded, one by 4 aborted.
  const MediaDeviceId previous = playing_[output].exchange(0);
  silence(output);
  if (previous != 0) {
    notify(previous == newcomer ? MediaNotify::Superseded : MediaNotify::Aborted, previous);
  }
}

void SdlAudioPlays::silenceAll() {
  // True when the output was never open or this was already called, so a second call does nothing.
  if (active_ != this) {
    return;
  }
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  active_ = nullptr;
  for (int output = 0; output < OutputCount; ++output) {
    playing_[output] = 0;
    silence(Output(output));
  }
}

void SdlAudioPlays::notify(MediaNotify notice, MediaDeviceId device) {
  messages_.post({MessageType::MediaNotify, static_cast<std::uint32_t>(notice), device});
}

// Audio thread.
void SdlAudioPlays::onChannelFinished(int channel) {
  SdlAudioPlays* plays = active_.load();
  if (!plays) {
    return;
  }
  if (channel == SdlAudioOutput::waveChannel) {
    plays->reportEnd(WaveOutput);
  } else if (channel == SdlAudioOutput::cdChannel) {
    plays->reportEnd(CdOutput);
  }
}

// Audio thread.
void SdlAudioPlays::onMusicFinished() {
  if (SdlAudioPlays* plays = active_.load()) {
    plays->reportEnd(MusicOutput);
  }
}

void SdlAudioPlays::reportEnd(Output output) {
  const MediaDeviceId device = playing_[output].exchange(0);
  if (device != 0) {
    notify(MediaNotify::Successful, device);
  }
}

}  // namespace vex
