/*
 * Checks that opening a compiled script file finds the text mask its strings were written with.
 * Games are built in memory, where the mask goes to the ScriptBuilder and the writer links the
 * finished scripts, then saved to a temporary folder and opened from there. Further cases force
 * the mask through an environment variable, damage the header, or make a directory entry reach
 * past the end of the file.
 */
#include "common/compiled_script_file.h"

#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
#include "common/forced_text_mask.h"
#include "common/script_builder.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vex {
namespace {

class CompiledScriptFileTest : public ::testing::Test {
 protected:
  CompiledScriptFileTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "compiled-script-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~CompiledScriptFileTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path write(const std::vector<std::uint8_t>& bytes) {
    // Every call writes the same path and replaces the game before it, so a test has to open one
    // file before it writes the next.
    const std::filesystem::path file = folder_ / "game.asm";
    EXPECT_TRUE(writeFileAtomically(file, bytes));
    return file;
  }

  std::filesystem::path folder_;
};

// The writer is not told the mask, so a reader has to find it from the bytes of the two strings, a
// picture name and a Japanese line.
std::vector<std::uint8_t> gameMaskedWith(TextMask mask) {
  ScriptBuilder builder(mask);
  builder.stringOp(Opcode::LoadImage, "title.bmp");
  builder.stringOp(Opcode::Message, Cp932Text("ようこそ。").str());
  CompiledScriptWriter writer;
  writer.add("start.txt", *builder.build(TrailingEnd::Append));
  return writer.link();
}

TEST_F(CompiledScriptFileTest, TheHeaderCarriesTheMaskTheFileWasWrittenWith) {
  for (const std::uint8_t byte : {kTextMask, std::uint8_t{0x3C}, std::uint8_t{0x00}, std::uint8_t{0xE7}}) {
    const auto header = openCompiledScript(write(gameMaskedWith(TextMask(byte))));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->textMask().byte(), byte);
    EXPECT_EQ(header->entries().at(0).name, "start.txt");
  }
}

TEST_F(CompiledScriptFileTest, VexTextMaskForcesTheMaskAndIsIgnoredWhenItHoldsNone) {
  struct Case {
    const char* variable;
    std::uint8_t written;
    std::uint8_t read;
  };
  // A value counts when it is 0x or 0X followed by hex digits that fit one byte, and it then wins
  // over the mask the strings were written with. Without the prefix, as in "A5", above one byte,
  // as in "0x1A5", or when empty, it is ignored and the written mask is found as usual.
  const std::vector<Case> cases{
      {"0x3C", kTextMask, 0x3C},    {"0xa5", 0x3C, kTextMask}, {"0X0", 0xE7, 0x00},
      {"0xA5", kTextMask, kTextMask}, {"A5", 0x3C, 0x3C},      {"0x1A5", 0x3C, 0x3C},
      {"", 0xE7, 0xE7},
  };
  for (const Case& c : cases) {
    setenv(kTextMaskVariable, c.variable, 1);
    const auto header = openCompiledScript(write(gameMaskedWith(TextMask(c.written))));
    // Unset before the assertion, which may leave the test early; a variable left behind would
    // force the mask in later tests of the same process.
    unsetenv(kTextMaskVariable);
    ASSERT_TRUE(header) << c.variable;
    EXPECT_EQ(header->textMask().byte(), c.read) << c.variable;
  }
}

TEST_F(CompiledScriptFileTest, RefusesWhatThePlayerCannotStartFrom) {
  std::vector<std::uint8_t> headerBeyondTheFile = gameMaskedWith(TextMask());
  // Keeps the first bytes of the file intact but ends it before the header is complete.
  headerBeyondTheFile.resize(20);
  std::vector<std::uint8_t> otherMagic = gameMaskedWith(TextMask());
  otherMagic[0] = 'X';
  EXPECT_FALSE(openCompiledScript(write(headerBeyondTheFile)));
  EXPECT_FALSE(openCompiledScript(write(otherMagic)));
  EXPECT_FALSE(openCompiledScript(folder_ / "missing.asm"));
}

TEST_F(CompiledScriptFileTest, AScriptBeyondTheEndOfTheFileIsLeftOutOfTheSearch) {
  CompiledScriptWriter writer;
  ScriptBuilder builder{TextMask(0x3C)};
  builder.stringOp(Opcode::LoadImage, "a.bmp");
  writer.add("a.txt", *builder.build(TrailingEnd::Append));
  std::vector<std::uint8_t> bytes = writer.link();
  // The directory entry claims far more bytes than the file holds.
  putU32(bytes, 14 + 7, 0x7FFFFFFF);
  const auto header = openCompiledScript(write(bytes));
  ASSERT_TRUE(header);
  // The script left out is the only one, so no string remains to show the 0x3C it was written
  // with, and this build's mask is the fallback. The file itself still opens.
  EXPECT_TRUE(header->textMask().isThisBuilds());
}

}  // namespace
}  // namespace vex
