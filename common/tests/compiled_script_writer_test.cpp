/*
 * Links scripts with the writer and checks the image at raw offsets and through the header parser.
 * The image is a 14-byte fixed part, a directory of 11 bytes plus the name for each script, then
 * the script bytes. Script offsets count from the start of the image, so they depend on the final
 * directory size.
 */
#include "common/compiled_script_writer.h"

#include "common/binary_io.h"
#include "common/compiled_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CompiledScriptWriter, LinksScriptsBehindTheDirectoryInListOrder) {
  const Bytes first(10, 0x11);
  const Bytes second(20, 0x22);
  CompiledScriptWriter writer;
  ASSERT_TRUE(writer.add("a.txt", first));
  ASSERT_TRUE(writer.add("b.txt", second));
  const Bytes image = writer.link();

  // Two entries of 11 + 5 bytes bring the header to 46, and the scripts add 10 + 20.
  ASSERT_EQ(image.size(), 76u);
  EXPECT_EQ(std::string(image.begin(), image.begin() + 8), "RAZODIZE");
  EXPECT_EQ(getU32(image, 8), 46u);
  EXPECT_EQ(getU16(image, 12), 2u);
  const auto header = CompiledScriptHeader::parse(image);
  ASSERT_TRUE(header);
  const auto entries = header->entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].index, 1u);
  EXPECT_EQ(entries[1].name, "b.txt");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Bytes& expected = i == 0 ? first : second;
    EXPECT_EQ(entries[i].offset, i == 0 ? 46u : 56u);
    EXPECT_EQ(entries[i].size, expected.size());
    EXPECT_EQ(Bytes(image.begin() + entries[i].offset, image.begin() + entries[i].offset + entries[i].size), expected);
  }
}

TEST(CompiledScriptWriter, CountsTheWholeNameAndRefusesNamesLongerThan255Bytes) {
  CompiledScriptWriter writer;
  EXPECT_TRUE(writer.add("ch1.final.txt", Bytes{0}));
  // The name counts with 13 bytes, both dots included, and is not cut at the first one.
  EXPECT_EQ(writer.headerSize(), 14u + 11u + 13u);
  EXPECT_TRUE(writer.add(std::string(255, 'n'), Bytes{0}));
  // A refused name must leave no half-added entry behind, which the count of 2 and the parse below
  // confirm.
  EXPECT_FALSE(writer.add(std::string(256, 'n'), Bytes{0}));
  EXPECT_EQ(writer.scriptCount(), 2u);

  const auto header = CompiledScriptHeader::parse(writer.link());
  ASSERT_TRUE(header);
  ASSERT_EQ(header->entries().size(), 2u);
  EXPECT_EQ(header->entries()[1].nameLength, 255);
}

TEST(CompiledScriptWriter, EmptyListGivesTheBareHeader) {
  const Bytes image = CompiledScriptWriter().link();
  EXPECT_EQ(image.size(), 14u);
  EXPECT_EQ(getU32(image, 8), 14u);
  EXPECT_EQ(getU16(image, 12), 0u);
}

}  // namespace
}  // namespace vex
