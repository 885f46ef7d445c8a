/*
 * Answers for one picture, sound file or CD track at a time, giving a sentence about what is wrong
 * or nullopt. A picture passes through a cache, then through tests of presence, readability and
 * size, and the first that fails supplies the text. Waves and MIDI files are looked up by name
 * only, without a look at their contents. Where a picture or sound file is missing, the nearest
 * name in the folder is added to the message.
 */
#include "authoring/check/asset_checker.h"

#include "common/cd_track_file.h"
#include "player/graphics/pictures/image_record.h"
#include "authoring/check/file_name_suggestion.h"
#include "authoring/play/trace_printer.h"
#include "player/core/game.h"

namespace vex {

AssetChecker::AssetChecker(GamePath folder, PictureDecoder& decoder) : folder_(std::move(folder)), decoder_(decoder) {}

std::optional<std::string> AssetChecker::picture(std::string_view name) {
  auto known = pictures_.find(name);
  // A good picture is stored too, as nullopt, so the map tells "checked, no problem" from "not
  // asked yet" and each name is decoded at most once.
  if (known == pictures_.end()) known = pictures_.emplace(std::string(name), pictureProblem(name)).first;
  return known->second;
}

// As the player loads it: its own readers first, then the system decoder.
std::optional<std::string> AssetChecker::pictureProblem(std::string_view name) {
  ImageRecord record;
  if (!record.findPictureFile(folder_, name))
    return "picture " + quoteShiftJis(name) + " not found (in the game folder or its .lif archives)" +
           didYouMean(name);
  // The second reader runs only when the first fails, and the message needs both to fail.
  // Whichever succeeds leaves the size that is read from the record below.
  if (!record.load(folder_, name) && !record.loadPicture(folder_, decoder_, name))
    return "picture " + quoteShiftJis(name) + " cannot be read; the player shows a black screen";
  return sizeProblem(name, record.width(), record.height());
}

// The player shows a picture as it is, from the screen's top left corner.
std::optional<std::string> AssetChecker::sizeProblem(std::string_view name, std::int32_t width, std::int32_t height) {
  if (width == Game::kWidth && height == Game::kHeight) return std::nullopt;
  const std::string size = std::to_string(width) + " × " + std::to_string(height);
  const std::string screen = std::to_string(Game::kWidth) + " × " + std::to_string(Game::kHeight);
  // An exact match has already returned, so this holds when both sides reach the screen's and at
  // least one goes past it.
  const bool covers = width >= Game::kWidth && height >= Game::kHeight;
  return "picture " + quoteShiftJis(name) + " is " + size + ", not " + screen + ": the player does not scale it" +
         (covers ? " and shows only its top left " + screen : ", and it covers only the top left " + size +
                                                                 " of the screen");
}

std::string AssetChecker::didYouMean(std::string_view name) const {
  const auto nearest = suggestFileName(folder_, name);
  return nearest ? "; did you mean " + quoteShiftJis(*nearest) + "?" : "";
}

std::optional<std::string> AssetChecker::wave(std::string_view name) { return soundFile("wave", name); }

std::optional<std::string> AssetChecker::midi(std::string_view name) { return soundFile("MIDI file", name); }

std::optional<std::string> AssetChecker::soundFile(std::string_view kind, std::string_view name) {
  if (folder_.findFile(name)) return std::nullopt;
  return std::string(kind) + " " + quoteShiftJis(name) + " not found" + didYouMean(name);
}

std::optional<std::string> AssetChecker::cdTrack(std::uint32_t track) const {
  // The search comes first, so the range test below only chooses the wording for a track without a
  // file.
  if (findCdTrackFile(folder_, track)) return std::nullopt;
  if (track == 0 || track > kLastCdTrack) return "CD track " + std::to_string(track) + " does not exist (1 to 99)";
  // Track 7 is named as track07 and track 12 as track12.
  const std::string number = (track < 10 ? "0" : "") + std::to_string(track);
  return "CD track " + std::to_string(track) + " has no file (track" + number +
         ".ogg, .flac, .wav or .mp3, in the game folder or its cd folder)";
}

}  // namespace vex
