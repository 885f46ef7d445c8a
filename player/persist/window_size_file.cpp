#include "player/persist/window_size_file.h"

#include "common/binary_io.h"
#include "player/persist/record_codec.h"

namespace vex {

namespace {

constexpr std::string_view kFileName = "savedata\\WindowSize.dat";
constexpr std::string_view kMagic = "VXWSIZE1";

bool inRange(std::int32_t side) { return side >= 1 && side <= kLargestWindowSide; }

}  // namespace

template <class Archive, RecordOf<Size> R>
void serialize(Archive& archive, R& area) {
  archive.magic(kMagic);
  archive.field(area.width);
  archive.field(area.height);
}

std::optional<std::vector<std::uint8_t>> encodeWindowSizeFile(Size area) { return encodeRecord(area); }

std::optional<Size> decodeWindowSizeFile(std::span<const std::uint8_t> bytes) {
  const auto area = decodeRecord<Size>(bytes);
  if (!area || !inRange(area->width) || !inRange(area->height)) return std::nullopt;
  return area;
}

std::string_view windowSizeFileName() { return kFileName; }

std::optional<Size> readWindowSizeFile(const GamePath& folder) {
  const auto path = folder.resolve(kFileName);
  if (!path) return std::nullopt;
  const auto bytes = readFileRange(*path, 0, kWindowSizeFileSize);
  if (!bytes) return std::nullopt;
  return decodeWindowSizeFile(*bytes);
}

bool writeWindowSizeFile(const GamePath& folder, Size area) {
  const auto path = folder.resolve(kFileName);
  const auto bytes = encodeWindowSizeFile(area);
  return path && bytes && writeFileAtomically(*path, *bytes);
}

}  // namespace vex
