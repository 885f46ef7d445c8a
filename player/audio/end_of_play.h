#pragma once

#include "player/audio/cd_player.h"
#include "player/audio/midi_player.h"
#include "player/platform/media_backend.h"

#include <cstdint>

namespace vex {

// Handles a media-notify message (first parameter the notice code, second
// the device id): music that reached its end starts again.  Notices of
// stopped or superseded plays, and the end of a wave, change nothing, so
// stopping never restarts anything.
void handleEndOfPlay(std::uint32_t notice, MediaDeviceId device, MidiPlayer& midiPlayer, CdPlayer& cdPlayer);

}  // namespace vex
