#pragma once

// A temporary folder to make game folders in: each a compiled script of one
// script, with the title and pictures a test asks for.

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"
#include "player/testing/grey_bmp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vex::testing {

class LibraryFixture : public ::testing::Test {
 protected:
  LibraryFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vex-library-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  ~LibraryFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // A game in root/`name` whose script sets `title` (UTF-8; none if empty),
  // loads and shows `before` (a grey picture), shows the title screen, then loads `after`.
  std::filesystem::path makeGame(const std::string& name, const std::string& title, const std::string& before = "",
                                 const std::string& after = "") {
    ScriptBuilder script;
    if (!title.empty()) script.stringOp(Opcode::WndTitle, Cp932Text(title).str());
    if (!before.empty()) {
      script.stringOp(Opcode::LoadImage, before);
      script.op(Opcode::ShowImage);
    }
    script.op(Opcode::Title);
    if (!after.empty()) script.stringOp(Opcode::LoadImage, after);
    CompiledScriptWriter writer;
    EXPECT_TRUE(writer.add("start.txt", *script.build(TrailingEnd::Append)));
    const std::vector<std::uint8_t> image = writer.link();
    const std::filesystem::path folder = root_ / name;
    std::filesystem::create_directories(folder);
    writeFile(folder / "game.asm", image);
    if (!before.empty()) writeFile(folder / before, greyBmp(640, 480, 0x80));
    return folder;
  }

  static void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::filesystem::path root_;
};

}  // namespace vex::testing
