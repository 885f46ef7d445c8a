/*
 * Holds at most one wave device, with id 0 meaning none.
 */
#include "player/audio/wave_player.h"

namespace vex {

bool WavePlayer::play(std::string_view fileName) {
  stop();
  deviceId_ = media_.open(MediaDeviceType::WaveAudio, mappedFileName(fileNames_, fileName));
  if (deviceId_ == 0) {
    return false;
  }
  if (media_.play(deviceId_)) {
    return true;
  }
  // A wave that opened but will not start is closed at once, so deviceId_ never names it
  // afterwards.
  media_.close(deviceId_);
  deviceId_ = 0;
  return false;
}

bool WavePlayer::stop() {
  if (deviceId_ == 0) {
    return false;
  }
  if (!media_.stop(deviceId_) || !media_.close(deviceId_)) {
    return false;
  }
  deviceId_ = 0;
  return true;
}

}  // namespace vex
