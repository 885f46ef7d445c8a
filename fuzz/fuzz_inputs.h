// How some fuzz targets read their input, shared with the seed corpus
// generator that writes valid inputs for them.
#pragma once

#include "common/system_time.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vex::fuzz {

// picture_loader_fuzz: the first byte's low three bits choose the picture
// name's ending, so the reader tried first; bit 3 puts the picture into an
// image archive instead of a loose file. The rest is the picture file.
inline constexpr std::array<std::string_view, 8> kPictureEndings{"bmp", "blp", "cp4", "png",
                                                                 "jpg", "gif", "tga", "pic"};
inline constexpr std::uint8_t kInArchive = 8;

// read_flags_fuzz: the first two bytes, little-endian, give the length of
// the compiled script file that follows; the rest is the read-flags file,
// checked against this time stamp.
inline constexpr SystemTime kReadFlagsTime{2026, 1, 0, 1, 0, 0, 0, 0};

// message_layout_fuzz: the first two bytes choose the text style, the rest
// is Shift-JIS text; NUL bytes split it into messages typed one after the
// other on the same page.
inline constexpr std::size_t kStyleBytes = 2;

// decompiler_fuzz: the first byte's bits choose what the rest is, a script
// or (kDecompileSource) a source compiled by sclm2 or (kDecompileRazodize)
// razodize, and whether the sources are written in UTF-8.
inline constexpr std::uint8_t kDecompileUtf8 = 1;
inline constexpr std::uint8_t kDecompileSource = 2;
inline constexpr std::uint8_t kDecompileRazodize = 4;

// translation_fuzz: the first four bytes, little-endian, give the length of
// the compiled script file that follows; the rest is the PO file.
inline constexpr std::size_t kTranslationLengthBytes = 4;

}  // namespace vex::fuzz
