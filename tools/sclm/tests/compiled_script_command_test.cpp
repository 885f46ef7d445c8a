#include "tools/sclm/compiled_script_command.h"

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vex::sclm {
namespace {

namespace fs = std::filesystem;

TEST(CompiledScriptCommand, ADecompileThatWouldWriteASourceOverItsKeywordsFileIsRefused) {
  // The message holds the quote character, so its sources need a keywords
  // file with another one, and sclm2 would read a source of that name as
  // its keywords file in any case.
  ScriptBuilder message;
  ASSERT_TRUE(message.stringOp(Opcode::Message, "it's"));
  for (const std::string name : {"sclm2cmd.dat", "SCLM2CMD.DAT"}) {
    const TempFolder temp;
    CompiledScriptWriter writer;
    writer.add("start.txt", *message.build(TrailingEnd::Append));
    writer.add(name, *ScriptBuilder().build(TrailingEnd::Append));
    const std::vector<std::uint8_t> image = writer.link();
    temp.write("game.asm", std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));

    CompiledScriptCommand command;
    command.mode = CompiledScriptCommand::Mode::Decompile;
    command.game = temp.path() / "game.asm";
    command.output = temp.path() / "sources";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCompiledScriptCommand(command, out, err), 1);
    EXPECT_EQ(err.str(), "sclm2: " + command.game.string() + ": a script is named " + name +
                             ", as the keywords file that sclm2 reads beside the sources; it cannot be decompiled\n");
    EXPECT_FALSE(fs::exists(command.output / "start.txt"));
  }
}

}  // namespace
}  // namespace vex::sclm
