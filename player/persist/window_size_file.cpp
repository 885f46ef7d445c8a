/*
 * Turns a window size and scaling into a short record and back, and keeps it in the game folder.
 * One serialize function lists the fields for both directions, so the order of its calls is the
 * byte order on disk. Range checks happen only after decoding.
 */
#include "player/persist/window_size_file.h"

#include "common/binary_io.h"
#include "player/persist/record_codec.h"

namespace vex {

namespace {

constexpr std::string_view kFileName = "savedata\\WindowSize.dat";
constexpr std::string_view kMagic = "VXWSIZE1";

bool inRange(std::int32_t side) { return side >= 1 && side <= kLargestWindowSide; }

// Reading a file of the size alone, which ends before the scaling.
template <class Archive>
bool endsHere(Archive& archive) {
  // Chosen at compile time: an archive without remaining() gets false, so the scaling is not
  // skipped there.
  if constexpr (requires { archive.remaining(); }) {
    return archive.remaining() == 0;
  } else {
    return false;
  }
}

}  // namespace

template <class Archive, RecordOf<WindowLook> R>
void serialize(Archive& archive, R& look) {
  archive.magic(kMagic);
  archive.field(look.area.width);
  archive.field(look.area.height);
  // A 16-byte file stops here, and the scaling keeps its default.
  if (endsHere(archive)) return;
  archive.field(look.scaling);
}

std::optional<std::vector<std::uint8_t>> encodeWindowSizeFile(const WindowLook& look) { return encodeRecord(look); }

std::optional<WindowLook> decodeWindowSizeFile(std::span<const std::uint8_t> bytes) {
  auto look = decodeRecord<WindowLook>(bytes);
  if (!look || !inRange(look->area.width) || !inRange(look->area.height)) return std::nullopt;
  // The enum's underlying type is a byte, so it can hold unknown values such as 3 until this
  // replaces them.
  if (look->scaling > kLastScaling) look->scaling = Scaling::SharpBilinear;
  return look;
}

std::string_view windowSizeFileName() { return kFileName; }

std::optional<WindowLook> readWindowSizeFile(const GamePath& folder) {
  const auto path = folder.resolve(kFileName);
  if (!path) return std::nullopt;
  const auto bytes = readFileRange(*path, 0, kWindowSizeFileSize);
  if (!bytes) return std::nullopt;
  return decodeWindowSizeFile(*bytes);
}

bool writeWindowSizeFile(const GamePath& folder, const WindowLook& look) {
  const auto path = folder.resolve(kFileName);
  const auto bytes = encodeWindowSizeFile(look);
  return path && bytes && writeFileAtomically(*path, *bytes);
}

}  // namespace vex
