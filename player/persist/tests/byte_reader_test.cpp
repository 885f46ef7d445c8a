/*
 * Runs the byte reader and writer through one template that lists the fields once, so both
 * directions follow the same order. A known byte string is read and written back, then cut at
 * every length to see which fields stay untouched. The remaining tests offer a wrong magic and
 * texts or blocks of a size that does not fit.
 */
#include "player/persist/byte_reader.h"

#include "player/persist/byte_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

enum class Colour : std::uint16_t { Red = 1, Blue = 0x0203 };

// Except for number, the defaults differ from what kBytes holds, so a field the reader left alone
// can be told from one it filled.
struct Fields {
  std::int16_t number = -2;
  Colour colour = Colour::Red;
  bool flag = false;
  std::string text = "before";
  std::uint32_t last = 7;
};

// number, colour, flag, text, last: 2 + 2 + 4 + (1 + 3) + 4 bytes.
template <class Archive>
void readOrWrite(Archive& archive, Fields& fields) {
  archive.field(fields.number);
  archive.field(fields.colour);
  archive.flag32(fields.flag);
  archive.text8(fields.text);
  archive.field(fields.last);
}

// The flag is stored as 9 to show that a value other than 1 also reads as true.
const std::vector<std::uint8_t> kBytes{0xFE, 0xFF, 0x03, 0x02, 9, 0, 0, 0, 3, 'a', 'b', 'c', 0x78, 0x56, 0x34, 0x12};

TEST(ByteReaderTest, ReadsFieldsLittleEndianAndWritesThemBackAsOneAndZero) {
  ByteReader reader(kBytes);
  Fields fields;
  readOrWrite(reader, fields);
  ASSERT_TRUE(reader.ok());
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(fields.number, -2);
  EXPECT_EQ(fields.colour, Colour::Blue);
  EXPECT_TRUE(fields.flag);
  EXPECT_EQ(fields.text, "abc");
  EXPECT_EQ(fields.last, 0x12345678u);

  ByteWriter writer;
  readOrWrite(writer, fields);
  std::vector<std::uint8_t> expected = kBytes;
  expected[4] = 1;  // a flag is written as 1
  EXPECT_EQ(std::move(writer).takeBytes(), expected);
}

TEST(ByteReaderTest, AFieldPastTheEndFailsTheReaderAndLeavesItAndEveryLaterField) {
  for (std::size_t size = 0; size < kBytes.size(); ++size) {
    ByteReader reader{std::span(kBytes).first(size)};
    Fields fields;
    readOrWrite(reader, fields);
    EXPECT_FALSE(reader.ok()) << size;
    EXPECT_EQ(fields.last, 7u) << size;
    // The text ends at byte 12 (2 + 2 + 4 + 1 + 3); from there on it is whole and only the last
    // field is missing.
    if (size < 12) {
      EXPECT_EQ(fields.text, "before") << "a text cut short is not taken, " << size;
    }
  }
}

TEST(ByteReaderTest, AMagicThatDiffersFailsAndSoDoesABlockLongerThanWhatRemains) {
  const std::vector<std::uint8_t> bytes{'V', 'S', 'F', '3', 1, 2};
  ByteReader wrongMagic(bytes);
  wrongMagic.magic("VSF2");
  EXPECT_FALSE(wrongMagic.ok());

  ByteReader overlong(bytes);
  // This magic matches and leaves two bytes, so it is the block of three that fails.
  overlong.magic("VSF3");
  std::vector<std::uint8_t> block{9};
  overlong.block(block, 3);
  EXPECT_FALSE(overlong.ok());
  EXPECT_EQ(block, std::vector<std::uint8_t>{9});
}

TEST(ByteWriterTest, RefusesWhatTheFormatCannotHold) {
  ByteWriter longText;
  longText.text8(std::string(256, 'x'));
  EXPECT_FALSE(longText.ok());

  ByteWriter fits;
  fits.text8(std::string(255, 'x'));
  EXPECT_TRUE(fits.ok());

  ByteWriter otherSize;
  otherSize.block({1, 2, 3}, 2);
  EXPECT_FALSE(otherSize.ok());
}

}  // namespace
}  // namespace vex
