#include "player/persist/byte_writer.h"

#include <limits>

namespace vex {

void ByteWriter::text8(const std::string& value) {
  if (value.size() > std::numeric_limits<std::uint8_t>::max()) {
    ok_ = false;
    return;
  }
  field(std::uint8_t(value.size()));
  // Byte by byte: g++ 12 at -O3 takes a range insert here for an overflow.
  for (const char c : value) bytes_.push_back(std::uint8_t(c));
}

void ByteWriter::block(const std::vector<std::uint8_t>& value, std::size_t size) {
  // The size itself is not written here; the serialize function stores it as a separate field.
  if (value.size() != size) {
    ok_ = false;
    return;
  }
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

}  // namespace vex
