/*
 * Builds small linked script files in memory, writes them to a temporary folder and checks what
 * opening them yields. The text mask is not passed to the opener: it has to come back out of the
 * file, so the images are built with a known mask and the opened header is asked for it.
 * Truncated, mislabelled and missing files have to be refused.
 */
#include "common/compiled_script_file.h"

#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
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

  // Every call replaces the same game.asm, so a test has to open one image before it writes the
  // next.
  std::filesystem::path write(const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = folder_ / "game.asm";
    EXPECT_TRUE(writeFileAtomically(file, bytes));
    return file;
  }

  std::filesystem::path folder_;
};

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

TEST_F(CompiledScriptFileTest, RefusesWhatThePlayerCannotStartFrom) {
  std::vector<std::uint8_t> headerBeyondTheFile = gameMaskedWith(TextMask());
  // The header of this image takes 14 + 11 + 9 = 34 bytes; 20 keep its fixed part but cut the
  // directory.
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
  // The only script was masked with 0x3C but is out of range, so the header reports this build's
  // own mask instead.
  EXPECT_TRUE(header->textMask().isThisBuilds());
}

}  // namespace
}  // namespace vex
