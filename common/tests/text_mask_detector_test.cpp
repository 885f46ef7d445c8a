/*
 * Checks that the detector finds the mask byte a game's strings were written with, given the
 * game's header and its scripts. Each game is built in memory with a known mask and linked to
 * obtain a header; then its scripts go to the detector, which is asked for its verdict at the end.
 * A story with ordinary text has to give back any of the 256 masks, while a game whose strings
 * settle nothing has to read as this build's. Fixed cases and a seeded random run look for games
 * of this build that another mask might claim, and the last test covers the limit on the sample.
 */
#include "common/text_mask_detector.h"

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What a reader of a compiled script sees: its header and its scripts.
struct Game {
  CompiledScriptHeader header;
  std::vector<Bytes> scripts;
};

// Linking serves to get a header whose directory names the scripts. The bodies are copied aside as
// they were added, because the detector takes them one at a time.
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
  TextMaskDetector detector(game.header);
  // The returned value, which turns false once the sample is full, is ignored here; further
  // scripts are still offered and do no harm.
  for (const Bytes& script : game.scripts) detector.addScript(script);
  return detector.detect();
}

// A short scene as games have them: a title, pictures, sounds, a few lines
// of text, a choice and a jump to the next script.
Game storyMaskedWith(TextMask mask) {
  ScriptBuilder opening(mask);
  opening.stringOp(Opcode::WndTitle, Cp932Text("夏の終わりに").str());
  opening.stringOp(Opcode::LoadImage, "bg\\sunset.BMP");
  opening.op(Opcode::ShowImage);
  opening.stringOp(Opcode::MidiPlay, "bgm01.mid");
  opening.stringOp(Opcode::Message, Cp932Text("「ねえ、今日はどこへ行くの？」").str());
  opening.op(Opcode::ClickWait);
  opening.stringOp(Opcode::Message, Cp932Text("彼女はそう言って、窓の外を見た。").str());
  opening.op(Opcode::ClickWait);
  // The label is created before its place is known, because both menu items refer to it; setLabel
  // fixes the place after the menu.
  const ScriptBuilder::Label sea = opening.newLabel();
  opening.menuItem(sea, Cp932Text("海へ行く").str());
  opening.menuItem(sea, Cp932Text("家にいる").str());
  opening.op(Opcode::MenuOpen);
  opening.setLabel(sea);
  opening.stringOp(Opcode::WavePlay, "se_door.wav");
  // Names the second script without its ending, while the directory lists it as "scene2.txt".
  opening.stringOp(Opcode::LoadScript, "scene2");
  ScriptBuilder scene2(mask);
  scene2.stringOp(Opcode::Message, Cp932Text("潮の香りがした。ＯＫ").str());
  return linkGame({{"opening.txt", *opening.build(TrailingEnd::Append)},
                   {"scene2.txt", *scene2.build(TrailingEnd::Append)}});
}

