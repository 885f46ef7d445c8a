#include "player/audio/cd_player.h"

namespace vex {

bool CdPlayer::play(std::uint32_t track) {
  if (track == 0) {
    return false;
  }
  if (!opened_ && !openDrive()) {
    return false;
  }
  return playTrack(track);
}

bool CdPlayer::stop() {
  if (!opened_) {
    return false;
  }
  media_.stop(deviceId_);
  track_ = 0;
  volumeMemory_.restore(media_);
  return true;
}

void CdPlayer::replay() { playTrack(track_); }

void CdPlayer::close() {
  if (deviceId_ != 0) {
    stop();
    media_.close(deviceId_);
    deviceId_ = 0;
    volumeMemory_.restore(media_);
  }
  opened_ = false;
}

bool CdPlayer::openDrive() {
  deviceId_ = media_.open(MediaDeviceType::CdAudio, {});
  if (deviceId_ == 0) {
    return false;
  }
  opened_ = true;
  volumeMemory_.remember(media_);
  return true;
}

// Plays the track from its first frame to its last, so the end-of-play
// notice comes exactly when the track is over.
bool CdPlayer::playTrack(std::uint32_t track) {
  stop();
  track_ = track;
  const auto length = media_.cdTrackLength(deviceId_, track);
  if (!length) {
    return false;
  }
  return media_.playCd(deviceId_, {track, {}}, {track, *length});
}

}  // namespace vex
