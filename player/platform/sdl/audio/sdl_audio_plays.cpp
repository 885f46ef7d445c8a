/*
 * Keeps one atomic slot per output holding the id of the device playing there, 0 when empty.
 * Starting a play empties the slot, halts the output, enters the new id and only then plays. A
 * natural end on the audio thread, cancel() and cutOff() each take the id out atomically, and
 * whichever gets it posts the notice. SDL_mixer's plain function callbacks reach the object
 * through active_.
 */
#include "player/platform/sdl/audio/sdl_audio_plays.h"

#include "player/platform/message_queue.h"
#include "player/platform/sdl/audio/sdl_audio_output.h"

#include "player/platform/sdl/audio/sdl_mixer_library.h"

namespace vex {

std::atomic<SdlAudioPlays*> SdlAudioPlays::active_{nullptr};

SdlAudioPlays::SdlAudioPlays(MessageQueue& messages, SdlAudioOutput& output) : messages_(messages), output_(output) {
  active_ = this;
  output_.setFinishedHooks(&SdlAudioPlays::onChannelFinished, &SdlAudioPlays::onMusicFinished);
}

// A closed output sounds nothing.
void SdlAudioPlays::silence(Output output) {
  if (!output_.isOpen()) {
    return;
  }
  switch (output) {
    case WaveOutput:
      mixer().HaltChannel(SdlAudioOutput::waveChannel);
      break;
    case CdOutput:
      mixer().HaltChannel(SdlAudioOutput::cdChannel);
      break;
    case MusicOutput:
      mixer().HaltMusic();
      break;
    case OutputCount:
      break;
  }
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
  if (!output_.open()) {
    return false;
  }
  cutOff(output, device);
  playing_[output] = device;
  const int channel = output == WaveOutput ? SdlAudioOutput::waveChannel : SdlAudioOutput::cdChannel;
  // The 0 asks for no repeats. PlayMusic returns 0 on success, while PlayChannel returns the
  // channel it used, so each result has its own test.
  const bool started =
      output == MusicOutput ? mixer().PlayMusic(music, 0) == 0 : mixer().PlayChannel(channel, chunk, 0) == channel;
  if (!started) {
    // The caller learns of the failure from the return value, so the slot is emptied without a
    // notice.
    playing_[output] = 0;
  }
  return started;
}

bool SdlAudioPlays::cancel(Output output, MediaDeviceId device, MediaNotify notice) {
  MediaDeviceId expected = device;
  // An empty slot holds 0, so device 0 is refused before it could match one. With 3 in the slot,
  // cancelling 2 fails the exchange and leaves 3 sounding.
  if (device == 0 || !playing_[output].compare_exchange_strong(expected, 0)) {
    return false;
  }
  silence(output);
  notify(notice, device);
  return true;
}

void SdlAudioPlays::cutOff(Output output, MediaDeviceId newcomer) {
  // The id is taken before halting because SDL_mixer calls the finished hook for a halted play
  // too; reportEnd() then finds 0 and does not report it as successful.
  const MediaDeviceId previous = playing_[output].exchange(0);
  silence(output);
  if (previous != 0) {
    // If device 4 was playing, a newcomer 4 gives Superseded and a newcomer 5 gives Aborted.
    notify(previous == newcomer ? MediaNotify::Superseded : MediaNotify::Aborted, previous);
  }
}

void SdlAudioPlays::silenceAll() {
  // A repeated call ends here, as when the destructor runs after the owner has already called
  // this.
  if (active_ != this) {
    return;
  }
  output_.setFinishedHooks(nullptr, nullptr);
  active_ = nullptr;
  for (int output = 0; output < OutputCount; ++output) {
    playing_[output] = 0;
    silence(Output(output));
  }
}

bool SdlAudioPlays::isSilent() const {
  for (const auto& device : playing_) {
    if (device != 0) {
      return false;
    }
  }
  return true;
}

void SdlAudioPlays::notify(MediaNotify notice, MediaDeviceId device) {
  messages_.post({MessageType::MediaNotify, static_cast<std::uint32_t>(notice), device});
}

// Audio thread.
void SdlAudioPlays::onChannelFinished(int channel) {
  // Loaded once, so the test and the use below see the same pointer even if silenceAll() clears
  // active_ in between.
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
  // Finding 0 means that the play was cancelled or cut off, and its notice is left to whoever took
  // the id.
  const MediaDeviceId device = playing_[output].exchange(0);
  if (device != 0) {
    notify(MediaNotify::Successful, device);
  }
}

}  // namespace vex