TEST(TextMaskDetector, FindsEveryMaskAStoryCanBeWrittenWith) {
  // The counter is wider than a byte, since a std::uint8_t would wrap from 255 to 0 and the loop
  // would not end.
  for (unsigned byte = 0; byte < 256; ++byte) {
    const TextMask mask(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(detect(storyMaskedWith(mask)).byte(), mask.byte()) << "mask " << byte;
  }
}

TEST(TextMaskDetector, NamesAloneTellTheMask) {
  for (const std::uint8_t byte : {0x3C, 0x00, 0xE7, 0xA4}) {
    ScriptBuilder builder{TextMask(byte)};
    builder.stringOp(Opcode::LoadImage, "cg01.png");
    builder.stringOp(Opcode::LoadScript, "end");
    // The second script is a single byte and holds no string. It gives the directory an entry for
    // the "end" that LoadScript names, so the two names in the first script are all the evidence
    // there is.
    const Game game = linkGame({{"start.txt", *builder.build(TrailingEnd::Append)}, {"end.txt", {0}}});
    EXPECT_EQ(detect(game).byte(), byte) << int(byte);
  }
}

// One script holding these string operands, their texts given in UTF-8.
using Strings = std::vector<std::pair<Opcode, std::string>>;

Game gameOf(TextMask mask, const Strings& strings) {
  ScriptBuilder builder(mask);
  // The text is turned into CP932 before the builder gets it, so the mask is applied to the bytes
  // a game would hold and not to UTF-8.
  for (const auto& [opcode, text] : strings) builder.stringOp(opcode, Cp932Text(text).str());
  return linkGame({{"start.txt", *builder.build(TrailingEnd::Append)}});
}

// What this build writes always reads as this build's, however little text
// a game has and however much of it another mask would read as kana.
TEST(TextMaskDetector, ReadsEveryGameOfThisBuildWithItsMask) {
  std::string greetings;
  // Thirty lines of 11 characters make 330 bytes, 30 of them line feeds, so a few byte values
  // repeat very often.
  for (int i = 0; i < 30; ++i) greetings += "Hey there.\n";
  struct Case {
    const char* what;
    Strings strings;
  };
  // Each game gives little to go on. An ellipsis is the byte pair 0x81 0x63, so a message of two
  // has just two distinct byte values, and the message of 45 line feeds has one. The file names
  // include some with no ending or an unusual one, so a familiar ending cannot be what decides for
  // this build.
  const std::vector<Case> cases{
      {"ellipses and a picture with no extension",
       {{Opcode::Message, "……"}, {Opcode::Message, "！？"}, {Opcode::LoadImage, "bg01"}}},
      {"stars", {{Opcode::Message, "★☆★"}, {Opcode::LoadImage, "bg01"}}},
      {"box-drawing lines", {{Opcode::Message, "──"}}},
      {"the dashes and dots of a novel's page", {{Opcode::Message, "――"}, {Opcode::Message, "……。"}}},
      {"half-width kana and a MIDI file", {{Opcode::Message, "ﾒﾙ"}, {Opcode::MidiPlay, "bgm01.rmi"}}},
      {"digits", {{Opcode::Message, "0123456789"}, {Opcode::WndTitle, "2027"}}},
      {"empty strings", {{Opcode::Message, ""}, {Opcode::WndTitle, ""}, {Opcode::Message, ""}}},
      {"one string", {{Opcode::Message, "ん"}}},
      {"one file name", {{Opcode::WavePlay, "x"}}},
      {"file names of any ending",
       {{Opcode::LoadImage, "cg.001"}, {Opcode::WavePlay, "se_door"}, {Opcode::MidiPlay, "m.xm~"},
        {Opcode::LoadImage, "bg\\night.bak"}}},
      {"a line repeated with line feeds", {{Opcode::Message, greetings}}},
      {"a message translated to line feeds only",
       {{Opcode::Message, "Hello."}, {Opcode::Message, std::string(45, '\n')}, {Opcode::Message, "Bye."}}},
  };
  for (const Case& c : cases) EXPECT_TRUE(detect(gameOf(TextMask(), c.strings)).isThisBuilds()) << c.what;
}

// Games of this build made at random of the symbols, kana and digits that
// fill pages, with one file name ending in anything.  The seed is fixed: the
// same games every run.
TEST(TextMaskDetector, ReadsRandomGamesOfSymbolsWithThisBuildsMask) {
  // The empty piece at the end lets some messages come out shorter or wholly empty.
  const std::vector<std::string> pieces{"……", "――", "！？", "！", "？", "★☆★", "──", "・", "「", "」",
                                        "『", "』", "♪", "〜", "※", "○", "●", "◆", "■", "→",
                                        "（", "）", "ﾒﾙ", "ｱｲｳ", "ｰ", "ｯ", "0", "42", "\n", ""};
  const std::string nameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_~";
  const std::vector<Opcode> nameOpcodes{Opcode::LoadImage, Opcode::WavePlay, Opcode::MidiPlay};
  std::mt19937 random(26);
  // Takes a remainder instead of using a standard distribution: the numbers of mt19937 are fixed
  // by the C++ standard, while those of the distributions may differ between libraries. The count
  // must not be zero.
  const auto pick = [&](std::size_t count) { return std::size_t(random() % count); };
  for (int game = 0; game < 1000; ++game) {
    Strings strings;
    // One to six messages of one to four pieces each. There is at least one, which the insertion
    // of the file name below relies on.
    for (std::size_t message = pick(6) + 1; message > 0; --message) {
      std::string text;
      for (std::size_t piece = pick(4) + 1; piece > 0; --piece) text += pieces[pick(pieces.size())];
      strings.emplace_back(Opcode::Message, text);
    }
    std::string name;
    for (std::size_t length = pick(8) + 1; length > 0; --length) name += nameCharacters[pick(nameCharacters.size())];
    // About half the names get an ending, of one to four characters drawn from the same set, so it
    // is seldom a real file type.
    if (pick(2) == 0) {
      name += '.';
      for (std::size_t length = pick(4) + 1; length > 0; --length) name += nameCharacters[pick(nameCharacters.size())];
    }
    // The position is drawn from 0 to size - 1, so the name lands before some message and is never
    // the last string.
    strings.emplace(strings.begin() + std::ptrdiff_t(pick(strings.size())), nameOpcodes[pick(3)], name);
    const TextMask found = detect(gameOf(TextMask(), strings));
    EXPECT_TRUE(found.isThisBuilds()) << "game " << game << " with " << name << " read as " << int(found.byte());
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
  // The scripts given as bytes start with an opcode byte and a two-byte little-endian length
  // before the string. In the last one the length says 9 while two bytes follow, so there is no
  // whole string to read. Two others are really written with 0x3C, yet an empty string or a single
  // letter is too little to prove it, and this build's mask stays.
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
  // The zero byte is added as a string of length one, because a "\0" literal would be taken as
  // empty and add nothing. The rest of the story reads well under this build's mask, and one odd
  // string must not outweigh it.
  odd.stringOp(Opcode::Message, Cp932Text("途中に").str() + std::string(1, '\0') + Cp932Text("ゼロ").str());
  story.scripts.push_back(*odd.build(TrailingEnd::Append));
  EXPECT_TRUE(detect(story).isThisBuilds());
}

TEST(TextMaskDetector, StopsTakingScriptsOnceTheSampleIsFull) {
  ScriptBuilder builder{TextMask(0x3C)};
  const std::string line(1000, 'x');
  // Adds lines of 1000 bytes until their total reaches the sample size, so this one script is
  // enough to fill the sample.
  for (std::size_t bytes = 0; bytes < TextMaskDetector::kSampleBytes; bytes += line.size())
    builder.stringOp(Opcode::Message, line);
  const Game game = linkGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  TextMaskDetector detector(game.header);
  // The call that fills the sample already returns false, which tells the caller to stop reading
  // scripts.
  EXPECT_FALSE(detector.addScript(game.scripts.front()));
  // Once full, the sample stays full, and even a short script is turned down.
  EXPECT_FALSE(detector.addScript(storyMaskedWith(TextMask(0x3C)).scripts.front()));
}

}  // namespace
}  // namespace vex
