#pragma once

// "Did you mean": the known word closest to a mistyped one, when it is only
// a slip away.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vex {

// Edits that turn `a` into `b`: bytes inserted, removed or replaced, and
// two neighbours swapped.
std::size_t editDistance(std::string_view a, std::string_view b);

// The candidate nearest to `word` within a small distance (one edit for a
// word of three or four bytes, two for a longer one), the first of equals;
// nullopt when none is that near or `word` is one of them.  Words and
// candidates shorter than three bytes are too short to tell a slip from
// another word, and take no part.
std::optional<std::string> suggestWord(std::string_view word, std::span<const std::string> candidates);

// The Shift-JIS `text` with its ASCII capitals made small; double-byte
// characters, whose second byte may look like a capital, are kept.
std::string asciiLowerCase(std::string_view text);

}  // namespace vex
