/*
 * Drops all notices but a successful end, then asks the player that owns the device to start
 * again.
 */
#include "player/audio/end_of_play.h"

namespace vex {

void handleEndOfPlay(std::uint32_t notice, MediaDeviceId device, MidiPlayer& midiPlayer, CdPlayer& cdPlayer) {
  if (notice != static_cast<std::uint32_t>(MediaNotify::Successful)) {
    return;
  }
  if (midiPlayer.isDevice(device)) {
    midiPlayer.replay();
  } else if (cdPlayer.isDevice(device)) {
    cdPlayer.replay();
  }
}

}  // namespace vex
