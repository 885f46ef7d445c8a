/*
 * Builds the possible file names of a CD track and returns the first that GamePath::findFile turns
 * into an existing regular file.
 */
#include "common/cd_track_file.h"

#include <cstdio>
#include <string>

namespace vex {
namespace {

constexpr const char* kTrackFolders[] = {"", "cd\\"};
constexpr const char* kTrackEndings[] = {".ogg", ".flac", ".wav", ".mp3"};

}  // namespace

std::optional<std::filesystem::path> findCdTrackFile(const GamePath& gameFolder, std::uint32_t track) {
  if (track == 0 || track > kLastCdTrack) {
    return std::nullopt;
  }
  char stem[16];
  std::snprintf(stem, sizeof stem, "track%02u", unsigned(track));
  // The folder is the outer loop, so track03.mp3 in the game folder wins over track03.ogg in "cd".
  for (const char* folder : kTrackFolders) {
    for (const char* ending : kTrackEndings) {
      if (auto path = gameFolder.findFile(std::string(folder) + stem + ending)) {
        return path;
      }
    }
  }
  return std::nullopt;
}

}  // namespace vex
