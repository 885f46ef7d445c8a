#include "player/script/read_flags.h"

#include "common/binary_io.h"
#include "common/script_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace vex {
namespace {

// 3 messages, 3 click waits, one show_image and one wait: 8 read units, with
// a label after the wait and one at the very start.
std::vector<std::uint8_t> eightUnitScript(std::uint32_t* labelAfterWait = nullptr) {
  ScriptBuilder builder;
  builder.labelSet();
  for (int page = 0; page < 3; ++page) {
    builder.stringOp(Opcode::Message, "text");
    builder.op(Opcode::NewLine);
    builder.op(Opcode::ClickWait);
  }
  builder.op(Opcode::ShowImage);
  builder.numberOp(Opcode::Wait, 5);
  const std::uint32_t position = builder.labelSet();
  if (labelAfterWait) *labelAfterWait = position;
  builder.stringOp(Opcode::MidiPlay, "bgm.mid");
  return *builder.build(TrailingEnd::Append);
}

// Five units: clear_image and four waits.
std::vector<std::uint8_t> fiveUnitScript() {
  ScriptBuilder builder;
  builder.op(Opcode::ClearImage);
  for (int k = 0; k < 4; ++k) builder.numberOp(Opcode::Wait, 1);
  return *builder.build(TrailingEnd::Append);
}

ReadFlags twoScriptTable() {
  const std::vector<ReadFlags::ScriptUnits> scripts{ReadFlags::countScript(eightUnitScript()),
                                                    ReadFlags::countScript(fiveUnitScript())};
  return ReadFlags::build(scripts);
}

const SystemTime kCompiledTime{2026, 12, 5, 18, 11, 30, 15, 250};

std::vector<std::uint8_t> encodeFile(const ReadFlags& flags, const SystemTime& time) {
  return encodeReadFlagsFile(flags.fileRecord(time)).value();
}

TEST(ReadFlagsTest, CountsReadUnitsAndRecordsEachLabelWithTheUnitsBeforeIt) {
  std::uint32_t labelAfterWait = 0;
  const auto counted = ReadFlags::countScript(eightUnitScript(&labelAfterWait));
  EXPECT_EQ(counted.units, 8);
  const std::vector<ReadFlags::LabelRecord> expected{{2, 0}, {labelAfterWait, 8}};
  EXPECT_EQ(counted.labels, expected);
}

TEST(ReadFlagsTest, AnInvalidOpcodeOrAnOverrunEndsTheWalk) {
  const std::vector<std::uint8_t> invalid{1, 0, 0, 2, 22, 2, 2};  // message "", click_wait, invalid
  EXPECT_EQ(ReadFlags::countScript(invalid).units, 2);
  const std::vector<std::uint8_t> overrun{2, 11, 5};  // click_wait, wait cut short
  EXPECT_EQ(ReadFlags::countScript(overrun).units, 1);
}

TEST(ReadFlagsTest, TableSizesAndIndexesFollowTheScriptsInDirectoryOrder) {
  const ReadFlags flags = twoScriptTable();
  EXPECT_EQ(flags.unitTableSize(), 4u + 13u);
  EXPECT_EQ(flags.labelTableSize(), 4u + 6u * 2u);
  EXPECT_EQ(flags.readFlagsSize(), flags.unitTableSize() + flags.labelTableSize());
  EXPECT_EQ(flags.unitsOf(0), 8);
  EXPECT_EQ(flags.unitsOf(1), 5);
  EXPECT_EQ(flags.flagIndex(1, 3), 14u);  // 4 + 8 + 2

  const auto table = flags.table();
  EXPECT_EQ(getU16(table, 0), 8);
  EXPECT_EQ(getU16(table, 2), 5);
  EXPECT_EQ(getU16(table, 17), 2);  // labels of script 0
  EXPECT_EQ(getU16(table, 19), 0);  // script 1 has none
  EXPECT_EQ(getU32(table, 21), 2u);
  EXPECT_EQ(getU16(table, 25), 0);
}

TEST(ReadFlagsTest, TheCounterWalksUnitsAndStopsOneBeyondTheLast) {
  ReadFlags flags = twoScriptTable();
  std::uint16_t counter = 0;
  flags.markUnitRead(1, counter);  // before the first unit: nothing
  EXPECT_EQ(std::count(flags.table().begin() + 4, flags.table().begin() + 17, 1), 0);

  EXPECT_FALSE(flags.nextUnitIsRead(1, counter));
  flags.markUnitRead(1, counter);
  EXPECT_EQ(flags.table()[flags.flagIndex(1, 1)], 1);
  for (int k = 2; k <= 5; ++k) EXPECT_FALSE(flags.nextUnitIsRead(1, counter));
  EXPECT_EQ(counter, 5);
  EXPECT_FALSE(flags.nextUnitIsRead(1, counter));
  EXPECT_EQ(counter, 6);
  EXPECT_FALSE(flags.nextUnitIsRead(1, counter));
  EXPECT_EQ(counter, 6);
  flags.markUnitRead(1, counter);  // beyond the last: nothing, nothing of script 2 either
  EXPECT_EQ(flags.table()[flags.unitTableSize()], 2);

  counter = 0;
  EXPECT_TRUE(flags.nextUnitIsRead(1, counter));
  EXPECT_FALSE(flags.nextUnitIsRead(0, counter = 0));  // script 0 is untouched
}

TEST(ReadFlagsTest, AJumpTakesTheUnitsBeforeTheLabelItLandsOn) {
  std::uint32_t labelAfterWait = 0;
  eightUnitScript(&labelAfterWait);
  const ReadFlags flags = twoScriptTable();
  EXPECT_EQ(flags.unitCounterAt(0, labelAfterWait), 8);
  EXPECT_EQ(flags.unitCounterAt(0, 2), 0);
  EXPECT_EQ(flags.unitCounterAt(0, 3), 0);  // no label there
  EXPECT_EQ(flags.unitCounterAt(1, 2), 0);  // the label belongs to script 0
  EXPECT_EQ(flags.unitCounterAt(7, 2), 0);  // a script the table does not know
}

TEST(ReadFlagsTest, AFileMadeForTheSameScriptsGivesItsFlagsBack) {
  ReadFlags written = twoScriptTable();
  std::uint16_t counter = 2;
  written.markUnitRead(0, counter);
  const std::vector<std::uint8_t> file = encodeFile(written, kCompiledTime);
  ASSERT_EQ(file.size(), ReadFlagsFile::kHeaderSize + written.readFlagsSize());
  EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "VXYONDA2");
  EXPECT_EQ(getU16(file, 8), 2026);
  EXPECT_EQ(getU16(file, 24), 2);
  EXPECT_EQ(getU32(file, 26), written.readFlagsSize());

