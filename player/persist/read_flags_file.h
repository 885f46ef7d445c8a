#pragma once

// The read-flags file "savedata\Yonda.dat": which read units of one compiled
// script the player has seen, across runs.
//
//   offset  size  field
//        0     8  magic "VXYONDA2"
//        8    16  the compiled script's last-write time (local time)
//       24     2  scriptCount
//       26     4  readFlagsSize, the size of the table
//       30     4  unitTableSize
//       34     4  labelTableSize
//       38     *  the table: its unit part, then its label part

#include "common/system_time.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vex {

struct ReadFlagsFile {
  static constexpr std::size_t kHeaderSize = 38;

  SystemTime scriptTime;
  std::uint16_t scriptCount = 0;
  std::uint32_t unitTableSize = 0;
  std::uint32_t labelTableSize = 0;
  std::vector<std::uint8_t> table;  // readFlagsSize bytes

  bool operator==(const ReadFlagsFile&) const = default;
};

std::optional<std::vector<std::uint8_t>> encodeReadFlagsFile(const ReadFlagsFile& file);
// nullopt for another magic or a file that ends before its table does.  The
// sizes are taken as stored; whether they fit a table is the table's check.
std::optional<ReadFlagsFile> decodeReadFlagsFile(std::span<const std::uint8_t> bytes);

}  // namespace vex
