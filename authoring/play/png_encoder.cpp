/*
 * Builds a PNG in memory: the rows are filtered, deflated into one block and wrapped in the chunks
 * IHDR, IDAT and IEND. encodePng checks the sizes first, because the filter step indexes the rows
 * without checks of its own. Failure travels as an empty vector, which writePngFile turns into
 * false before it writes anything.
 */
#include "authoring/play/png_encoder.h"

#include "common/binary_io.h"

#include <zlib.h>

#include <array>
#include <string_view>

namespace vex {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kSubFilter = 1;
constexpr std::uint8_t kRgbColour = 2;

void appendBigEndianU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& png, std::string_view type, std::span<const std::uint8_t> data) {
  appendBigEndianU32(png, std::uint32_t(data.size()));
  const std::size_t typeAt = png.size();
  png.insert(png.end(), type.begin(), type.end());
  png.insert(png.end(), data.begin(), data.end());
  // The checksum covers the chunk's type and data but not its length, so it starts at typeAt.
  appendBigEndianU32(png, std::uint32_t(crc32(0, png.data() + typeAt, uInt(png.size() - typeAt))));
}

// Every row behind its filter byte, each byte less the same channel of the
// pixel to its left.
std::vector<std::uint8_t> subFiltered(const RgbPicture& picture, std::size_t rowBytes, std::size_t pixelBytes) {
  std::vector<std::uint8_t> filtered((rowBytes + 1) * std::size_t(picture.height));
  std::uint8_t* out = filtered.data();
  for (std::int32_t y = 0; y < picture.height; ++y) {
    const std::uint8_t* row = picture.rows.data() + std::size_t(y) * rowBytes;
    *out++ = kSubFilter;
    // The difference is taken from the unfiltered row and wraps modulo 256: 10 to the right of 250
    // is stored as 16. A row's first pixel has no left neighbour and is stored as it is.
    for (std::size_t k = 0; k < rowBytes; ++k) *out++ = std::uint8_t(row[k] - (k >= pixelBytes ? row[k - pixelBytes] : 0));
  }
  return filtered;
}

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& bytes) {
  uLongf size = compressBound(uLong(bytes.size()));
  std::vector<std::uint8_t> packed(size);
  // `size` goes in as the buffer's capacity and comes back as the bytes used, hence the resize.
  if (compress2(packed.data(), &size, bytes.data(), uLong(bytes.size()), Z_BEST_SPEED) != Z_OK) return {};
  packed.resize(size);
  return packed;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const RgbPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0 || (picture.bitDepth != 8 && picture.bitDepth != 16)) return {};
  // 3 bytes a pixel at 8 bits a channel, 6 at 16.
  const std::size_t pixelBytes = std::size_t(3 * picture.bitDepth / 8);
  const std::size_t rowBytes = pixelBytes * std::size_t(picture.width);
  if (picture.rows.size() != rowBytes * std::size_t(picture.height)) return {};
  const std::vector<std::uint8_t> packed = deflated(subFiltered(picture, rowBytes, pixelBytes));
  if (packed.empty()) return {};

  std::vector<std::uint8_t> header;
  appendBigEndianU32(header, std::uint32_t(picture.width));
  appendBigEndianU32(header, std::uint32_t(picture.height));
  header.insert(header.end(), {std::uint8_t(picture.bitDepth), kRgbColour, 0, 0, 0});
  std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

bool writePngFile(const std::filesystem::path& path, const RgbPicture& picture) {
  const std::vector<std::uint8_t> png = encodePng(picture);
  return !png.empty() && writeFileAtomically(path, png);
}

}  // namespace vex