  ReadFlags loaded = twoScriptTable();
  SystemTime otherWeekday = kCompiledTime;
  otherWeekday.dayOfWeek = 2;  // takes no part in the comparison
  ASSERT_TRUE(loaded.adoptFlagsFrom(file, otherWeekday));
  EXPECT_TRUE(std::equal(loaded.table().begin(), loaded.table().end(), written.table().begin()));
}

struct DamagedFile {
  const char* what;
  std::size_t offset;
  std::vector<std::uint8_t> bytes;  // written over the file at offset
  std::size_t cutTo = 0;            // nonzero: the file is cut to this length
};

class ReadFlagsDamagedFileTest : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(ReadFlagsDamagedFileTest, IsRefusedAndChangesNothing) {
  ReadFlags written = twoScriptTable();
  std::uint16_t counter = 1;
  written.markUnitRead(1, counter);
  std::vector<std::uint8_t> file = encodeFile(written, kCompiledTime);
  const DamagedFile& damage = GetParam();
  std::copy(damage.bytes.begin(), damage.bytes.end(), file.begin() + std::ptrdiff_t(damage.offset));
  if (damage.cutTo) file.resize(damage.cutTo);

  ReadFlags loaded = twoScriptTable();
  EXPECT_FALSE(loaded.adoptFlagsFrom(file, kCompiledTime));
  EXPECT_EQ(loaded.table()[loaded.flagIndex(1, 1)], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadFlagsDamagedFileTest,
    ::testing::Values(DamagedFile{"magic", 7, {'1'}}, DamagedFile{"another build's minute", 18, {31}},
                      DamagedFile{"a time with no file time", 10, {13}}, DamagedFile{"script count", 24, {3}},
                      DamagedFile{"sizes that do not add up", 26, {34}},
                      DamagedFile{"a unit part that does not fit the scripts", 30, {18}},
                      DamagedFile{"zero sizes", 26, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      DamagedFile{"unit counts of other scripts", 38, {7, 0, 6, 0}},
                      DamagedFile{"another label position", 38 + 21, {3}},
                      DamagedFile{"a table cut short", 0, {}, 38 + 30}, DamagedFile{"no table", 0, {}, 30}),
    [](const auto& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ReadFlagsTest, AnEmptyTableReadsNothingAndMarksNothing) {
  ReadFlags flags;
  std::uint16_t counter = 0;
  EXPECT_FALSE(flags.nextUnitIsRead(0, counter));
  EXPECT_EQ(counter, 0);
  flags.markUnitRead(0, 1);
  EXPECT_TRUE(flags.empty());
  EXPECT_FALSE(flags.adoptFlagsFrom(encodeFile(ReadFlags(), kCompiledTime), kCompiledTime));
}

}  // namespace
}  // namespace vex
