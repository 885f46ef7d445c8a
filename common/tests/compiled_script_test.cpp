/*
 * Pins down the linked file format from both ends: the instruction stream of a script and the
 * directory in front of the scripts. The first tests feed hand-written bytes to the instruction
 * functions, whose walks go from instruction to instruction and stop at the first that is invalid
 * or overruns. The header tests get their images from the writer, damage bytes or lengths where
 * needed and parse the result, so they depend on its layout: a 14-byte fixed part, then 11 bytes
 * plus the name for each entry.
 */
#include "common/compiled_script.h"

#include "common/compiled_script_writer.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every name gets the same one-byte script, since the tests that use this look at the directory
// only.
Bytes link(const std::vector<std::string>& names) {
  CompiledScriptWriter writer;
  const Bytes script{0};
  for (const std::string& name : names) EXPECT_TRUE(writer.add(name, script));
  return writer.link();
}

TEST(InstructionLength, CoversEveryOperandShapeAndRefusesOverruns) {
  struct Case {
    const char* what;
    Bytes script;
    std::size_t position;
    // Counts the opcode and all its operands; nullopt stands for an unknown opcode, an operand cut
    // off or a position with no byte to read. A menu_item with a 2-byte caption takes 1 + 4 + 2 +
    // 2 = 9.
    std::optional<std::size_t> length;
  };
  const std::vector<Case> cases{
      {"end", {0}, 0, 1},
      {"message with 3 bytes", {1, 3, 0, 'a', 'b', 'c'}, 0, 6},
      {"empty message", {1, 0, 0}, 0, 3},
      {"message past the end", {1, 4, 0, 'a', 'b', 'c'}, 0, std::nullopt},
      {"message length cut off", {1, 3}, 0, std::nullopt},
      {"label_set", {9, 0}, 0, 2},
      {"label_set without its byte", {9}, 0, std::nullopt},
      {"label_jump", {10, 1, 2, 3, 4}, 0, 5},
      {"label_jump cut off", {10, 1, 2, 3}, 0, std::nullopt},
      {"wait", {11, 5, 0}, 0, 3},
      {"cd_play cut off", {20, 5}, 0, std::nullopt},
      {"menu_item", {14, 0, 0, 0, 0, 2, 0, 'x', 'y'}, 0, 9},
      {"menu_item caption past the end", {14, 0, 0, 0, 0, 3, 0, 'x', 'y'}, 0, std::nullopt},
      {"cd_stop after a click_wait", {2, 21}, 1, 1},
      {"first invalid opcode", {22}, 0, std::nullopt},
      {"last invalid opcode", {255}, 0, std::nullopt},
      {"position at the end", {0}, 1, std::nullopt},
      {"position past the end", {0}, 7, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(instructionLength(c.script, c.position), c.length) << c.what;
  }
}

TEST(StringOperands, FindsEveryStringUpToTheFirstBrokenInstruction) {
  const Bytes script{
      1,  2, 0, 'h', 'i',            // message "hi" at 3
      9,  0,                         // label_set
      14, 0, 0, 0, 0, 1, 0, 'x',     // menu_item: the caption follows the target, at 12
      5,  0, 0,                      // load_image ""
      1,  5, 0, 'c', 'u', 't',       // a message running past the end
  };
  // The broken last message adds nothing and label_set has no string to report, which leaves
  // three.
  const std::vector<StringOperand> strings = stringOperands(script);
  ASSERT_EQ(strings.size(), 3u);
  EXPECT_EQ(strings[0].opcode, Opcode::Message);
  EXPECT_EQ(strings[0].offset, 3u);
  EXPECT_EQ(strings[0].length, 2u);
  EXPECT_EQ(strings[1].opcode, Opcode::MenuItem);
  // The instruction starts at 7; its opcode, 4-byte target and 2-byte length put the first caption
  // byte at 7 + 7 = 14.
  EXPECT_EQ(strings[1].offset, 14u);
  EXPECT_EQ(strings[1].length, 1u);
  EXPECT_EQ(strings[2].opcode, Opcode::LoadImage);
  EXPECT_EQ(strings[2].length, 0u);
}

TEST(InstructionWalk, FindsInstructionStartsAndReadUnitsUpToTheFirstInvalidInstruction) {
  // message "ab" (0-4), click_wait (5), wait 3 (6-8), an invalid byte (9), new_page (10)
  const Bytes script{1, 2, 0, 'a', 'b', 2, 11, 3, 0, 200, 4};
  for (const std::size_t start : {0, 5, 6}) EXPECT_TRUE(isInstructionStart(script, start)) << start;
  // These are operand bytes, the invalid byte, what follows it and positions past the end.
  // Position 11 is the end of this script, refused because the walk stops at 9 and never gets
  // there.
  for (const std::size_t inside : {1, 2, 4, 7, 8, 9, 10, 11, 99})
    EXPECT_FALSE(isInstructionStart(script, inside)) << inside;
  EXPECT_EQ(countReadUnits(script), 3u) << "new_page after the invalid byte is never reached";

  const Bytes whole{2, 4};
  EXPECT_TRUE(isInstructionStart(whole, 2)) << "the end of a script that the walk reaches";
  EXPECT_FALSE(isInstructionStart(Bytes{1, 9, 0}, 3)) << "a message that runs past the end has no end to reach";
}

TEST(OpcodeTable, ReadUnitsAreMessageClickWaitShowClearAndWait) {
  std::vector<std::uint8_t> readUnits;
  // The counter is wider than a byte because an 8-bit one would wrap after 255 and never end the
  // loop.
  for (unsigned opcode = 0; opcode < 256; ++opcode) {
    const OpcodeInfo* info = findOpcode(static_cast<std::uint8_t>(opcode));
    if (info && info->readUnit) readUnits.push_back(static_cast<std::uint8_t>(opcode));
  }
  EXPECT_EQ(readUnits, (std::vector<std::uint8_t>{1, 2, 6, 7, 11}));
  EXPECT_EQ(findOpcode(22), nullptr);
  EXPECT_EQ(opcodeName(Opcode::CdStop), "cd_stop");
  EXPECT_EQ(opcodeName(Opcode::LabelJump), "label_jump");
}

TEST(CompiledScriptHeader, ParsesTheOneScriptExample) {
  CompiledScriptWriter writer;
  ASSERT_TRUE(writer.add("a.txt", Bytes(10, 0)));
  const Bytes image = writer.link();
  // 14 fixed bytes, 11 + 5 for the entry and 10 for the script.
  ASSERT_EQ(image.size(), 40u);

  const auto header = CompiledScriptHeader::parse(image);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->headerSize(), 30u);
  EXPECT_EQ(header->scriptCount(), 1u);
  EXPECT_EQ(header->bytes().size(), 30u) << "script bytes are not part of the header";
  const auto entries = header->entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].index, 0u);
  EXPECT_EQ(entries[0].offset, 30u);
  EXPECT_EQ(entries[0].size, 10u);
  EXPECT_EQ(entries[0].name, "a.txt");
}

