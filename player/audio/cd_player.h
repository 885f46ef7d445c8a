#pragma once

#include "player/audio/cd_volume_memory.h"
#include "player/platform/media_backend.h"

#include <cstdint>

namespace vex {

// Background music from the CD, looped.  The drive is opened at the first
// play and stays open until close; stopping only stops the disc and puts the
// remembered CD volumes back.
class CdPlayer {
 public:
  explicit CdPlayer(MediaBackend& media) : media_(media) {}
  CdPlayer(const CdPlayer&) = delete;
  CdPlayer& operator=(const CdPlayer&) = delete;
  ~CdPlayer() { close(); }

  // Plays a whole track, once; track 0 changes nothing.  The track is
  // remembered even when it cannot be played.
  bool play(std::uint32_t track);
  // Stops the disc and forgets the track; false while the drive is closed.
  bool stop();
  // Plays the remembered track again from its start.
  void replay();
  // Stops the disc and closes the drive.
  void close();

  bool isDevice(MediaDeviceId device) const { return deviceId_ != 0 && device == deviceId_; }
  MediaDeviceId deviceId() const { return deviceId_; }
  std::uint32_t track() const { return track_; }
  const CdVolumeMemory& volumeMemory() const { return volumeMemory_; }

 private:
  bool openDrive();
  bool playTrack(std::uint32_t track);

  MediaBackend& media_;
  MediaDeviceId deviceId_ = 0;
  bool opened_ = false;
  std::uint32_t track_ = 0;
  CdVolumeMemory volumeMemory_;
};

}  // namespace vex
