/*
 * Holds one word per command in an array indexed by the Command value, and uses two further orders
 * over the same commands: one for looking a word up, one for the lines of the settings file. The
 * constructor fills in the default words, and load then overlays the file's non-empty lines
 * through setKeyword, so the slot limits hold for words from a file too. The three orders are
 * independent, so a new command has to be entered in each of them.
 */
#include "compiler/convert/command_keywords.h"

#include "common/binary_io.h"
#include "compiler/source/sjis_cut.h"
#include "compiler/source/text_lines.h"

#include <algorithm>
#include <vector>

namespace vex::sclm {
namespace {

// Must follow the order of the Command enum, because index() is a plain cast of the enum value:
// "p" at index 2 is the word of ClickWaitNewPage.
constexpr std::array<std::string_view, kCommandCount> kDefaultWords{
    "'",           "end",       "p",         "n",       "w",         "r",          "load_image",  "show_image",
    "clear_image", "wait",      "wnd_title", "title",   "menu_item", "menu_open",  "wave_play",   "wave_stop",
    "midi_play",   "midi_stop", "cd_play",   "cd_stop", "label_set", "label_jump", "load_script",
};

using enum Command;

// Order matters only when two commands share a word: if ClickWait and NewLine are both "w",
// ClickWait wins. The script commands have to stay at the end, since match drops them by
// shortening the span.
constexpr std::array kMatchOrder{
    End,      LoadImage, ShowImage, ClearImage, ClickWaitNewPage, ClickWait, ClickWaitNewLine, NewLine,
    Wait,     WndTitle,  Title,     MenuItem,   MenuOpen,         WavePlay,  WaveStop,         MidiPlay,
    MidiStop, CdPlay,    CdStop,    LoadScript, LabelSet,         LabelJump,
};
// The last three of the match order are the script commands.
constexpr std::size_t kScriptCommandCount = 3;

constexpr std::array kFileOrder{
    End,      ClickWaitNewPage, NewLine, ClickWait, ClickWaitNewLine, LoadImage, ShowImage, ClearImage,
    Wait,     WndTitle,         Title,   MenuItem,  MenuOpen,         WavePlay,  WaveStop,  MidiPlay,
    MidiStop, CdPlay,           CdStop,  Quote,     LoadScript,       LabelSet,  LabelJump,
};
static_assert(kFileOrder.size() == kCommandCount);

// sclm2cmd.dat is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxFileSize = 1 << 20;

}  // namespace

std::span<const Command> keywordMatchOrder() { return kMatchOrder; }
std::span<const Command> keywordFileOrder() { return kFileOrder; }

CommandKeywords::CommandKeywords() { std::copy(kDefaultWords.begin(), kDefaultWords.end(), words_.begin()); }

void CommandKeywords::setKeyword(Command command, std::string_view word) {
  const std::size_t capacity = command == Quote ? 1 : kKeywordCapacity;
  words_[index(command)] = command == Quote ? word.substr(0, capacity) : cutSjis(word, capacity);
}

std::optional<Command> CommandKeywords::match(std::string_view word, bool withScriptCommands) const {
  std::span<const Command> order = kMatchOrder;
  if (!withScriptCommands) {
    order = order.first(order.size() - kScriptCommandCount);
  }
  for (const Command command : order) {
    // The first byte rules out nearly every keyword before a full compare.
    const std::string& candidate = keyword(command);
    // The sizes are compared first, so candidate[0] is read only when both words have a byte. An
    // empty word matches an empty keyword.
    if (candidate.size() == word.size() && (word.empty() || candidate[0] == word[0]) && candidate == word) {
      return command;
    }
  }
  return std::nullopt;
}

bool CommandKeywords::load(const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file, kMaxFileSize);
  if (!bytes) {
    return false;
  }
  const std::vector<std::string_view> lines = splitTextLines(*bytes);
  // A short file leaves the later commands as they are, and lines past the 23rd are ignored.
  const std::size_t count = std::min(lines.size(), kFileOrder.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!lines[i].empty()) {
      setKeyword(kFileOrder[i], lines[i]);
    }
  }
  return true;
}

std::vector<std::uint8_t> CommandKeywords::fileBytes() const {
  std::vector<std::string_view> lines;
  for (const Command command : kFileOrder) {
    lines.push_back(keyword(command));
  }
  return joinTextLines(lines);
}

bool CommandKeywords::save(const std::filesystem::path& file) const { return writeFileAtomically(file, fileBytes()); }

}  // namespace vex::sclm
