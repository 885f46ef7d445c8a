// Differential test of the decompiler: random valid games, compiled by
// either tool, decompiled and compiled again, must give the same file.

#include "common/compiled_script_writer.h"
#include "common/forced_text_mask.h"
#include "compiler/decompile/game_decompiler.h"
#include "compiler/convert/script_translator.h"
#include "common/testing/script_bytes.h"

#include <gtest/gtest.h>

#include <random>

namespace vex::sclm {
namespace {

// Writes random sources that compile: every command of the language, the
// punctuation each argument may hold, blanks and comments, long messages,
// forward and backward jumps, CR LF or LF line ends.  Names are those a game
// has (pictures and sounds with their extensions, scripts of the game), so
// that the text mask reads as this build's.  With the quote character " the
// messages may hold apostrophes.
class RandomSource {
 public:
  // Keeps references to the generator and the names, so both have to outlive the object.
  RandomSource(std::mt19937& random, ToolVariant variant, char quote, std::span<const std::string> scriptNames)
      : random_(random), variant_(variant), quote_(quote), scriptNames_(scriptNames) {}

  // Draws the items first and then puts each label_set at a random place among them. Every label
  // is thus set exactly once, and jumps to it may stand before or after it.
  std::string write() {
    const std::size_t labelCount = below(6);
    std::vector<std::string> items;
    for (std::size_t k = below(40); k > 0; --k) items.push_back(item(labelCount));
    for (std::size_t label = 0; label < labelCount; ++label) {
      const std::string set = reduced() ? "*l" + std::to_string(label) + ":" : "label_set l" + std::to_string(label) + ":";
      // The + 1 lets a label land after the last item as well.
      items.insert(items.begin() + std::ptrdiff_t(below(items.size() + 1)), set);
    }
    const std::string lineEnd = below(2) ? "\r\n" : "\n";
    std::string source;
    for (std::size_t at = 0; at < items.size();) {
      // Up to three items a line, within the compiler's 1023 bytes a line.
      std::string line = items[at++];
      // Joined items and a blank come to at most 1000 bytes; only a single long item makes a
      // longer line.
      for (std::size_t more = below(3); more > 0 && at < items.size() && line.size() + items[at].size() < 1000; --more) {
        line += std::string(below(2), ' ') + items[at++];
      }
      // The comment adds at most 13 bytes, so a line of 999 grows to 1012 and still fits with its
      // CR LF. Its text holds no apostrophe.
      if (line.size() < 1000 && below(8) == 0) line += " ; " + text(10, "'");
      // A piece of 1023 bytes ends before a CR LF, one of 1022 would keep its CR.
      source += line + (line.size() == 1022 ? "\n" : lineEnd);
      if (below(10) == 0) source += lineEnd;
    }
    return source;
  }

 private:
  // For n of 0 the upper bound n - 1 would wrap around to the largest size_t, hence the separate
  // answer.
  std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  bool reduced() const { return variant_ == ToolVariant::Razodize; }

  // Up to `maxLength` bytes of ASCII and Japanese, none of `forbidden`.
  std::string text(std::size_t maxLength, std::string_view forbidden) {
    // The second Shift-JIS byte of 表 is 0x5C, the same as a backslash, so code that scans bytes
    // without regard to characters trips over it.
    static const std::vector<std::string> kPieces = {"a", "Z", "0", " ", ":", ";", ",", "\"", "\\", "!", "*", "@",
                                                     "'", sjis("あ"), sjis("漢"), sjis("ー"), sjis("「"),
                                                     sjis("」"), sjis("…"), sjis("ｶ"), sjis("表")};
    std::string result;
    // The length is a lower goal: a two-byte piece may pass it by one byte, but never passes
    // maxLength.
    for (std::size_t length = below(maxLength + 1); result.size() < length;) {
      const std::string& piece = kPieces[below(kPieces.size())];
      // A piece that is forbidden or too long is dropped and another is drawn.
      if (piece.find_first_of(forbidden) == std::string::npos && result.size() + piece.size() <= maxLength) {
        result += piece;
      } else if (result.size() + 1 == maxLength) {
        // With one byte of room left, a rejected piece ends the text one byte short of the goal.
        break;
      }
    }
    return result;
  }

