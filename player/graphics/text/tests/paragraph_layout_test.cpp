/*
 * Lays out short paragraphs in several languages and checks the returned lines and glyphs: where
 * lines break, how glyphs are ordered and placed, how clusters are counted and how typing
 * advances. Glyph widths are compared with one another, with the cell or with the line width, not
 * with fixed pixel counts. requestFor builds the requests, and expectWholeAndInside holds the
 * rules that tests of different languages share.
 */
#include "player/graphics/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vex {
namespace {

// Serves as a unit of width too: the Chinese test asks for lines of 3 to 12 cells, which is 72 to
// 288 pixels.
constexpr std::int32_t cell = 24;

LayoutRequest requestFor(const char* language, std::int32_t lineWidth) {
  LayoutRequest request;
  request.language = language;
  request.lineWidth = lineWidth;
  request.cellHeight = cell;
  return request;
}

// A line's begin and end are byte offsets into the UTF-8 text, end excluded, so a line of two
// Chinese characters spans 6 bytes.
std::string lineText(std::string_view text, const LaidOutLine& line) {
  return std::string(text.substr(line.begin, line.end - line.begin));
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The glyphs of the text laid out on one line.
std::vector<PositionedGlyph> glyphsOf(std::string_view text, const char* language) {
  const TextLayout layout = layoutParagraph(text, requestFor(language, 10000));
  EXPECT_EQ(layout.lines.size(), 1u) << text;
  // A failed EXPECT lets the function run on, so a layout without lines must not reach front().
  return layout.lines.empty() ? std::vector<PositionedGlyph>{} : layout.lines.front().glyphs;
}

// Every line covers the text where the last one ended, none is wider than
// the request, and every cluster but the spaces a line ended at is drawn.
void expectWholeAndInside(std::string_view text, const TextLayout& layout, std::int32_t lineWidth) {
  std::size_t next = 0;
  for (const LaidOutLine& line : layout.lines) {
    EXPECT_EQ(line.begin, next);
    EXPECT_LE(line.width, lineWidth) << lineText(text, line);
    for (const PositionedGlyph& glyph : line.glyphs) {
      EXPECT_GE(glyph.x, line.left);
      // Glyph 0 is what a font gives for a character it lacks, so this also asks that a font was
      // found for the text.
      EXPECT_NE(glyph.glyphIndex, 0) << "a missing glyph in \"" << lineText(text, line) << '"';
    }
    next = line.end;
  }
  // Lines that follow on from one another could still stop short; this catches a lost tail, or no
  // lines at all for a text that has some.
  EXPECT_EQ(next, text.size());
}

TEST(ParagraphLayoutTest, EnglishBreaksBetweenWordsOnly) {
  const std::string text =
      "The fisherman had not seen the town for years, and nothing in its narrow streets was as he remembered it.";
  for (const std::int32_t width : {160, 200, 333}) {
    SCOPED_TRACE(width);
    const TextLayout layout = layoutParagraph(text, requestFor("en", width));
    // A single line would pass the loop below without a break being tested.
    ASSERT_GT(layout.lines.size(), 1u);
    expectWholeAndInside(text, layout, width);
    for (const LaidOutLine& line : layout.lines) {
      const std::string shown = lineText(text, line);
      // The space at a break belongs to the line it ends, so the next line starts with a letter.
      EXPECT_NE(shown.front(), ' ') << shown;
      if (line.end < text.size()) {
        EXPECT_EQ(shown.back(), ' ') << shown;
      }
    }
  }
}

TEST(ParagraphLayoutTest, LettersHaveTheirOwnWidths) {
  const TextLayout narrow = layoutParagraph("iiiiiiiiii", requestFor("en", 1000));
  const TextLayout wide = layoutParagraph("mmmmmmmmmm", requestFor("en", 1000));
  // A fixed-pitch face would give both texts the same width. The next check keeps ten letters
  // under ten full cells, 240 pixels.
  EXPECT_GT(wide.width, 2 * narrow.width);
  EXPECT_LT(wide.width, 10 * cell);
  // Kerning: "AV" is narrower than "A" and "V" apart.
  const std::int32_t apart = layoutParagraph("A", requestFor("en", 1000)).width +
                             layoutParagraph("V", requestFor("en", 1000)).width;
  EXPECT_LT(layoutParagraph("AV", requestFor("en", 1000)).width, apart);
}

TEST(ParagraphLayoutTest, AWordWiderThanTheLineIsSplitBetweenClusters) {
  const std::string text = "Pneumonoultramicroscopicsilicovolcanoconiosis";
  const TextLayout layout = layoutParagraph(text, requestFor("en", 100));
  // The word offers no place to break, so three lines or more show that what is left after one
  // split is split again.
  EXPECT_GT(layout.lines.size(), 2u);
  expectWholeAndInside(text, layout, 100);
}

TEST(ParagraphLayoutTest, LineBreaksInTheTextEndLines) {
  const std::string text = "One\n\nthree";
  const TextLayout layout = layoutParagraph(text, requestFor("en", 500));
  // A line break belongs to the line it ends: the lines cover bytes 0 to 4, 4 to 5 and 5 to 10,
  // and the middle one holds a break but no glyphs.
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(lineText(text, layout.lines[0]), "One\n");
  EXPECT_TRUE(layout.lines[1].glyphs.empty());
  EXPECT_EQ(lineText(text, layout.lines[2]), "three");
  // Lines stand 26 pixels apart, the cell of 24 and 2 more, and an empty line takes as much room
  // as a full one: the tops are 0, 26 and 52, the height 78.
  EXPECT_EQ(layout.lines[2].top, 2 * (cell + 2));
  EXPECT_EQ(layout.height, 3 * (cell + 2));
}

TEST(ParagraphLayoutTest, ChineseBreaksBetweenCharactersNeverBeforeClosingPunctuation) {
  const std::string text = "我们今天去公园散步，天气很好。然后我们回家吃饭，大家都很高兴。明天见！";
  for (std::int32_t cells = 3; cells <= 12; ++cells) {
    SCOPED_TRACE(cells);
    const TextLayout layout = layoutParagraph(text, requestFor("zh_CN", cells * cell));
    expectWholeAndInside(text, layout, cells * cell);
    for (const LaidOutLine& line : layout.lines) {
      const std::string shown = lineText(text, line);
      EXPECT_FALSE(startsWith(shown, "，") || startsWith(shown, "。") || startsWith(shown, "！")) << shown;
    }
    // Lines are filled character by character, not word by word: all but
    // the last hold at least the line's width less two characters.
    for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
      // Moving a character down so that a comma does not start the next line leaves this one
      // short, hence the slack of two cells: at 5 cells, 120 pixels, a line must fill at least 72.
      EXPECT_GE(layout.lines[i].width, (cells - 2) * cell) << lineText(text, layout.lines[i]);
    }
  }
}

TEST(ParagraphLayoutTest, ArabicIsJoinedAndRunsRightToLeft) {
  // Three letters that join on both sides: initial, medial and final forms.
  const std::string word = "كتب";
  const std::vector<PositionedGlyph> joined = glyphsOf(word, "ar");
  ASSERT_EQ(joined.size(), 3u);
  std::set<std::uint16_t> isolated;
  // A letter laid out alone takes its isolated form. Finding one of these glyphs in the word would
  // mean its letters were shaped without regard to their neighbours.
  for (const char* letter : {"ك", "ت", "ب"}) isolated.insert(glyphsOf(letter, "ar").front().glyphIndex);
  for (const PositionedGlyph& glyph : joined) EXPECT_FALSE(isolated.count(glyph.glyphIndex)) << glyph.cluster;
  // Lam and alef make one glyph.
  EXPECT_EQ(glyphsOf("لا", "ar").size(), 1u);

  // The first letter read stands rightmost, and the line is flush right.
  const TextLayout layout = layoutParagraph(word, requestFor("ar", 300));
  const auto& glyphs = layout.lines.front().glyphs;
  // Glyphs are stored from left to right while clusters count in reading order, so cluster 0 comes
  // last here.
  EXPECT_EQ(glyphs.back().cluster, 0u);
  EXPECT_EQ(glyphs.front().cluster, 2u);
  EXPECT_TRUE(layout.rightToLeft);
  // The line's left edge takes up the slack: left and width together reach the requested 300.
  EXPECT_EQ(layout.lines.front().left + layout.lines.front().width, 300);
}

TEST(ParagraphLayoutTest, LatinInsideArabicKeepsItsOwnOrder) {
  const std::string text = "قال ABC لي";
  const TextLayout layout = layoutParagraph(text, requestFor("ar", 400));
  ASSERT_EQ(layout.lines.size(), 1u);
  std::vector<std::uint32_t> latinClusters;
  for (const PositionedGlyph& glyph : layout.lines.front().glyphs) {
    // The three Arabic letters are clusters 0 to 2 and the space is 3, so A, B and C are 4, 5 and
    // 6.
    if (glyph.cluster >= 4 && glyph.cluster <= 6) latinClusters.push_back(glyph.cluster);
  }
  EXPECT_EQ(latinClusters, (std::vector<std::uint32_t>{4, 5, 6}));
  // "قال" is read first and stands to the right of "ABC".
  const auto& glyphs = layout.lines.front().glyphs;
  const auto xOf = [&](std::uint32_t cluster) {
    return std::find_if(glyphs.begin(), glyphs.end(), [&](const auto& glyph) { return glyph.cluster == cluster; })->x;
  };
  // C is the rightmost of the Latin letters, so standing to the right of it is standing to the
  // right of all three.
  EXPECT_GT(xOf(0), xOf(6));
}

TEST(ParagraphLayoutTest, EveryLanguageDrawsItsLettersWithGlyphs) {
  struct Case {
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"fr", "Élève à l’école : « ça » — déjà vu, œuvre, garçon."},
      {"de", "Größe, Straße, Übermut und „Anführungszeichen“ – 5 €."},
      {"ru", "Съешь же ещё этих мягких французских булок."},
      {"vi", "Tiếng Việt có dấu: ấ ở ự ỷ."},
      {"he", "שלום עולם"},
      {"ja", "「こんにちは」と言った。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The helper's check for glyph 0 matters most here, as accents, quotation marks and symbols
    // such as € must be found in some font.
    expectWholeAndInside(c.text, layoutParagraph(c.text, requestFor(c.language, 2000)), 2000);
  }
}

TEST(ParagraphLayoutTest, ClustersAreGraphemes) {
  // "e" with a combining acute, and a flag of two regional indicators.
  const TextLayout layout = layoutParagraph("Cafe\u0301 \U0001F1EB\U0001F1F7", requestFor("fr", 500));
  // Eight code points make six clusters: C, a, f, the accented e, the space and the flag.
  EXPECT_EQ(layout.clusterCount(), 6u);
}

TEST(ParagraphLayoutTest, TypingTakesALineAsLongAsAJapaneseLineOfTheSameWidth) {
  const std::string text = "A short line of English, typed out.";
  const TextLayout layout = layoutParagraph(text, requestFor("en", 1000));
  // One step types one cell's width, and a part of a cell needs a whole step: a width of 50 gives
  // (50 + 23) / 24 = 3 steps, a width of 48 gives 2.
  const std::int64_t steps = (layout.width + cell - 1) / cell;
  EXPECT_EQ(clustersTypedAfter(layout, 0), 0u);
  // The text must not be complete a step early, which would make the English line quicker than a
  // Japanese one.
  EXPECT_LT(clustersTypedAfter(layout, steps - 1), layout.clusterCount());
  EXPECT_EQ(clustersTypedAfter(layout, steps), layout.clusterCount());
  std::size_t typed = 0;
  for (std::int64_t step = 1; step <= steps; ++step) {
    const std::size_t now = clustersTypedAfter(layout, step);
    // Strictly more on each step, so typing never seems to stall.
    EXPECT_GT(now, typed);
    typed = now;
  }
}

}  // namespace
}  // namespace vex
