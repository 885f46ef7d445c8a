/*
 * Lays out the read-flags file in one serialize function that both encoding and decoding run
 * through, so the field order here is the file format.
 */
#include "player/persist/read_flags_file.h"

#include "player/persist/record_codec.h"

#include <string_view>

namespace vex {

namespace {

constexpr std::string_view kMagic = "VXYONDA2";

}  // namespace

template <class Archive, RecordOf<ReadFlagsFile> R>
void serialize(Archive& archive, R& file) {
  archive.magic(kMagic);
  archive.field(file.scriptTime);
  archive.field(file.scriptCount);
  // When writing, this is the table's real size; when reading, the stored size replaces it. A
  // 10-byte table stores 10, and a reader starting from 0 picks up that 10 before asking for the
  // block.
  std::uint32_t readFlagsSize = std::uint32_t(file.table.size());
  archive.field(readFlagsSize);
  archive.field(file.unitTableSize);
  archive.field(file.labelTableSize);
  archive.block(file.table, readFlagsSize);
}

std::optional<std::vector<std::uint8_t>> encodeReadFlagsFile(const ReadFlagsFile& file) { return encodeRecord(file); }

std::optional<ReadFlagsFile> decodeReadFlagsFile(std::span<const std::uint8_t> bytes) {
  return decodeRecord<ReadFlagsFile>(bytes);
}

}  // namespace vex
