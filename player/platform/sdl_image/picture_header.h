#pragma once

// The width and height a picture file claims, read from its header alone, so
// that a size can be refused before the decoder allocates anything for it.

#include <cstdint>
#include <optional>
#include <span>

namespace vex {

// The formats handed to the system decoder, each with its own decoder entry.
enum class PictureFormat { Bmp, Gif, Jpeg, Png, Tga };

struct PictureHeader {
  PictureFormat format = PictureFormat::Bmp;
  // As claimed, unchecked: anything a header can hold, zero and negative too.
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The format and the size of the picture a decoder makes from these bytes:
// PNG, GIF (its first image), JPEG (its frame header), BMP (either header
// kind; rows stored top-down count as their number) or, failing all those
// magics, a plausible TGA header. nullopt when the bytes are none of these
// or end, or break the format's rules, before the size is known.
std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes);

}  // namespace vex
