/*
 * Fills the eight fields from a file's modification time or from stored bytes, and turns them into
 * a millisecond count for comparison. Decoding checks only that enough bytes are there, so a stamp
 * with impossible values is still read and written back unchanged; toFileTime judges the ranges,
 * and a comparison has no result if either stamp fails there.
 */
#include "common/system_time.h"

#include "common/binary_io.h"

#include <sys/stat.h>
#include <array>
#include <ctime>

namespace vex {
namespace {

constexpr bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int daysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date.
constexpr std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // January and February count as the end of the year before, which puts the leap day last and
  // keeps it out of the month arithmetic.
  year -= month <= 2;
  // Division truncates toward zero, so negative years are shifted first: -1 gives era -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  // Days since 1 March: 1 March gives 0, 1 April (153 + 2) / 5 = 31.
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and dayOfEra 135080: 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

constexpr std::int64_t kDaysFrom1601To1970 = -daysFromCivil(1601, 1, 1);
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// The month is tested before the day because daysInMonth uses it as an array index.
bool fieldsInRange(const SystemTime& time) {
  return time.year >= 1601 && time.year <= 30827 && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
         time.day <= daysInMonth(time.year, time.month) && time.hour < 24 && time.minute < 60 && time.second < 60 &&
         time.millisecond < 1000;
}

}  // namespace

std::optional<SystemTime> SystemTime::ofFileLastWrite(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  std::tm local{};
  if (!::localtime_r(&status.st_mtim.tv_sec, &local)) return std::nullopt;
  return SystemTime{
      .year = static_cast<std::uint16_t>(local.tm_year + 1900),
      .month = static_cast<std::uint16_t>(local.tm_mon + 1),
      .dayOfWeek = static_cast<std::uint16_t>(local.tm_wday),
      .day = static_cast<std::uint16_t>(local.tm_mday),
      .hour = static_cast<std::uint16_t>(local.tm_hour),
      .minute = static_cast<std::uint16_t>(local.tm_min),
      .second = static_cast<std::uint16_t>(local.tm_sec),
      .millisecond = static_cast<std::uint16_t>(status.st_mtim.tv_nsec / 1'000'000),
  };
}

std::optional<SystemTime> SystemTime::decode(std::span<const std::uint8_t> bytes, std::size_t offset) {
  // The offset is compared first so that the subtraction cannot wrap.
  if (offset > bytes.size() || bytes.size() - offset < kEncodedSize) return std::nullopt;
  std::array<std::uint16_t, 8> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = *getU16(bytes, offset + 2 * i);
  // Positional, so the members must stay declared in their stored order.
  return SystemTime{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]};
}

void SystemTime::appendTo(std::vector<std::uint8_t>& bytes) const {
  for (std::uint16_t field : {year, month, dayOfWeek, day, hour, minute, second, millisecond}) {
    appendU16(bytes, field);
  }
}

std::optional<std::int64_t> SystemTime::toFileTime() const {
  if (!fieldsInRange(*this)) return std::nullopt;
  const std::int64_t days = daysFromCivil(year, month, day) + kDaysFrom1601To1970;
  // 01:02:03.004 gives 3723 seconds, thus 3723004.
  const std::int64_t milliseconds = ((std::int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
  return days * kMillisecondsPerDay + milliseconds;
}

std::optional<std::strong_ordering> compareAsFileTimes(const SystemTime& a, const SystemTime& b) {
  const auto fileTimeA = a.toFileTime();
  const auto fileTimeB = b.toFileTime();
  if (!fileTimeA || !fileTimeB) return std::nullopt;
  return *fileTimeA <=> *fileTimeB;
}

}  // namespace vex
