/*
 * Assembles scripts with the builder and compares the bytes with offsets worked out by hand.
 * Instructions are appended in call order, text is masked on the way in, and jump targets given as
 * labels are filled in by the time build returns. A refused string shows in the result of the call
 * that adds it, an unset label in that of build.
 */
#include "common/script_builder.h"

#include "common/binary_io.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<Opcode> opcodesOf(const Bytes& script) {
  std::vector<Opcode> opcodes;
  for (std::size_t at = 0; at < script.size();) {
    const auto length = instructionLength(script, at);
    if (!length) {
      ADD_FAILURE() << "no instruction at " << at;
      // The position cannot advance without a length, so going on would loop forever.
      break;
    }
    opcodes.push_back(static_cast<Opcode>(script[at]));
    at += *length;
  }
  return opcodes;
}

TEST(ScriptBuilder, MessageOfTheLongestLengthRoundTrips) {
  std::string text;
  // Cycles through '!' to 'z', so a lost or shifted byte shows up in the comparison.
  for (int i = 0; i < 1021; ++i) text.push_back(static_cast<char>('!' + i % 90));
  ScriptBuilder builder;
  ASSERT_TRUE(builder.stringOp(Opcode::Message, text));
  const Bytes& script = builder.bytes();

  ASSERT_EQ(script.size(), 3u + 1021u);
  EXPECT_EQ(script[0], 1);
  EXPECT_EQ(getU16(script, 1), 1021u);
  std::string stored(script.begin() + 3, script.end());
  EXPECT_NE(stored, text) << "text is stored masked";
  TextMask().apply(std::span<char>(stored));
  EXPECT_EQ(stored, text);
}

TEST(ScriptBuilder, MessageThenPageBreakMatchesTheConverterBytes) {
  const Cp932Text hello{"こんにちは"};
  ScriptBuilder builder;
  builder.stringOp(Opcode::Message, hello);
  builder.op(Opcode::ClickWait);
  builder.op(Opcode::NewPage);
  const auto script = builder.build(TrailingEnd::Append);
  ASSERT_TRUE(script);

  // Opcode, then the length 10 of five double-byte characters, low byte first.
  Bytes expected{1, 10, 0};
  for (char byte : hello.view()) expected.push_back(TextMask().apply(static_cast<std::uint8_t>(byte)));
  // click_wait, new_page and the end instruction that TrailingEnd::Append adds.
  expected.insert(expected.end(), {2, 4, 0});
  EXPECT_EQ(*script, expected);
}

TEST(ScriptBuilder, LabelsResolveToTheInstructionAfterLabelSet) {
  ScriptBuilder builder;
  const auto later = builder.newLabel();
  const auto earlier = builder.newLabel();
  builder.numberOp(Opcode::Wait, 5);             // 0..2
  builder.setLabel(earlier);                     // 3..4, value 5
  builder.labelJump(later);                      // 5..9
  ASSERT_TRUE(builder.menuItem(earlier, "go"));  // 10..18
  builder.op(Opcode::MenuOpen);                  // 19
  builder.setLabel(later);                       // 20..21, value 22
  builder.labelJump(earlier);                    // 22..26
  const auto script = builder.build(TrailingEnd::Omit);
  ASSERT_TRUE(script);

  // A target follows its one-byte opcode, so the jump at 5 keeps it at 6. Its value was not known
  // when the jump was added, as the label was set only at 20.
  EXPECT_EQ(getU32(*script, 6), 22u) << "forward jump";
  EXPECT_EQ(getU32(*script, 11), 5u) << "menu item";
  EXPECT_EQ(getU32(*script, 23), 5u) << "backward jump";
  EXPECT_EQ(opcodesOf(*script),
            (std::vector<Opcode>{Opcode::Wait, Opcode::LabelSet, Opcode::LabelJump, Opcode::MenuItem, Opcode::MenuOpen,
                                 Opcode::LabelSet, Opcode::LabelJump}));
}

TEST(ScriptBuilder, ExplicitTargetsCanBePatched) {
  ScriptBuilder builder;
  // The returned offset is 1, right after the opcode; the 5-byte jump and the 2-byte label_set
  // make the label's value 7.
  const std::size_t targetOffset = builder.labelJump(std::uint32_t{0});
  const std::uint32_t value = builder.labelSet();
  builder.patchTarget(targetOffset, value);
  EXPECT_EQ(getU32(builder.bytes(), 1), 7u);
}

TEST(ScriptBuilder, RefusesUnsetLabelsAndOverlongStrings) {
  ScriptBuilder builder;
  builder.labelJump(builder.newLabel());
  EXPECT_FALSE(builder.build(TrailingEnd::Append));

  ScriptBuilder strings;
  // One more than the 16-bit length field can hold; 65535 just fits.
  const std::string tooLong(65536, 'x');
  EXPECT_FALSE(strings.stringOp(Opcode::Message, tooLong));
  EXPECT_FALSE(strings.menuItem(std::uint32_t{0}, tooLong));
  EXPECT_EQ(strings.size(), 0u) << "a refused instruction writes nothing";
  EXPECT_TRUE(strings.stringOp(Opcode::Message, std::string(65535, 'x')));
}

}  // namespace
}  // namespace vex
