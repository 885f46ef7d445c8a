#pragma once

// Writes the fields of a file, little-endian, in the order a record's
// serialize function names them: the same function that ByteReader reads
// with, so that both keep one layout.  A field the format cannot hold (a text
// longer than its length allows, a block of another size than the one
// stored) fails the writer; a failed writer's bytes must not be written.

#include "common/system_time.h"
#include "player/persist/archive_concepts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class ByteWriter {
 public:
  template <FixedWidthInteger T>
  void field(const T& value) {
    const auto number = std::uint64_t(std::make_unsigned_t<T>(value));
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(std::uint8_t(number >> (8 * i)));
  }
  template <StoredEnum E>
  void field(const E& value) {
    field(static_cast<std::underlying_type_t<E>>(value));
  }
  void field(const SystemTime& value) { value.appendTo(bytes_); }
  // 1 or 0 in one or four bytes.
  void flag8(bool value) { field(std::uint8_t(value ? 1 : 0)); }
  void flag32(bool value) { field(std::int32_t(value ? 1 : 0)); }
  // Fails for a text of more than 255 bytes.
  void text8(const std::string& value);
  void block(const std::vector<std::uint8_t>& value, std::size_t size);
  void magic(std::string_view name) {
    for (const char c : name) bytes_.push_back(std::uint8_t(c));
  }
  // Zero bytes.
  void padding(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }

  bool ok() const { return ok_; }
  std::vector<std::uint8_t> takeBytes() && { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
  bool ok_ = true;
};

}  // namespace vex
