/*
 * Reads a comma-separated list of item numbers and hands them out one by one, falling back to item
 * 1.
 */
#include "authoring/input/choice_answers.h"

#include "player/message/choice_prompt.h"

#include <charconv>

namespace vex {

std::optional<std::size_t> parseItemNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must fill the text, so "1.5" fails at the point; a number too large for size_t
  // fails by the error code.
  if (error != std::errc() || stop != end) return std::nullopt;
  if (number < 1 || number > ChoicePrompt::kMaxItems) return std::nullopt;
  return number;
}

std::optional<ChoiceAnswers> ChoiceAnswers::parse(std::string_view list) {
  ChoiceAnswers answers;
  for (;;) {
    const std::size_t comma = list.find(',');
    const auto number = parseItemNumber(list.substr(0, comma));
    if (!number) return std::nullopt;
    answers.numbers_.push_back(*number);
    if (comma == std::string_view::npos) return answers;
    // After a trailing comma an empty item remains, which the next round refuses.
    list.remove_prefix(comma + 1);
  }
}

std::size_t ChoiceAnswers::next() {
  if (usedUp()) return 1;
  return numbers_[used_++];
}

}  // namespace vex
