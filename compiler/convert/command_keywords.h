#pragma once

// The words of the script language: one keyword per command plus the quote
// character that opens and closes a message.  Authors may change them; they
// are kept in the text file sclm2cmd.dat.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

// The file in the game folder that holds an author's keywords.
inline constexpr std::string_view kKeywordsFileName = "sclm2cmd.dat";

// The commands in the order of the settings dialog.
enum class Command : std::size_t {
  Quote,
  End,
  ClickWaitNewPage,
  NewLine,
  ClickWait,
  ClickWaitNewLine,
  LoadImage,
  ShowImage,
  ClearImage,
  Wait,
  WndTitle,
  Title,
  MenuItem,
  MenuOpen,
  WavePlay,
  WaveStop,
  MidiPlay,
  MidiStop,
  CdPlay,
  CdStop,
  LabelSet,
  LabelJump,
  LoadScript,
};
inline constexpr std::size_t kCommandCount = 23;

// Every keyword slot holds at most this many bytes; the quote exactly one.
inline constexpr std::size_t kKeywordCapacity = 23;
// The quote character of the default words, and of razodize.
inline constexpr char kDefaultQuote = '\'';

// The order in which a source word is compared with the keywords: the first
// match wins.  The quote character takes no part.
std::span<const Command> keywordMatchOrder();
// The order of the lines of sclm2cmd.dat.
std::span<const Command> keywordFileOrder();

class CommandKeywords {
 public:
  // The default words, which are also the fixed words of razodize.
  CommandKeywords();

  const std::string& keyword(Command command) const { return words_[index(command)]; }
  // Stores the word cut to its slot: 23 bytes, or 1 for the quote character.
  void setKeyword(Command command, std::string_view word);

  // The command whose keyword equals `word` exactly, in match order.
  // `withScriptCommands` false leaves out load script, set label and jump
  // to label, which the reduced language writes with "!", "*" and "@".
  std::optional<Command> match(std::string_view word, bool withScriptCommands) const;

  // Reads sclm2cmd.dat over the current words: each non-empty line replaces
  // its keyword; empty and missing lines keep it.  False if the file cannot
  // be read (nothing changes then).
  bool load(const std::filesystem::path& file);
  // The 23 lines, each ended by CR LF, as save writes them.
  std::vector<std::uint8_t> fileBytes() const;
  // Writes the 23 lines, each ended by CR LF.  False on any write failure.
  bool save(const std::filesystem::path& file) const;

  bool operator==(const CommandKeywords&) const = default;

 private:
  static std::size_t index(Command command) { return static_cast<std::size_t>(command); }

  std::array<std::string, kCommandCount> words_;
};

}  // namespace vex::sclm
