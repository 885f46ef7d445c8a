// "Did you mean": slips of one or two edits find their word; short words
// and far words find none.

#include "authoring/check/word_suggestion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

// Moving a letter past two others is not a swap of neighbours: "abc" to "cab" costs 2, one removal
// and one insertion. Each pair is measured both ways round, since the distance must not depend on
// the order of its arguments.
TEST(WordSuggestionTest, CountsSwappedNeighboursAsOneEdit) {
  const struct {
    const char* a;
    const char* b;
    std::size_t distance;
  } cases[] = {
      {"shwo_image", "show_image", 1}, {"", "end", 3},           {"wait", "wiat", 1}, {"label_jupm", "label_jump", 1},
      {"menu_itme", "menu_item", 1},   {"cd_play", "cdplay", 1}, {"abc", "cab", 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(editDistance(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}

// "pp" is one edit from "p" but too short to guess from, and "wait" is already a keyword, so
// neither gets a suggestion. "window_title" needs three letters removed to become "wnd_title",
// which is too far.
TEST(WordSuggestionTest, SuggestsOnlyANearWordOfThreeBytesOrMore) {
  const std::vector<std::string> keywords{"end", "p", "n", "w", "show_image", "clear_image", "wait", "wnd_title", ""};
  const struct {
    const char* word;
    std::optional<std::string> suggestion;
  } cases[] = {
      {"shwo_image", "show_image"},
      {"clear_imag", "clear_image"},
      {"wiat", "wait"},
      {"edn", "end"},
      {"s", std::nullopt},
      {"pp", std::nullopt},
      {"window_title", std::nullopt},
      {"wait", std::nullopt},
      {"xyz_image", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(suggestWord(c.word, keywords), c.suggestion) << c.word;
}

}  // namespace
}  // namespace vex
