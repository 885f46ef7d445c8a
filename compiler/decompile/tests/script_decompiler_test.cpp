#include "compiler/decompile/script_decompiler.h"

#include "compiler/convert/script_translator.h"
#include "common/testing/script_bytes.h"

#include <gtest/gtest.h>

namespace vex::sclm {
namespace {

using E = ExpectedScript;

// A translation error is recorded as a test failure but does not stop the caller, which still gets
// whatever script the translation holds. The error is dereferenced only when the expectation
// fails, that is, when there is one.
Bytes compile(std::string_view shiftJisSource, ToolVariant variant = ToolVariant::Sclm2) {
  const Translation translation = ScriptTranslator(variant, CommandKeywords{}).translate(asBytes(shiftJisSource));
  EXPECT_FALSE(translation.error) << translation.error->message();
  return translation.script;
}

std::string repeat(std::size_t count, char byte = 'a') { return std::string(count, byte); }

TEST(ScriptDecompiler, WritesLabelsAndJoinsClickWaitsToTheirMessages) {
  // Labels are numbered by where they stand, not by where they are first named: menu_item refers
  // to b before a is mentioned, yet b becomes L0002. A click wait joins the message before it, and
  // w: followed by n: comes back as r:. The wait operand keeps 16 bits, so 70000 returns as 70000
  // - 65536 = 4464.
  const Bytes script = compile(sjis(
      "wnd_title 夏:\r\n'一行目'\r\nr:\r\n'二行目'w: n:\r\nmenu_item b,行く:\r\nmenu_open:\r\nlabel_set a:\r\n"
      "p:\r\nlabel_set b:\r\nwait 70000:\r\nlabel_jump a:\r\n"));
  const DecompiledScript decompiled = decompileScript(script, TextMask(), SourceEncoding::ShiftJis);
  ASSERT_FALSE(decompiled.problem) << decompiled.problem->reason;
  EXPECT_EQ(decompiled.source, sjis("wnd_title 夏:\r\n'一行目'r:\r\n'二行目'r:\r\nmenu_item L0002,行く:\r\nmenu_open:\r\n"
                                    "\r\nlabel_set L0001:\r\np:\r\n\r\nlabel_set L0002:\r\nwait 4464:\r\n"
                                    "label_jump L0001:\r\n"));
}

// Sources whose scripts must come back byte for byte: the places where the
// language is tight (quotes, colons, blanks, line lengths, label counts).
TEST(ScriptDecompiler, SourcesCompileBackToTheSameBytes) {
  // Labels x0 to x254 are the first 255, and a jump to the 256th is refused in the test below, so
  // x254 is the last one a jump may name. The 45 labels after it are allowed because nothing jumps
  // to them.
  std::string manyLabels;
  for (int k = 0; k < 300; ++k) manyLabels += "label_set x" + std::to_string(k) + ":\r\n";
  manyLabels += "label_jump x254:\r\nlabel_jump x0:\r\n";
  // The length cases sit on the reader's 1023-byte piece: 1021 bytes and two quotes fill it
  // exactly, so the p: after them is read as a line of its own. With 1020 bytes, the quotes and a
  // bare LF also make 1023, while CR LF would make 1024 and be split.
  const struct {
    const char* name;
    std::string source;
    ToolVariant variant = ToolVariant::Sclm2;
  } cases[] = {
      {"punctuation", sjis("'a:b;c\t,\"d\\'\r\nwnd_title ;it's, \"x\":\r\nmenu_item a,b,c;'d':\r\nlabel_set a:\r\n")},
      {"empty strings", "''\r\nwnd_title :\r\nmenu_item a,:\r\nload_image :\r\nlabel_set a:\r\n"},
      {"blanks kept", "wnd_title   two  spaces :\r\nmenu_item a,x  y :\r\nlabel_set a:\r\n"},
      {"names with quotes", "load_image it's;1.bmp:\r\nwave_play \"a\".wav:\r\nload_script b:\r\n"},
      {"longest message and a page", "'" + repeat(1021) + "'p:\r\n"},
      // 1022 bytes and CR LF: only a bare LF ends such a line in one piece.
      {"a message line one byte short", "'" + repeat(1020) + "'\np:\r\n'" + repeat(1018) + "'\r\nw:\r\n"},
      {"end in the middle", "end:\r\n'after'\r\nend:\r\n"},
      {"clicks and lines alone", "w:\r\nn:\r\nw:w:\r\nr:p:\r\n"},
      {"more labels than a file defines", manyLabels},
      {"razodize forms", "*top:\r\n'a'p:\r\n@top:\r\n!b.txt:\r\n", ToolVariant::Razodize},
      {"empty source", ""},
  };
  for (const auto& c : cases) {
    const Bytes script = compile(c.source, c.variant);
    const DecompiledScript decompiled = decompileScript(script, TextMask(), SourceEncoding::ShiftJis);
    ASSERT_FALSE(decompiled.problem) << c.name << ": " << decompiled.problem->reason;
    EXPECT_EQ(compile(decompiled.source), script) << c.name << "\n" << decompiled.source;
  }
}

TEST(ScriptDecompiler, RefusesWhatNoSourceWritesWithTheOffsetAndReason) {
  // The label_set takes bytes 0 and 1, and the menu_item at offset 2 names target 2, the position
  // just after the label. The target is therefore valid and only the caption added by a case can
  // be refused. Each case extends its own copy.
  E labelThenItem = E().op(9).op(0).op(14).u32(2);
  E manyLabels;
  // Two bytes per label put the 256th at offset 510, and its jump target is 512, the position
  // after it. The label_jump added by the case starts at 512 too, which is why that number is both
  // the operand and the expected offset.
  for (int k = 0; k < 256; ++k) manyLabels.op(9).op(0);
  const struct {
    const char* name;
    Bytes script;
    // Where the refused instruction starts, not the bad byte inside it: the colon in a caption is
    // reported at 2, where the menu_item begins. A script without its end byte is reported at its
    // size, 2 for Bytes{2, 3}.
    std::uint32_t offset;
    std::string reason;
    SourceEncoding encoding = SourceEncoding::ShiftJis;
  } cases[] = {
      {"quote in a message", E().op(2).op(1).text("it's").closed(), 1, "message holds the quote character"},
      {"line feed", E().op(1).text("a\nb").closed(), 0, "message holds a line feed"},
      {"zero byte", E().op(5).text(std::string_view("a\0b", 3)).closed(), 0, "load_image holds a zero byte"},
      {"too long", E().op(1).text(repeat(1022)).closed(), 0, "message is 1022 bytes long, more than the 1021"},
      {"colon in a title", E().op(12).text("a:b").closed(), 0, "wnd_title holds a colon"},
      {"colon in a caption", E(labelThenItem).text("a:b").closed(), 2, "menu_item holds a colon"},
      {"caption after blanks", E(labelThenItem).text("\tb").closed(), 2, "menu_item starts with a space or tab"},
      {"blank in a name", E().op(16).text("a b.wav").closed(), 0, "wave_play holds a space or tab"},
      {"comma in a name", E().op(8).text("a,b").closed(), 0, "load_script holds a colon or comma"},
      {"new_page alone", E().op(3).op(4).closed(), 1, "new_page stands without a click_wait before it"},
      {"jump beside a label", E().op(9).op(0).op(10).u32(1).closed(), 2, "label_jump jumps to offset 1, which is not"},
      {"jump past the end", E().op(10).u32(99).closed(), 0, "label_jump jumps to offset 99"},
      {"256th label", E(manyLabels).op(10).u32(512).closed(), 512, "the 256th of the script"},
      {"reserved byte", E().op(9).op(7).closed(), 0, "label_set has a reserved byte other than 0"},
      {"no closing end", Bytes{2, 3}, 2, "does not end with the end byte"},
      {"empty script", {}, 0, "does not end with the end byte"},
      {"cut off", Bytes{11, 5}, 0, "wait runs past the end of the script"},
      {"bytes after the end", Bytes{0, 0, 5, 1}, 2, "load_image runs past the end"},
      {"no opcode", E().op(30).closed(), 0, "byte 30 is no instruction"},
      {"no UTF-8 form", E().op(1).text(std::string_view("\xED\x40", 2)).closed(), 0, "has no UTF-8 form",
       SourceEncoding::Utf8},
      {"half a character", E().op(12).text("\x81").closed(), 0, "has no UTF-8 form", SourceEncoding::Utf8},
  };
  for (const auto& c : cases) {
    const DecompiledScript decompiled = decompileScript(c.script, TextMask(), c.encoding);
    ASSERT_TRUE(decompiled.problem) << c.name;
    EXPECT_EQ(decompiled.problem->offset, c.offset) << c.name;
    EXPECT_NE(decompiled.problem->reason.find(c.reason), std::string::npos) << c.name << ": " << decompiled.problem->reason;
    // Nothing of the source may be returned, even when instructions before the refused one could
    // be written, as with the click before the quoted message.
    EXPECT_EQ(decompiled.source, "") << c.name;
  }
}

// These are the two bytes that the test above sees refused for Utf8, so the refusal depends on the
// chosen encoding and not on the message itself.
TEST(ScriptDecompiler, ShiftJisKeepsWhatUtf8CannotCarry) {
  const Bytes script = E().op(1).text(std::string_view("\xED\x40", 2)).closed();
  const DecompiledScript decompiled = decompileScript(script, TextMask(), SourceEncoding::ShiftJis);
  ASSERT_FALSE(decompiled.problem);
  EXPECT_EQ(compile(decompiled.source), script);
}

}  // namespace
}  // namespace vex::sclm
