#include "player/platform/sdl_image/gif_decoder.h"

#include "player/platform/picture_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace vex {

namespace {

struct MemoryInput {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* buffer, int wanted) {
  auto& input = *static_cast<MemoryInput*>(gif->UserData);
  const std::size_t count = std::min(std::size_t(std::max(wanted, 0)), input.bytes.size() - input.at);
  std::memcpy(buffer, input.bytes.data() + input.at, count);
  input.at += count;
  return int(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

struct Bgr {
  std::uint8_t blue, green, red;
};
constexpr Bgr kWhite{0xFF, 0xFF, 0xFF};
constexpr Bgr kBlack{0, 0, 0};
using Palette = std::array<Bgr, 256>;

constexpr std::size_t kScreenFlagsOffset = 10;
constexpr std::uint8_t kTransparentFlag = 0x01;
constexpr int kGraphicControlLength = 4;

// Reads one extension with all its blocks, and the transparent index of a
// graphic control extension that sets one. An extension without it leaves
// an earlier index in force.
bool readExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= kGraphicControlLength && (block[1] & kTransparentFlag))
    transparent = block[4];
  while (block) {
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
  return true;
}

// The image's colours: its own table, else the file's. A file with neither
// has the entries its screen flags count, all black. Indices past the table
// are white; the transparent one is black, as the picture is shown over
// black.
Palette paletteOf(const GifFileType* gif, std::uint8_t screenFlags, int transparent) {
  Palette palette;
  palette.fill(kWhite);
  if (const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap) {
    const int count = std::clamp(map->ColorCount, 0, int(palette.size()));
    for (int i = 0; i < count; ++i) palette[i] = {map->Colors[i].Blue, map->Colors[i].Green, map->Colors[i].Red};
  } else {
    std::fill_n(palette.begin(), std::size_t(2) << (screenFlags & 7), kBlack);
  }
  if (transparent >= 0) palette[std::size_t(transparent)] = kBlack;
  return palette;
}

// The top-down row that the n-th row of the file goes to.
std::int32_t rowPlace(std::int32_t n, std::int32_t height, bool interlaced) {
  if (!interlaced) return n;
  struct Pass {
    std::int32_t first, step;
  };
  for (const Pass pass : {Pass{0, 8}, Pass{4, 8}, Pass{2, 4}, Pass{1, 2}}) {
    const std::int32_t rows = pass.first < height ? (height - pass.first + pass.step - 1) / pass.step : 0;
    if (n < rows) return pass.first + n * pass.step;
    n -= rows;
  }
  return n;  // not reached: the four passes hold every row
}

void decodeRows(GifFileType* gif, const Palette& palette, std::int32_t width, std::int32_t height,
                std::uint8_t* pixels) {
  const std::size_t stride = std::size_t(PictureDecoder::strideFor(width));
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  bool broken = false;
  for (std::int32_t n = 0; n < height; ++n) {
    std::fill(line.begin(), line.end(), 0);
    // A row that breaks keeps what was decoded of it; the rows after it
    // keep colour 0.
    if (!broken) broken = DGifGetLine(gif, line.data(), width) != GIF_OK;
    std::uint8_t* out = pixels + std::size_t(height - 1 - rowPlace(n, height, gif->Image.Interlace)) * stride;
    for (const GifPixelType index : line) {
      const Bgr colour = palette[index];
      *out++ = colour.blue;
      *out++ = colour.green;
      *out++ = colour.red;
    }
  }
}

}  // namespace

bool decodeGif(std::span<const std::uint8_t> encoded, std::int32_t width, std::int32_t height, std::uint8_t* pixels) {
  if (encoded.size() <= kScreenFlagsOffset) return false;
  MemoryInput input{encoded};
  int error = 0;
  const GifPtr gif(DGifOpen(&input, readFromMemory, &error));
  if (!gif) return false;
  int transparent = -1;
  GifRecordType type = UNDEFINED_RECORD_TYPE;
  while (DGifGetRecordType(gif.get(), &type) == GIF_OK) {
    if (type == EXTENSION_RECORD_TYPE) {
      if (!readExtension(gif.get(), transparent)) return false;
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.get()) != GIF_OK) return false;
    if (gif->Image.Width != width || gif->Image.Height != height) return false;
    decodeRows(gif.get(), paletteOf(gif.get(), encoded[kScreenFlagsOffset], transparent), width, height, pixels);
    return true;
  }
  return false;
}

}  // namespace vex
