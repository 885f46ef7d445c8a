/*
 * Reads a whole BMP, checks its headers and writes a new header followed by the untouched pixel
 * bytes. Each check returns early, so nothing is written unless all of them pass.
 */
#include "tools/bmp2blp/bitmap_converter.h"

#include "common/binary_io.h"
#include "common/blp_format.h"

#include <vector>

namespace vex::bmp2blp {

namespace {

constexpr std::size_t maxBitmapSize = std::size_t(1) << 30;

}  // namespace

std::filesystem::path blpNameFor(const std::filesystem::path& bitmap) {
  const std::string name = bitmap.filename().string();
  // For a name without a dot, find returns npos and substr keeps it whole: bg01 gives bg01.blp.
  return bitmap.parent_path() / (name.substr(0, name.find('.')) + ".blp");
}

ConversionResult convertBitmap(const std::filesystem::path& bitmap) {
  if (bitmap.empty()) return ConversionResult::Failed;
  const auto file = readWholeFile(bitmap, maxBitmapSize);
  if (!file) return ConversionResult::Failed;
  const auto headers = parseBitmapHeaders(*file);
  if (!headers) return ConversionResult::Failed;
  if (headers->bitCount != 24) return ConversionResult::NotTrueColour;
  // The offset comes from the file itself; past the end, the iterator range below would be
  // invalid. An offset equal to the size passes and yields a header without pixels.
  if (headers->pixelDataOffset > file->size()) return ConversionResult::Failed;

  const auto header =
      encodeBlpHeader({std::uint16_t(headers->width), std::uint16_t(headers->height), std::uint8_t(headers->bitCount)});
  std::vector<std::uint8_t> blp(header.begin(), header.end());
  blp.insert(blp.end(), file->begin() + headers->pixelDataOffset, file->end());
  return writeFileAtomically(blpNameFor(bitmap), blp) ? ConversionResult::Converted : ConversionResult::Failed;
}

}  // namespace vex::bmp2blp
