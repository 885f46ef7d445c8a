#pragma once

#include "player/platform/media_backend.h"

#include <atomic>

struct Mix_Chunk;
struct _Mix_Music;

namespace vex {

class MessageQueue;
class SdlAudioOutput;

// The places a device sounds (the wave channel, the music stream and the CD
// channel) and, for each, the device whose play may still end there.  The
// end of a play is reported by SDL_mixer on its audio thread, where only the
// media-notify message is posted.  Whoever takes a device's id out of its
// place reports that play's end, so each play gets exactly one notice.
// Starting a play opens the output.  Only one may exist at a time, as
// SDL_mixer's callbacks are process-wide.
class SdlAudioPlays {
 public:
  enum Output { WaveOutput, MusicOutput, CdOutput, OutputCount };

  SdlAudioPlays(MessageQueue& messages, SdlAudioOutput& output);
  SdlAudioPlays(const SdlAudioPlays&) = delete;
  SdlAudioPlays& operator=(const SdlAudioPlays&) = delete;
  ~SdlAudioPlays() { silenceAll(); }

  // Plays a chunk on the wave or CD channel, or the music, once, after
  // cutting off what sounded there: the device's own earlier play is
  // reported superseded, another device's aborted.
  bool startChunk(Output output, MediaDeviceId device, Mix_Chunk* chunk);
  bool startMusic(MediaDeviceId device, _Mix_Music* music);
  // Cuts off the device's play if it still sounds and reports it with the
  // notice; false when it was not sounding.
  bool cancel(Output output, MediaDeviceId device, MediaNotify notice);
  // Cuts off whatever sounds at the output, reporting it as startChunk does.
  void cutOff(Output output, MediaDeviceId newcomer);
  // Stops reporting and silences every output.  Called before the sounds
  // themselves are freed.
  void silenceAll();
  // True while nothing sounds at any output.
  bool isSilent() const;

  void notify(MediaNotify notice, MediaDeviceId device);

 private:
  static void onChannelFinished(int channel);
  static void onMusicFinished();
  void reportEnd(Output output);
  bool begin(Output output, MediaDeviceId device, Mix_Chunk* chunk, _Mix_Music* music);

  void silence(Output output);

  MessageQueue& messages_;
  SdlAudioOutput& output_;
  std::atomic<MediaDeviceId> playing_[OutputCount] = {};

  static std::atomic<SdlAudioPlays*> active_;
};

}  // namespace vex