  // The drawn part may be empty, but the extension keeps the name from being so.
  std::string fileName(std::string_view extension) { return text(1 + below(20), ": ,").append(extension); }
  const std::string& scriptName() { return scriptNames_[below(scriptNames_.size())]; }
  // Needs at least one label: with a count of 0 it would return l0, which nothing sets, so item()
  // tests the count first.
  std::string label(std::size_t labelCount) { return "l" + std::to_string(below(labelCount)); }

  std::string item(std::size_t labelCount) {
    static const char* const kSimple[] = {"p:",           "r:",           "w:",        "n:",         "end:",
                                          "show_image:",  "clear_image:", "title:",    "menu_open:", "wave_stop:",
                                          "midi_stop:",   "cd_stop:"};
    static const char* const kFiles[] = {"load_image", "wave_play", "midi_play"};
    static const char* const kExtensions[] = {".bmp", ".wav", ".mid"};
    switch (below(9)) {
      case 0:
        // About one message in twelve may reach 1021 bytes, which with its two quotes fills a
        // piece of 1023.
        return quote_ + text(below(12) == 0 ? 1021 : 30, std::string(1, quote_)) + quote_;
      case 1:
      case 2:
        return kSimple[below(std::size(kSimple))];
      case 3:
      {
        // One index picks the command and the extension that belongs to it.
        const std::size_t kind = below(3);
        // One to three blanks stand before the name; they are no part of the file name the script
        // holds.
        return std::string(kFiles[kind]) + " " + std::string(below(3), ' ') + fileName(kExtensions[kind]) + ":";
      }
      case 4:
        return std::string(below(2) ? "wait " : "cd_play ") + std::to_string(below(1000000)) + ":";
      case 5:
        return "wnd_title " + text(255, ":") + ":";
      case 6:
        // Without labels a jump would not compile, so a plain command takes its place.
        if (labelCount == 0) return "n:";
        return reduced() ? "@" + label(labelCount) + ":" : "label_jump " + label(labelCount) + ":";
      case 7:
        if (labelCount == 0) return "w:";
        return "menu_item " + label(labelCount) + "," + text(60, ":") + ":";
      default:
        return reduced() ? "!" + scriptName() + ":" : "load_script " + scriptName() + ":";
    }
  }

