#include "compiler/decompile/game_decompiler.h"

#include "common/compiled_script_writer.h"
#include "common/testing/script_bytes.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

using E = ExpectedScript;

LinkedGame gameOf(const std::vector<std::pair<std::string, Bytes>>& scripts) {
  CompiledScriptWriter writer;
  for (const auto& [name, bytes] : scripts) writer.add(name, bytes);
  return std::get<LinkedGame>(readLinkedGame(writer.link()));
}

TEST(GameDecompiler, RefusesNamesThatCannotBeSourcesOfOneFolder) {
  // Every case uses this same script, so only the names can cause a refusal.
  const Bytes script = E().closed();
  const struct {
    std::vector<std::string> names;
    std::string problem;
  } cases[] = {
      {{"a.txt", "A.TXT"}, "script 1 (A.TXT) is also the name of script 0"},
      {{"ch1.txt", "ch1.final.txt"}, "script 1 (ch1.final.txt) compiles to ch1.obj as script 0 (ch1.txt) does"},
      {{"../a.txt"}, "script 0 (../a.txt) is no plain file name"},
      {{"sub\\a.txt"}, "is no plain file name"},
      {{""}, "script 0 () has no name"},
      {{"\x81.txt"}, "has no UTF-8 form for a file name"},
      {{}, "it holds no script"},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, Bytes>> scripts;
    for (const std::string& name : c.names) scripts.emplace_back(name, script);
    const DecompiledGame decompiled = decompileGame(gameOf(scripts), SourceEncoding::ShiftJis);
    EXPECT_NE(decompiled.problem.find(c.problem), std::string::npos) << decompiled.problem;
    EXPECT_TRUE(decompiled.sources.empty());
  }
}

TEST(GameDecompiler, QuotesMessagesWithAByteNoneOfThemHolds) {
  // The quotes are tried against all messages together: "It's." rules out the apostrophe, and
  // "\"Fine.\"" in a second message then rules out the double quote as well, which leaves #. The
  // title "It's#1" in b.txt holds both ' and #, yet the cases still expect those two, so only
  // messages may count.
  const struct {
    std::vector<std::string> messages;
    std::string quote;
  } cases[] = {
      {{"It is."}, "'"},
      {{"It's.", "Fine."}, "\""},
      {{"It's.", "\"Fine.\""}, "#"},
  };
  for (const auto& c : cases) {
    E script;
    for (const std::string& message : c.messages) script.op(1).text(message);
    const DecompiledGame decompiled =
        decompileGame(gameOf({{"a.txt", script.closed()}, {"b.txt", E().op(12).text("It's#1").closed()}}),
                      SourceEncoding::ShiftJis);
    ASSERT_EQ(decompiled.problem, "");
    EXPECT_EQ(decompiled.keywords.keyword(Command::Quote), c.quote);
    const std::string source(decompiled.sources[0].text.begin(), decompiled.sources[0].text.end());
    // The 2 added to the length covers the opening and closing quote.
    EXPECT_EQ(source.substr(0, c.messages[0].size() + 2), c.quote + c.messages[0] + c.quote);
  }
}

}  // namespace
}  // namespace vex::sclm
