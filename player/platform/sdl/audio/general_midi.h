#pragma once

namespace vex {

// Readies SDL_mixer's General MIDI synthesiser for the music to come; false
// when there is none (MIDI files then have no port to play on).  Called once
// SDL_mixer is loaded.
bool prepareGeneralMidi();

}  // namespace vex
