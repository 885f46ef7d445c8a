#pragma once

// Reads the fields of a file from its bytes, little-endian, in the order a
// record's serialize function names them.  Every field checks what it needs
// against the bytes that remain; the first that does not fit, or a magic that
// differs, fails the reader.  A failed reader reads nothing more and leaves
// every field from then on as it was.

#include "common/system_time.h"
#include "player/persist/archive_concepts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <FixedWidthInteger T>
  void field(T& value) {
    const auto bytes = take(sizeof(T));
    if (!bytes) return;
    std::uint64_t assembled = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) assembled |= std::uint64_t((*bytes)[i]) << (8 * i);
    value = T(assembled);
  }
  template <StoredEnum E>
  void field(E& value) {
    auto number = static_cast<std::underlying_type_t<E>>(value);
    field(number);
    value = E(number);
  }
  // The eight 16-bit fields of a date and time.
  void field(SystemTime& value);
  // A flag in one or four bytes: anything but 0 is true.
  void flag8(bool& value) { flag<std::uint8_t>(value); }
  void flag32(bool& value) { flag<std::int32_t>(value); }
  // A text after its length in one byte.
  void text8(std::string& value);
  // `size` bytes, the size stored elsewhere in the file.
  void block(std::vector<std::uint8_t>& value, std::size_t size);
  // Bytes that must be exactly these: a format's name and version.
  void magic(std::string_view expected);
  // Bytes that carry nothing.
  void padding(std::size_t count);

  bool ok() const { return ok_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }

 private:
  template <FixedWidthInteger Width>
  void flag(bool& value) {
    Width number = value ? 1 : 0;
    field(number);
    value = number != 0;
  }
  // The next `count` bytes, or nullopt (and the reader failed) when fewer
  // remain or it has failed before.
  std::optional<std::span<const std::uint8_t>> take(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace vex
