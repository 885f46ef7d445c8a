/*
 * Takes each field's bytes through take(), which either hands over the full count and moves on or
 * fails the reader for good, so callers can check ok() once at the end.
 */
#include "player/persist/byte_reader.h"

#include <algorithm>

namespace vex {

void ByteReader::field(SystemTime& value) {
  const auto bytes = take(SystemTime::kEncodedSize);
  if (bytes) value = *SystemTime::decode(*bytes);
}

void ByteReader::text8(std::string& value) {
  std::uint8_t length = 0;
  field(length);
  // If the length could not be read, this take fails as well and the text keeps its old value.
  const auto bytes = take(length);
  if (bytes) value.assign(bytes->begin(), bytes->end());
}

void ByteReader::block(std::vector<std::uint8_t>& value, std::size_t size) {
  const auto bytes = take(size);
  if (bytes) value.assign(bytes->begin(), bytes->end());
}

void ByteReader::magic(std::string_view expected) {
  const auto bytes = take(expected.size());
  if (bytes && !std::equal(expected.begin(), expected.end(), bytes->begin())) ok_ = false;
}

void ByteReader::padding(std::size_t count) { take(count); }

std::optional<std::span<const std::uint8_t>> ByteReader::take(std::size_t count) {
  // Comparing with what remains avoids adding a huge count to the offset, which could overflow.
  if (!ok_ || count > remaining()) {
    ok_ = false;
    return std::nullopt;
  }
  const auto bytes = bytes_.subspan(offset_, count);
  offset_ += count;
  return bytes;
}

}  // namespace vex
