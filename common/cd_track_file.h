#pragma once

// Music that a game played from an audio CD comes from audio files instead:
// track N is "trackNN" with two digits and one of the endings .ogg, .flac,
// .wav and .mp3, tried in that order, in the game folder and then in its
// "cd" folder, letter case ignored.

#include "common/game_path.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vex {

inline constexpr std::uint32_t kLastCdTrack = 99;

// The file that plays track `track` (1 to 99), if there is one.
std::optional<std::filesystem::path> findCdTrackFile(const GamePath& gameFolder, std::uint32_t track);

}  // namespace vex
