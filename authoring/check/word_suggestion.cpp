/*
 * Measures how many edits lie between two byte strings and uses that to pick the closest known
 * word, with a separate helper that lowers ASCII capitals in Shift-JIS text.
 */
#include "authoring/check/word_suggestion.h"

#include "common/sjis.h"

#include <algorithm>
#include <vector>

namespace vex {

// The optimal string alignment distance, row by row.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> beforeLast(b.size() + 1);
  std::vector<std::size_t> last(b.size() + 1);
  std::vector<std::size_t> current(b.size() + 1);
  // Turning an empty prefix of `a` into j bytes of `b` takes j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({last[j] + 1, current[j - 1] + 1, replace});
      // Two crossed neighbours cost one edit on top of the row two back: "ab" to "ba" gives
      // beforeLast[0] + 1 = 1, where replacing both would cost 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], beforeLast[j - 2] + 1);
    }
    // After both swaps `last` holds the new row, `beforeLast` the one before it, and `current` the
    // oldest, to be overwritten.
    std::swap(beforeLast, last);
    std::swap(last, current);
  }
  return last[b.size()];
}

std::optional<std::string> suggestWord(std::string_view word, std::span<const std::string> candidates) {
  constexpr std::size_t kShortest = 3;
  if (word.size() < kShortest) return std::nullopt;
  const std::size_t allowed = word.size() <= 4 ? 1 : 2;
  std::optional<std::string> nearest;
  // Starting one past the limit lets the strict comparison below both enforce it and keep the
  // first of equals.
  std::size_t nearestDistance = allowed + 1;
  for (const std::string& candidate : candidates) {
    if (candidate.size() < kShortest) continue;
    if (candidate == word) return std::nullopt;
    const std::size_t distance = editDistance(word, candidate);
    if (distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::string asciiLowerCase(std::string_view text) {
  std::string lower(text);
  // Steps by whole characters: in 0x83 0x41 the second byte is 'A' in ASCII but is passed over.
  for (std::size_t at = 0; at < lower.size(); at = nextCharacter(lower, at)) {
    if (lower[at] >= 'A' && lower[at] <= 'Z') lower[at] = char(lower[at] - 'A' + 'a');
  }
  return lower;
}

}  // namespace vex
