// The table converters against glibc's iconv (through the iconv-based
// converters of sjis.h), on every one- and two-byte code and on every code
// point.

#include "common/cp932_table.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vex {
namespace {

std::string utf8Of(std::uint32_t point) {
  std::string out;
  if (point < 0x80) {
    out += char(point);
  } else if (point < 0x800) {
    out += char(0xC0 | point >> 6);
    out += char(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += char(0xE0 | point >> 12);
    out += char(0x80 | (point >> 6 & 0x3F));
    out += char(0x80 | (point & 0x3F));
  } else {
    out += char(0xF0 | point >> 18);
    out += char(0x80 | (point >> 12 & 0x3F));
    out += char(0x80 | (point >> 6 & 0x3F));
    out += char(0x80 | (point & 0x3F));
  }
  return out;
}

TEST(Cp932Table, DecodesEveryOneAndTwoByteSequenceAsGlibcDoes) {
  int differences = 0;
  for (int first = 0; first < 256; ++first) {
    const std::string one(1, char(first));
    if (cp932ToUtf8ByTable(one) != cp932ToUtf8(one)) ADD_FAILURE() << "byte " << first, ++differences;
    for (int second = 0; second < 256 && differences < 10; ++second) {
      const std::string two{char(first), char(second)};
      if (cp932ToUtf8ByTable(two) != cp932ToUtf8(two))
        ADD_FAILURE() << "bytes " << first << " " << second, ++differences;
    }
  }
}

TEST(Cp932Table, EncodesEveryCodePointAsGlibcDoes) {
  int differences = 0;
  for (std::uint32_t point = 0; point <= 0x10FFFF && differences < 10; ++point) {
    if (point >= 0xD800 && point <= 0xDFFF) continue;
    const std::string utf8 = utf8Of(point);
    if (utf8ToCp932ByTable(utf8) != utf8ToCp932(utf8)) ADD_FAILURE() << "U+" << std::hex << point, ++differences;
  }
}

TEST(Cp932Table, TakesWholeTextsOrNothing) {
  const std::string broken[] = {
      "\x82\xA0\x82",        // a lead byte cut off at the end
      "abc\x81\x20",         // a lead byte with a trail out of range
      "\xC3",                // UTF-8 cut off
      "\xC0\xAF",            // an overlong slash
      "\xED\xA0\x80",        // a surrogate
      "\xF4\x90\x80\x80",    // past U+10FFFF
  };
  for (const std::string& text : broken) {
    EXPECT_EQ(cp932ToUtf8ByTable(text), cp932ToUtf8(text)) << text;
    EXPECT_EQ(utf8ToCp932ByTable(text), utf8ToCp932(text)) << text;
  }
  const std::string mixed = "A\x82\xA0\xB1\x5C\x87\x40\xFA\x40z";
  EXPECT_EQ(cp932ToUtf8ByTable(mixed), cp932ToUtf8(mixed));
  EXPECT_EQ(utf8ToCp932ByTable(*cp932ToUtf8(mixed)), utf8ToCp932(*cp932ToUtf8(mixed)));
}

}  // namespace
}  // namespace vex