  std::mt19937& random_;
  ToolVariant variant_;
  char quote_;
  std::span<const std::string> scriptNames_;
};

// Compiles one source and fails the test with the message and the whole source if that goes wrong.
// EXPECT is used because ASSERT cannot stand in a function that returns a value; the error is read
// only when the check fails, and then it is set.
Bytes compile(std::span<const std::uint8_t> source, ToolVariant variant,
              const CommandKeywords& keywords = CommandKeywords{}) {
  const Translation translation = ScriptTranslator(variant, keywords).translate(source);
  EXPECT_FALSE(translation.error) << translation.error->message() << "\n" << std::string(source.begin(), source.end());
  return translation.script;
}

TEST(DecompileRoundTrip, RandomGamesOfBothToolsCompileBackToTheSameFile) {
  const std::string names[] = {"start.txt", sjis("第2話.txt"), "ch3.final.txt"};
  for (unsigned game = 0; game < 150; ++game) {
    // Seeding with the game's number makes a failing game repeatable from the number in its
    // message.
    std::mt19937 random(game);
    // The same remainder sets the script count, so Razodize games have one script and Sclm2 games
    // two or three.
    const ToolVariant variant = game % 3 == 0 ? ToolVariant::Razodize : ToolVariant::Sclm2;
    CommandKeywords keywords;
    // Games 1 and 11, for example, quote with "; game 6 also fits the remainder but is a Razodize
    // game and keeps the default.
    if (variant == ToolVariant::Sclm2 && game % 5 == 1) keywords.setKeyword(Command::Quote, "\"");
    CompiledScriptWriter writer;
    for (std::size_t script = 0; script <= game % 3; ++script) {
      const char quote = keywords.keyword(Command::Quote).front();
      // The source may load only the first 1 + game % 3 names, which are exactly the scripts this
      // game will have.
      const std::string source = RandomSource(random, variant, quote, std::span(names).first(1 + game % 3)).write();
      writer.add(names[script], compile(asBytes(source), variant, keywords));
    }
    const Bytes file = writer.link();

    const SourceEncoding encoding = game % 2 ? SourceEncoding::Utf8 : SourceEncoding::ShiftJis;
    const DecompiledGame decompiled = decompileGame(std::get<LinkedGame>(readLinkedGame(file)), encoding);
    ASSERT_EQ(decompiled.problem, "") << "game " << game;
    CompiledScriptWriter again;
    for (const DecompiledSource& source : decompiled.sources) {
      again.add(source.name, compile(toShiftJis(source.text, encoding).bytes, ToolVariant::Sclm2, decompiled.keywords));
    }
    // Compares whole files, so the names, order and offsets in the directory count as well as the
    // scripts.
    EXPECT_EQ(again.link(), file) << "game " << game;
  }
}

// The same game as another build of the compiler writes it: its strings
// masked with another byte.
Bytes maskedWith(const LinkedGame& game, TextMask mask) {
  // The strings are taken to be masked with the default TextMask(), so the game has to be one
  // compiled by this build.
  CompiledScriptWriter writer;
  for (const LinkedScript& script : game.scripts) {
    Bytes bytes = script.bytes;
    remaskStrings(bytes, TextMask(), mask);
    writer.add(script.name, bytes);
  }
  return writer.link();
}

TEST(DecompileRoundTrip, AnotherBuildsMaskDecompilesToTheSameSources) {
  CompiledScriptWriter writer;
  writer.add("start.txt", compile(asBytes(sjis("wnd_title 夏の丘:\r\nload_image sky.bmp:\r\nshow_image:\r\n"
                                               "'八月の終わり、町へ帰ってきた。'p:\r\nmenu_item a,丘へ行く:\r\n"
                                               "menu_open:\r\nlabel_set a:\r\nload_script scene2.txt:\r\n")),
                                  ToolVariant::Sclm2));
  writer.add("scene2.txt", compile(asBytes(sjis("wave_play wind.wav:\r\n'風が吹いていた。'p:\r\n")),
                                   ToolVariant::Sclm2));
  const Bytes file = writer.link();
  const LinkedGame game = std::get<LinkedGame>(readLinkedGame(file));
  const DecompiledGame ours = decompileGame(game, SourceEncoding::ShiftJis);
  ASSERT_EQ(ours.problem, "");

  for (const std::uint8_t byte : {0x3C, 0x00, 0xE7}) {
    const LinkedGame other = std::get<LinkedGame>(readLinkedGame(maskedWith(game, TextMask(byte))));
    // No mask is handed over: the reader has to find it from the strings alone.
    EXPECT_EQ(other.textMask, TextMask(byte));
    const DecompiledGame theirs = decompileGame(other, SourceEncoding::ShiftJis);
    ASSERT_EQ(theirs.problem, "") << int(byte);
    // Stops the test on a different count, since the loop below indexes both lists with one k.
    ASSERT_EQ(theirs.sources.size(), ours.sources.size());
    for (std::size_t k = 0; k < ours.sources.size(); ++k) EXPECT_EQ(theirs.sources[k].text, ours.sources[k].text);
  }
}

TEST(DecompileRoundTrip, VexTextMaskForcesTheMaskTheStringsAreReadWith) {
  CompiledScriptWriter writer;
  writer.add("start.txt", compile(asBytes(sjis("load_image sky.bmp:\r\n'八月の終わり。'p:\r\n")), ToolVariant::Sclm2));
  setenv(kTextMaskVariable, "0x3C", 1);
  // The strings were written with this build's mask, and the reader still has to report the forced
  // one. The variable is set only around this call.
  const auto game = readLinkedGame(writer.link());
  // Cleared before the result is looked at, so a failure below cannot leave the mask forced for
  // other tests.
  unsetenv(kTextMaskVariable);
  EXPECT_EQ(std::get<LinkedGame>(game).textMask, TextMask(0x3C));
}

}  // namespace
}  // namespace vex::sclm
