/*
 * Finds a picture's bytes by name, in an archive or as a loose file, and has a built-in reader or
 * the system decoder turn them into the record's own pixels. Both loading paths go through
 * readPictureFile, which repeats the search on each call. The search leaves the archive path
 * either set or empty, and that alone tells the read which source to use.
 */
#include "player/graphics/pictures/image_record.h"

#include "common/binary_io.h"
#include "common/game_path.h"
#include "common/sjis.h"
#include "player/graphics/pictures/blp_reader.h"
#include "player/graphics/pictures/bmp_reader.h"
#include "player/graphics/pictures/cp4_reader.h"
#include "player/graphics/pictures/image_archive.h"
#include "player/platform/picture_decoder.h"

namespace vex {

namespace {

// Larger than any picture file of 16384 x 16384 pixels.
constexpr std::size_t maxPictureFileSize = std::size_t(1) << 30;

using Reader = bool (*)(std::span<const std::uint8_t>, PixelBuffer&);

// The name needs at least three characters, which load checks first: with fewer, the subtraction
// wraps and substr throws.
Reader readerFor(std::string_view name) {
  const std::string_view ending = name.substr(name.size() - 3);
  if (equalsIgnoringAsciiCase(ending, "BMP")) return readBmp;
  if (equalsIgnoringAsciiCase(ending, "BLP")) return readBlp;
  if (equalsIgnoringAsciiCase(ending, "CP4")) return readCp4;
  return nullptr;
}

}  // namespace

void ImageRecord::setName(std::string_view name) { name_ = name.substr(0, maxNameLength); }

bool ImageRecord::load(const GamePath& folder, std::string_view name) {
  if (name.size() < 3) return false;
  // Set before anything can fail, so a refused file still renames the record; loadPicture leaves
  // the name alone.
  setName(name);
  const Reader reader = readerFor(name);
  if (!reader) return false;
  const auto file = readPictureFile(folder, name);
  return file && reader(*file, *this);
}

bool ImageRecord::loadPicture(const GamePath& folder, PictureDecoder& decoder, std::string_view name) {
  const auto file = readPictureFile(folder, name);
  if (!file) return false;
  const auto allocate = [this](std::int32_t width, std::int32_t height) {
    return create(width, height, 24) ? pixels() : nullptr;
  };
  if (decoder.decode(*file, allocate)) return true;
  // The decoder may have asked for pixels before it failed, so a half-filled picture is dropped
  // here.
  release();
  return false;
}

bool ImageRecord::findInArchives(const GamePath& folder, std::string_view name) {
  for (const GamePath::Listing& archive : folder.listFiles("", "*.lif")) {
    if (const auto member = findArchiveMember(archive.path, name)) {
      archivePath_ = archive.path;
      memberOffset_ = member->offset;
      memberSize_ = member->size;
      return true;
    }
  }
  return false;
}

bool ImageRecord::findPictureFile(const GamePath& folder, std::string_view name) {
  memberOffset_ = 0;
  if (findInArchives(folder, name)) return true;
  // A path left from an earlier load would make readPictureFile read that old archive instead of
  // the loose file.
  archivePath_.clear();
  return folder.findFile(name).has_value();
}

std::optional<std::vector<std::uint8_t>> ImageRecord::readPictureFile(const GamePath& folder, std::string_view name) {
  if (!findPictureFile(folder, name)) return std::nullopt;
  if (!archivePath_.empty()) {
    if (memberSize_ > maxPictureFileSize) return std::nullopt;
    return readFileRange(archivePath_, memberOffset_, memberSize_);
  }
  const auto path = folder.resolve(name);
  if (!path) return std::nullopt;
  auto file = readWholeFile(*path, maxPictureFileSize);
  if (file) memberSize_ = std::uint32_t(file->size());
  return file;
}

}  // namespace vex
