#pragma once

// A date and time in the eight 16-bit fields the game files store (local
// time), and its comparison as a file time, in which the day of the week
// takes no part.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace vex {

struct SystemTime {
  static constexpr std::size_t kEncodedSize = 16;

  std::uint16_t year = 0;
  std::uint16_t month = 0;      // 1-12
  std::uint16_t dayOfWeek = 0;  // 0 = Sunday
  std::uint16_t day = 0;        // 1-31
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t millisecond = 0;

  // The last-write time of a file in local time.
  static std::optional<SystemTime> ofFileLastWrite(const std::filesystem::path& path);
  // The eight fields little-endian, in field order; nullopt if `bytes`
  // holds fewer than 16 bytes from `offset`.
  static std::optional<SystemTime> decode(std::span<const std::uint8_t> bytes, std::size_t offset = 0);
  void appendTo(std::vector<std::uint8_t>& bytes) const;

  // Milliseconds since 1601-01-01, or nullopt when a field is out of range
  // (month 13, 31 February, minute 60, year before 1601 or after 30827).
  std::optional<std::int64_t> toFileTime() const;
  bool operator==(const SystemTime&) const = default;
};

// Compares two stamps as file times: equal, earlier or later.  nullopt if
// either has no file time (a field out of range).
std::optional<std::strong_ordering> compareAsFileTimes(const SystemTime& a, const SystemTime& b);

}  // namespace vex
