/*
 * Turns the text of an input file into a list of events, stopping at the first line that makes no
 * sense. parseInputScript cuts the text into lines and each line into a word and its rest,
 * parseEvent judges the two, and readInputScript adds the file access and puts the file name
 * before the error.
 */
#include "authoring/input/input_script.h"

#include "player/message/choice_prompt.h"
#include "authoring/input/choice_answers.h"
#include "authoring/input/key_names.h"

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

namespace vex {
namespace {

using Kind = InputEvent::Kind;

// The events written as one word alone.
constexpr std::array<std::pair<std::string_view, Kind>, 3> kBareEvents{{
    {"click", Kind::LeftClick},
    {"right", Kind::RightClick},
    {"shot", Kind::Shot},
}};

// The text without the spaces, tabs and carriage return around it.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The event a line's first word and the rest of it give, or what is wrong.
std::variant<InputEvent, std::string> parseEvent(std::string_view word, std::string_view rest) {
  for (const auto& [name, kind] : kBareEvents) {
    if (word != name) continue;
    // The rest has been trimmed already, so blanks after the word do no harm, but "click twice" is
    // refused.
    if (!rest.empty()) return std::string(word) + " takes nothing after it";
    return InputEvent{kind};
  }
  if (word == "key") {
    // Checked before the lookup so that a missing name gets its own message, not one about an
    // unknown name "".
    if (rest.empty()) return "key needs a key name as SDL gives it, such as Return or Left Ctrl";
    const auto key = virtualKeyNamed(rest);
    if (!key) return "unknown key name \"" + std::string(rest) + "\"";
    return InputEvent{Kind::Key, *key};
  }
  if (word == "wheel") {
    if (rest == "up") return InputEvent{Kind::WheelUp};
    if (rest == "down") return InputEvent{Kind::WheelDown};
    return "wheel takes up or down";
  }
  if (word == "choose") {
    const auto number = parseItemNumber(rest);
    if (!number) return "choose needs an item number from 1 to " + std::to_string(ChoicePrompt::kMaxItems);
    return InputEvent{Kind::Choose, std::uint32_t(*number)};
  }
  return "unknown event \"" + std::string(word) + "\" (click, right, key NAME, wheel up, wheel down, choose N, shot)";
}

}  // namespace

std::variant<std::vector<InputEvent>, InputScriptError> parseInputScript(std::string_view text) {
  std::vector<InputEvent> events;
  int lineNumber = 0;
  while (!text.empty()) {
    // Counted before blank lines and comments are skipped, so that the number matches the line in
    // the file.
    ++lineNumber;
    const std::size_t end = text.find('\n');
    // Trimming also removes the carriage return of a CRLF line.
    const std::string_view line = trimmed(text.substr(0, end));
    // The last line may lack a line feed. Then end is npos, and end + 1 would wrap to 0, remove
    // nothing and repeat that line for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    // Cut at the first blank only, so "key Left Ctrl" gives the word "key" and the rest "Left
    // Ctrl".
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : trimmed(line.substr(space));
    auto parsed = parseEvent(word, rest);
    if (auto* message = std::get_if<std::string>(&parsed)) return InputScriptError{lineNumber, std::move(*message)};
    InputEvent event = std::get<InputEvent>(parsed);
    // parseEvent does not know the line and leaves it at 0.
    event.line = lineNumber;
    events.push_back(event);
  }
  return events;
}

std::variant<std::vector<InputEvent>, std::string> readInputScript(const std::filesystem::path& file) {
  std::error_code error;
  // On some platforms a folder can be opened as a stream and would read as an empty file. With the
  // error code the test does not throw; if it fails, the open below decides.
  if (std::filesystem::is_directory(file, error)) return file.string() + " is a folder, not an input file";
  std::ifstream stream(file, std::ios::binary);
  if (!stream.is_open()) return "cannot read " + file.string();
  // Must outlive the parsing, which works on views into it; the events and the error message hold
  // no such views.
  const std::string text(std::istreambuf_iterator<char>(stream), {});
  auto parsed = parseInputScript(text);
  if (const auto* bad = std::get_if<InputScriptError>(&parsed))
    return file.string() + ":" + std::to_string(bad->line) + ": " + bad->message;
  return std::get<std::vector<InputEvent>>(std::move(parsed));
}

}  // namespace vex