TEST(CompiledScriptHeader, RefusesBadMagicAndImpossibleSizes) {
  const Bytes good = link({"a.txt"});
  Bytes badMagic = good;
  badMagic[0] = 'r';
  Bytes tinyHeaderSize = good;
  // 13 is less than the fixed part alone takes, so no valid header can claim it.
  tinyHeaderSize[8] = 13;
  const Bytes magicOnly(good.begin(), good.begin() + 12);

  EXPECT_FALSE(CompiledScriptHeader::parse(badMagic));
  EXPECT_FALSE(CompiledScriptHeader::parse(tinyHeaderSize));
  EXPECT_FALSE(CompiledScriptHeader::parse(magicOnly)) << "scriptCount missing";
  EXPECT_FALSE(CompiledScriptHeader::parse(Bytes{}));
  // Twelve bytes hold the magic and the header size, enough to learn how much to read before the
  // whole header can be parsed.
  EXPECT_EQ(CompiledScriptHeader::peekHeaderSize(magicOnly), 14u + 16u);
  EXPECT_FALSE(CompiledScriptHeader::peekHeaderSize(badMagic));
}

// The walk yields an entry only if it starts and ends inside the header; the
// buffers are sized exactly so that any read beyond them trips the sanitizer.
TEST(CompiledScriptHeader, DirectoryWalkStopsAtEntriesThatOverrunTheHeader) {
  const Bytes twoEntries = link({"a.txt", "bb.txt"});  // headerSize 14 + 16 + 17 = 47
  struct Case {
    const char* what;
    std::uint32_t headerSize;
    std::size_t keptBytes;
    std::size_t entries;
  };
  const std::vector<Case> cases{
      {"well formed", 47, 47, 2},
      {"second name cut by headerSize", 46, 47, 1},
      {"second entry's fixed part cut by headerSize", 35, 47, 1},
      {"headerSize beyond a short read", 47, 46, 1},
      {"headerSize far beyond the file", 0xFFFFFFFF, 47, 2},
      {"directory empty", 14, 47, 0},
      {"first name cut by headerSize", 29, 47, 0},
  };
  // The second entry runs from 30 to 47. A header size of 46 cuts its name, and 35 ends before its
  // fixed part does at 41. The walk is bounded by the claimed size or the bytes present, whichever
  // is less, so 0xFFFFFFFF over 47 bytes still gives two entries.
  for (const Case& c : cases) {
    Bytes bytes(twoEntries.begin(), twoEntries.begin() + static_cast<std::ptrdiff_t>(c.keptBytes));
    // The header size lies at offset 8, low byte first.
    for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<std::uint8_t>(c.headerSize >> (8 * i));
    const auto header = CompiledScriptHeader::parse(bytes);
    ASSERT_TRUE(header) << c.what;
    EXPECT_EQ(header->entries().size(), c.entries) << c.what;
    EXPECT_EQ(header->entryAt(c.entries), std::nullopt) << c.what;
    EXPECT_FALSE(header->findByName("zzz")) << c.what;
  }
}

