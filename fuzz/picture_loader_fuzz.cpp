// Any bytes as a picture of a game folder, loaded as the game loads one: the
// player's own reader chosen by the name's ending first, then the size check
// and the system decoder, and the black picture when all refuse. How the
// input chooses the name and the place is in fuzz_inputs.h.

#include "common/binary_io.h"
#include "common/blp_format.h"
#include "common/game_path.h"
#include "fuzz/fuzz_inputs.h"
#include "player/graphics/pictures/image_loader.h"
#include "player/graphics/pictures/tests/picture_files.h"
#include "player/platform/sdl_image/picture_header.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include <filesystem>
#include <string>

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::int64_t kLimit = vex::PixelBuffer::maxDimension;

// Pictures of up to 16384 x 16384 pixels are real, but making one on every
// run would leave little time for anything else: sizes within the limit but
// above a million pixels are skipped, as any of the readers tried would read
// them. Sizes beyond the limit are what the size check is for, and run.
bool isLargeWithinLimit(std::int64_t width, std::int64_t height) {
  return width >= 0 && height >= 0 && width <= kLimit && height <= kLimit && width * height > 1 << 20;
}

bool claimsLargePicture(Bytes file, std::string_view ending) {
  if (const auto header = vex::readPictureHeader(file); header && isLargeWithinLimit(header->width, header->height))
    return true;
  if (ending == "bmp") {
    const auto headers = vex::parseBitmapHeaders(file);
    return headers && isLargeWithinLimit(headers->width, headers->height);
  }
  if (ending == "blp") {
    const auto header = vex::parseBlpHeader(file);
    return header && isLargeWithinLimit(header->width, header->height);
  }
  return ending == "cp4" && file.size() >= 8 && isLargeWithinLimit(*vex::getU16(file, 3), *vex::getU16(file, 5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Bytes file(data + 1, size - 1);
  const std::string_view ending = vex::fuzz::kPictureEndings[data[0] & 7];
  if (claimsLargePicture(file, ending)) return 0;

  static vex::test::TempFolder folder;
  static vex::SdlPictureDecoder decoder;
  static vex::ImageLoader loader(vex::GamePath(folder.path()), decoder);
  static vex::ImageRecord record;
  const std::string name = "p." + std::string(ending);
  std::error_code ignored;
  std::filesystem::remove(folder.path() / "p.lif", ignored);
  const vex::test::Bytes picture(file.begin(), file.end());
  if (data[0] & vex::fuzz::kInArchive) {
    folder.write("p.lif", vex::test::archiveFile({{name, picture}}));
  } else {
    folder.write(name, picture);
  }
  loader.loadImage(name, record);
  if (record.byteSize() > 0) {
    // Touch the last pixel so that a wrongly sized buffer shows.
    volatile std::uint8_t last = record.pixels()[record.byteSize() - 1];
    (void)last;
  }
  return 0;
}
