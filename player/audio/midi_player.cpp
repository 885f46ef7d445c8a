/*
 * Keeps one sequencer device and the name of its file, which can outlive the device: a failed
 * start or replay closes the device but leaves the name for saved states.
 */
#include "player/audio/midi_player.h"

#include <algorithm>

namespace vex {

bool MidiPlayer::play(std::string_view fileName) {
  if (fileName.empty()) {
    return false;
  }
  stop();
  fileNameLength_ = std::min(fileName.size(), maxFileName);
  std::copy_n(fileName.begin(), fileNameLength_, fileName_.begin());

  deviceId_ = media_.open(MediaDeviceType::Sequencer, mappedFileName(fileNames_, this->fileName()));
  if (deviceId_ == 0) {
    return false;
  }
  // The file is already open here, so a wrong port or a refused start has to close it again.
  if (media_.sequencerPort(deviceId_) != kMidiMapperPort || !media_.play(deviceId_)) {
    closeDevice();
    return false;
  }
  return true;
}

bool MidiPlayer::replay() {
  if (deviceId_ == 0) {
    return false;
  }
  if (!media_.seekToStart(deviceId_) || !media_.play(deviceId_)) {
    closeDevice();
    return false;
  }
  return true;
}

bool MidiPlayer::stop() {
  if (deviceId_ == 0) {
    return false;
  }
  if (!media_.stop(deviceId_) || !media_.close(deviceId_)) {
    return false;
  }
  deviceId_ = 0;
  fileNameLength_ = 0;
  return true;
}

// Unlike stop, leaves fileNameLength_ alone, so fileName() still answers.
void MidiPlayer::closeDevice() {
  media_.close(deviceId_);
  deviceId_ = 0;
}

}  // namespace vex
