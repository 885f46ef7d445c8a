/*
 * Builds small games whose strings are stored under a chosen mask and checks which mask the
 * detector reports for them. ScriptBuilder encodes the instructions, linkGame joins the scripts
 * and parses the header back, and detect hands the scripts to a detector before asking for its
 * answer. The tests cover a whole scene, names alone, strings that settle nothing, a zero byte in
 * a text and the limit of the sample.
 */
#include "common/text_mask_detector.h"

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What a reader of a compiled script sees: its header and its scripts.
struct Game {
  CompiledScriptHeader header;
  std::vector<Bytes> scripts;
};

Game linkGame(const std::vector<std::pair<std::string, Bytes>>& scripts) {
  CompiledScriptWriter writer;
  std::vector<Bytes> bodies;
  for (const auto& [name, bytes] : scripts) {
    writer.add(name, bytes);
    bodies.push_back(bytes);
  }
  return {*CompiledScriptHeader::parse(writer.link()), std::move(bodies)};
}

TextMask detect(const Game& game) {
  // The detector keeps a reference to the header, so the game has to outlive it.
  TextMaskDetector detector(game.header);
  for (const Bytes& script : game.scripts) detector.addScript(script);
  return detector.detect();
}

// A short scene as games have them: a title, pictures, sounds, a few lines
// of text, a choice and a jump to the next script.
Game storyMaskedWith(TextMask mask) {
  ScriptBuilder opening(mask);
  opening.stringOp(Opcode::WndTitle, Cp932Text("夏の終わりに").str());
  // The upper-case extension still counts as a known one, since the detector ignores ASCII case.
  opening.stringOp(Opcode::LoadImage, "bg\\sunset.BMP");
  opening.op(Opcode::ShowImage);
  opening.stringOp(Opcode::MidiPlay, "bgm01.mid");
  opening.stringOp(Opcode::Message, Cp932Text("「ねえ、今日はどこへ行くの？」").str());
  opening.op(Opcode::ClickWait);
  opening.stringOp(Opcode::Message, Cp932Text("彼女はそう言って、窓の外を見た。").str());
  opening.op(Opcode::ClickWait);
  const ScriptBuilder::Label sea = opening.newLabel();
  opening.menuItem(sea, Cp932Text("海へ行く").str());
  opening.menuItem(sea, Cp932Text("家にいる").str());
  opening.op(Opcode::MenuOpen);
  opening.setLabel(sea);
  opening.stringOp(Opcode::WavePlay, "se_door.wav");
  opening.stringOp(Opcode::LoadScript, "scene2");
  ScriptBuilder scene2(mask);
  scene2.stringOp(Opcode::Message, Cp932Text("潮の香りがした。ＯＫ").str());
  return linkGame({{"opening.txt", *opening.build(TrailingEnd::Append)},
                   {"scene2.txt", *scene2.build(TrailingEnd::Append)}});
}

TEST(TextMaskDetector, FindsEveryMaskAStoryCanBeWrittenWith) {
  for (unsigned byte = 0; byte < 256; ++byte) {
    const TextMask mask(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(detect(storyMaskedWith(mask)).byte(), mask.byte()) << "mask " << byte;
  }
}

TEST(TextMaskDetector, NamesAloneTellTheMask) {
  // 0xA4 differs from this build's 0xA5 in one bit. Under 0xA5 its cg01.png reads bf10/qof:
  // printable, but without a known extension, and that alone exceeds the one invalid character in
  // a hundred that would keep this build's mask.
  for (const std::uint8_t byte : {0x3C, 0x00, 0xE7, 0xA4}) {
    ScriptBuilder builder{TextMask(byte)};
    builder.stringOp(Opcode::LoadImage, "cg01.png");
    builder.stringOp(Opcode::LoadScript, "end");
    const Game game = linkGame({{"start.txt", *builder.build(TrailingEnd::Append)}, {"end.txt", {0}}});
    EXPECT_EQ(detect(game).byte(), byte) << int(byte);
  }
}

TEST(TextMaskDetector, KeepsThisBuildsMaskWhenTheStringsCannotTellAnother) {
  const auto scriptOf = [](TextMask mask, std::string_view message) {
    ScriptBuilder builder(mask);
    builder.stringOp(Opcode::Message, message);
    return *builder.build(TrailingEnd::Append);
  };
  struct Case {
    const char* what;
    Bytes script;
  };
  // The letter a under 0x3C is stored as 0x5D. 0xA5 turns that into 0xF8, which is no text, but 95
  // masks turn it into printable ASCII at 2 points each, and a tie falls back to this build's
  // mask.
  const std::vector<Case> cases{
      {"no strings at all", {2, 0}},
      {"an empty message", scriptOf(TextMask(0x3C), "")},
      {"one ASCII letter reads as well under many masks", scriptOf(TextMask(0x3C), "a")},
      {"bytes that read as text under no mask", {1, 4, 0, 0x01, 0x02, 0x03, 0x04, 0}},
      {"a string cut off by the end of the script", {1, 9, 0, 'a', 'b'}},
  };
  for (const Case& c : cases) EXPECT_TRUE(detect(linkGame({{"a.txt", c.script}})).isThisBuilds()) << c.what;
}

TEST(TextMaskDetector, AZeroByteInAStringOfThisBuildKeepsItsMask) {
  Game story = storyMaskedWith(TextMask());
  ScriptBuilder odd;
  // Stored, the zero becomes 0xA5, the mask itself. With all strings of the story sampled it is
  // one invalid character in 100, just within the share that readsAsText accepts.
  odd.stringOp(Opcode::Message, Cp932Text("途中に").str() + std::string(1, '\0') + Cp932Text("ゼロ").str());
  story.scripts.push_back(*odd.build(TrailingEnd::Append));
  EXPECT_TRUE(detect(story).isThisBuilds());
}

TEST(TextMaskDetector, StopsTakingScriptsOnceTheSampleIsFull) {
  ScriptBuilder builder{TextMask(0x3C)};
  const std::string line(1000, 'x');
  // 65 lines make 65000 bytes, short of the 65536, so a 66th is added. addScript still takes that
  // one and returns false from its closing comparison.
  for (std::size_t bytes = 0; bytes < TextMaskDetector::kSampleBytes; bytes += line.size())
    builder.stringOp(Opcode::Message, line);
  const Game game = linkGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  TextMaskDetector detector(game.header);
  EXPECT_FALSE(detector.addScript(game.scripts.front()));
  EXPECT_FALSE(detector.addScript(storyMaskedWith(TextMask(0x3C)).scripts.front()));
}

}  // namespace
}  // namespace vex
