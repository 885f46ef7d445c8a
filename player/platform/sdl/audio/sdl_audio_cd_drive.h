#pragma once

#include "common/game_path.h"
#include "player/platform/media_backend.h"
#include "player/platform/sdl/audio/sdl_audio_output.h"
#include "player/platform/sdl/audio/sdl_audio_plays.h"
#include "player/platform/sdl/audio/sdl_audio_track_decoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

struct Mix_Chunk;

namespace vex {

// A CD drive emulated from audio files: track N is trackNN.ogg, .flac, .wav
// or .mp3 in the game folder or its cd folder.  Its length comes from the
// file at once; the whole track is decoded on the decoder's thread, and a
// play asked for before that is done starts when it is.  Asking for another
// track keeps the one playing until its play is replaced.  The track sounds
// on the CD channel.
class SdlAudioCdDrive {
 public:
  SdlAudioCdDrive(SdlAudioPlays& plays, const GamePath& gameFolder);
  SdlAudioCdDrive(const SdlAudioCdDrive&) = delete;
  SdlAudioCdDrive& operator=(const SdlAudioCdDrive&) = delete;

  std::optional<CdTime> trackLength(std::uint32_t track);
  // Plays one track from a time up to a time; a range that reaches into a
  // later track ends with the first, as the files hold one track each.
  bool play(MediaDeviceId device, CdPosition from, CdPosition to);
  // Stops the device's play, sounding or still waiting for its track.
  void stop(MediaDeviceId device);
  // True unless a track is being decoded or a play waits for one, which
  // both need the output open.
  bool isIdle();

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };

  struct Track {
    std::uint32_t number = 0;
    CdTime length;
    SdlAudioTrackDecoder::Sound sound;  // null until decoded
    bool failed = false;                // the file could not be decoded
  };

  struct PendingPlay {
    MediaDeviceId device = 0;
    CdPosition from;
    CdPosition to;
  };

  // The part of a track being played: a view into the decoded track,
  // which it keeps alive.
  struct Segment {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> view;
    SdlAudioTrackDecoder::Sound track;
  };

  bool select(std::uint32_t track);
  void onDecoded(std::uint32_t track, SdlAudioTrackDecoder::Sound sound);
  void startPending();
  void dropPending(MediaDeviceId newcomer);
  std::size_t offsetOf(CdTime time, std::size_t length) const;

  SdlAudioPlays& plays_;
  const GamePath& gameFolder_;
  std::mutex mutex_;
  Track track_;
  PendingPlay pending_;
  Segment playing_;
  SdlAudioTrackDecoder decoder_;  // last: its thread ends before the rest goes
};

}  // namespace vex