TEST(CompiledScriptHeader, FindsByNameOverTheShorterLengthIgnoringAsciiCase) {
  const Cp932Text a{"ア"};   // 0x83 0x41
  const Cp932Text di{"ヂ"};  // 0x83 0x61: the same bytes with the second folded to lower case
  const auto header =
      CompiledScriptHeader::parse(link({"scene1.txt", "Scene2.txt", "scene2.txt.bak", "", "ab", a.str() + ".txt"}));
  ASSERT_TRUE(header);
  struct Case {
    std::string name;
    std::optional<std::uint16_t> index;
  };
  // Only as many bytes as the shorter name has are compared, and the first entry that agrees wins,
  // so "scene" finds entry 0 although entries 1 and 2 agree too.
  const std::vector<Case> cases{
      {"scene1.txt", 0},
      {"SCENE1.TXT", 0},
      {"scene2", 1},
      {"scene2.txt.bak", 1},  // the earlier entry agrees over its 10 bytes
      {"scene", 0},
      {"scene1.txt and more", 0},
      {"scene3", std::nullopt},
      {"a", 4},  // the unnamed entry matches nothing
      {"", std::nullopt},
      {a.str(), 5},
      {di.str(), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto entry = header->findByName(c.name);
    ASSERT_EQ(entry.has_value(), c.index.has_value()) << c.name;
    if (entry) {
      EXPECT_EQ(entry->index, *c.index) << c.name;
    }
  }
}

TEST(CompiledScriptHeader, FindsByPositionThroughTheEntrysName) {
  const auto header = CompiledScriptHeader::parse(link({"scene1.txt", "Scene2.txt", "scene2.txt.bak", ""}));
  ASSERT_TRUE(header);
  // A position only supplies the entry's name, which then goes through the same kind of search as
  // a name given directly, so the result can be another entry.
  EXPECT_EQ(header->findByPosition(0)->index, 0u);
  EXPECT_EQ(header->findByPosition(1)->index, 1u);
  EXPECT_EQ(header->findByPosition(2)->index, 1u) << "an earlier entry agreeing over the shorter length wins";
  EXPECT_FALSE(header->findByPosition(3)) << "an empty name finds nothing";
  EXPECT_FALSE(header->findByPosition(4));
}

TEST(TextMask, MaskingTwiceGivesTheTextBack) {
  std::string text = "abc\x82\xa0";
  const std::string original = text;
  const TextMask mask;
  mask.apply(std::span<char>(text));
  // Each byte has to change, both halves of the double-byte character included, or part of the
  // text would stay readable.
  for (std::size_t i = 0; i < text.size(); ++i) EXPECT_NE(text[i], original[i]);
  mask.apply(std::span<char>(text));
  EXPECT_EQ(text, original);
}

}  // namespace
}  // namespace vex
