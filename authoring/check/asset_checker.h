#pragma once

// Looks up the files a script names the way the player does, and says what
// is wrong with one: a picture missing, unreadable or not of the screen's
// size, a wave or MIDI file, a CD track; a missing file with the nearest
// name the folder holds.  Each picture is looked up once; later questions
// get the same answer.

#include "common/game_path.h"
#include "player/platform/picture_decoder.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

class AssetChecker {
 public:
  AssetChecker(GamePath folder, PictureDecoder& decoder);

  // Each gives the problem as text, or nullopt when the player finds what it
  // needs.  Names are Shift-JIS; the texts are UTF-8.
  std::optional<std::string> picture(std::string_view name);
  std::optional<std::string> wave(std::string_view name);
  std::optional<std::string> midi(std::string_view name);
  std::optional<std::string> cdTrack(std::uint32_t track) const;

 private:
  std::optional<std::string> pictureProblem(std::string_view name);
  static std::optional<std::string> sizeProblem(std::string_view name, std::int32_t width, std::int32_t height);
  std::optional<std::string> soundFile(std::string_view kind, std::string_view name);
  // "; did you mean ...?" for a file not found, or nothing.
  std::string didYouMean(std::string_view name) const;

  GamePath folder_;
  PictureDecoder& decoder_;
  std::map<std::string, std::optional<std::string>, std::less<>> pictures_;
};

}  // namespace vex
