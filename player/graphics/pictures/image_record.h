#pragma once

#include "player/graphics/pixel_buffer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class GamePath;
class PictureDecoder;

// A 24-bit picture that remembers the Shift-JIS name it was loaded under
// and, when it came from an image archive, where in the archive it lay.
class ImageRecord : public PixelBuffer {
 public:
  static constexpr std::size_t maxNameLength = 255;

  const std::string& name() const { return name_; }
  // Keeps at most maxNameLength bytes.
  void setName(std::string_view name);

  const std::filesystem::path& archivePath() const { return archivePath_; }
  std::uint32_t memberOffset() const { return memberOffset_; }
  std::uint32_t memberSize() const { return memberSize_; }

  // Reads the name with the player's own readers, chosen by the last three
  // characters ("BMP", "BLP" or "CP4", any letter case). False for a name
  // shorter than three characters, another ending, a file found nowhere or
  // one its reader refuses.
  bool load(const GamePath& folder, std::string_view name);

  // Reads the name with the system's picture decoder.
  bool loadPicture(const GamePath& folder, PictureDecoder& decoder, std::string_view name);

  // Looks the name up in the folder's "*.lif" archives in listing order and
  // remembers the first archive holding it with the member's place.
  bool findInArchives(const GamePath& folder, std::string_view name);

  // Whether the readers find a file for the name: an archive member (then
  // remembered as findInArchives does), else a loose file.
  bool findPictureFile(const GamePath& folder, std::string_view name);

 private:
  // The picture file's bytes: the archive member, else the loose file.
  std::optional<std::vector<std::uint8_t>> readPictureFile(const GamePath& folder, std::string_view name);

  std::string name_;
  std::filesystem::path archivePath_;
  std::uint32_t memberOffset_ = 0;
  std::uint32_t memberSize_ = 0;
};

}  // namespace vex
