/*
 * Checks the eight-field time record: ordering through file times, its 16-byte encoding and
 * reading a file's last write time. One sample value is reused for most of this: changed field by
 * field, encoded, and finally expected back from a real file. Fields that form no real date or
 * time have no file time, so a comparison with them gives nullopt instead of an order.
 */
#include "common/system_time.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace vex {
namespace {

// year, month, day of week, day, hour, minute, second, millisecond
constexpr SystemTime kMarch5th{2004, 3, 5, 5, 9, 7, 2, 250};

TEST(SystemTime, ComparesAsFileTimesIgnoringTheDayOfWeek) {
  // Changes a copy, so one case cannot affect the next.
  auto with = [](auto change) {
    SystemTime time = kMarch5th;
    change(time);
    return time;
  };
  struct Case {
    const char* what;
    SystemTime other;
    std::optional<std::strong_ordering> order;  // of kMarch5th against other
  };
  // 2004 is a leap year, so 29 February is accepted there and refused in 2003.
  const std::vector<Case> cases{
      {"same", kMarch5th, std::strong_ordering::equal},
      {"other day of week", with([](SystemTime& t) { t.dayOfWeek = 0; }), std::strong_ordering::equal},
      {"one millisecond later", with([](SystemTime& t) { t.millisecond = 251; }), std::strong_ordering::less},
      {"a year before", with([](SystemTime& t) {
         t.year = 2003;
         t.month = 12;
       }),
       std::strong_ordering::greater},
      {"leap day", with([](SystemTime& t) {
         t.month = 2;
         t.day = 29;
       }),
       std::strong_ordering::greater},
      {"month 13", with([](SystemTime& t) { t.month = 13; }), std::nullopt},
      {"29 February 2003", with([](SystemTime& t) {
         t.year = 2003;
         t.month = 2;
         t.day = 29;
       }),
       std::nullopt},
      {"minute 60", with([](SystemTime& t) { t.minute = 60; }), std::nullopt},
      {"day 0", with([](SystemTime& t) { t.day = 0; }), std::nullopt},
      {"all zero", SystemTime{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(compareAsFileTimes(kMarch5th, c.other), c.order) << c.what;
}

TEST(SystemTime, FileTimesCountFromTheYear1601) {
  EXPECT_EQ((SystemTime{1601, 1, 1, 1, 0, 0, 0, 0}.toFileTime()), 0);
  // The count is in milliseconds: 134,774 days of 86,400,000 each.
  EXPECT_EQ((SystemTime{1970, 1, 4, 1, 0, 0, 0, 0}.toFileTime()), 11'644'473'600'000);
  EXPECT_EQ((SystemTime{1600, 12, 0, 31, 23, 59, 59, 999}.toFileTime()), std::nullopt);
}

TEST(SystemTime, EncodesTheEightFieldsLittleEndian) {
  // The leading byte shows that appendTo keeps what is there. It also makes 17 bytes in all, so
  // decoding from 1 finds the 16 it needs and decoding from 2 only 15.
  std::vector<std::uint8_t> bytes{0xee};
  kMarch5th.appendTo(bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xee, 0xd4, 0x07, 3, 0, 5, 0, 5, 0, 9, 0, 7, 0, 2, 0, 250, 0}));
  EXPECT_EQ(SystemTime::decode(bytes, 1), kMarch5th);
  EXPECT_EQ(SystemTime::decode(bytes, 2), std::nullopt);
  EXPECT_EQ(SystemTime::decode(bytes, 100), std::nullopt);
}

TEST(SystemTime, ReadsALastWriteTimeInLocalTime) {
  const char* previous = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = previous ? previous : "";
  ::setenv("TZ", "JST-9", 1);
  ::tzset();
  const std::string path = (std::filesystem::temp_directory_path() / "vexcommon-time").string();
  std::ofstream(path) << "x";
  // 2004-03-05 00:07:02.250 UTC, 09:07:02 in Japan, a Friday.
  const timespec times[2] = {{1078445222, 0}, {1078445222, 250'000'000}};
  // Only the second time, the last write, has the 250 milliseconds, so a mix-up with the access
  // time would show.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

  const auto time = SystemTime::ofFileLastWrite(path);
  std::filesystem::remove(path);
  // The zone is process-wide, so it is put back before the checks, or removed if none was set.
  previous ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
  ::tzset();

  EXPECT_EQ(time, kMarch5th);
  EXPECT_EQ(SystemTime::ofFileLastWrite("/nonexistent/vex"), std::nullopt);
}

}  // namespace
}  // namespace vex
