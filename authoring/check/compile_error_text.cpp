/*
 * Turns a failure the compiler reports into one English sentence with a hint at the likely cause.
 * describeLineFailure first looks for a message cut short by its own quote character, then picks
 * the wording by error code, and the helpers above it work out the hint from the failing word, the
 * rest of the line and the known commands or labels. Script text stays in Shift-JIS while it is
 * compared and goes through quoteShiftJis when it enters a sentence. Overlong lines and files in
 * an unreadable encoding have their own functions, which need no failure record.
 */
#include "authoring/check/compile_error_text.h"

#include "compiler/source/line_reader.h"
#include "compiler/source/sclm_text.h"
#include "compiler/source/source_cursor.h"
#include "authoring/play/trace_printer.h"
#include "authoring/check/full_width_text.h"
#include "authoring/check/word_suggestion.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace vex {
namespace {

using sclm::Command;
using sclm::SclmText;

std::string didYouMean(std::string_view word, std::span<const std::string> candidates) {
  const auto nearest = suggestWord(word, candidates);
  return nearest ? "; did you mean " + quoteShiftJis(*nearest) + "?" : "";
}

std::vector<std::string> commandWords(const sclm::CommandKeywords& keywords) {
  std::vector<std::string> words;
  // The words are taken from the keyword table passed in, so hints offer the commands as this
  // table spells them.
  for (const Command command : sclm::keywordMatchOrder()) words.push_back(keywords.keyword(command));
  return words;
}

// A quote character inside a message ends it there, and what follows is
// read as commands: said when the line holds a quote character after the
// message that came before the failing item.
std::optional<std::string> messageEndedEarly(const sclm::LineFailure& failure, char quote) {
  if (!failure.messageBefore) return std::nullopt;
  // With ' as the quote character, 'It's late' ends its message after It, and the s late' that
  // remains still holds a quote. A line whose remainder holds none is left to the ordinary
  // wording.
  const std::string_view rest = failure.line.substr(failure.messageEnd);
  if (rest.find(quote) == std::string_view::npos) return std::nullopt;
  const std::string quoteText(1, quote);
  std::string text = "the quote character " + quoteText + " ends the message " + quoteShiftJis(*failure.messageBefore) +
                     ", and the rest of the line, " + quoteShiftJis(rest) +
                     ", is read as commands: a message cannot hold its quote character";
  // Only this quote character doubles as an apostrophe, so the advice would make no sense for
  // another.
  if (quote == '\'') text += " (write ’ for an apostrophe)";
  return text;
}

// The bytes from the item's start to the end of the line.
std::string_view restOfLine(const sclm::LineFailure& failure) { return failure.line.substr(failure.itemStart); }

bool contains(std::span<const std::string> words, std::string_view word) {
  return std::ranges::find(words, word) != words.end();
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Blank text has to leave here, since substr would throw std::out_of_range when given npos as
  // its start.
  if (first == std::string_view::npos) return {};
  // For " ab " the first kept byte is at 1 and the last at 2, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What follows "unknown command WORD": a command typed in full-width
// characters or in capitals, else the nearest command.
std::string commandHint(std::string_view word, std::span<const std::string> words) {
  if (const auto fullWidth = describeFullWidth(word)) {
    // The folded text needs a variable of its own, because the view taken from it below points
    // into it.
    const std::string folded = foldFullWidth(word);
    // "ｗａｉｔ：" folds to "wait:" and is cut at the colon, leaving "wait". With no space or colon the
    // whole text is kept. Folding keeps the letter case, so full-width capitals are reported
    // without a suggestion unless a command is spelled that way.
    const std::string_view meant = trimmed(folded).substr(0, trimmed(folded).find_first_of(" :"));
    return ": it holds " + *fullWidth + ", where a script wants ASCII" +
           (contains(words, meant) ? "; did you mean " + quoteShiftJis(meant) + "?" : "");
  }
  const std::string lower = asciiLowerCase(word);
  // A word that is already in lower case, or is no command even then, goes on to the nearest-word
  // search.
  if (lower != word && contains(words, lower))
    return ": commands are written in lower case; did you mean " + quoteShiftJis(lower) + "?";
  return didYouMean(word, words);
}

std::string unknownCommand(const sclm::LineFailure& failure, const sclm::CommandKeywords& keywords) {
  const std::vector<std::string> words = commandWords(keywords);
  // A filled word was properly ended in the line, so it can be quoted alone, without what follows
  // it.
  if (!failure.word.empty()) return "unknown command " + quoteShiftJis(failure.word) + commandHint(failure.word, words);
  // The line ended before a space or colon closed the word.
  const std::string_view rest = restOfLine(failure);
  // When the rest of the line matches a command, the word itself is right and only its colon is
  // lacking, so no other command is suggested.
  if (keywords.match(rest, true)) return quoteShiftJis(rest) + " needs a colon after it";
  return "unknown command " + quoteShiftJis(rest) + " (a command ends with a colon)" + commandHint(rest, words);
}

// A full-width colon where the command's closing colon belongs.
std::string fullWidthColonHint(const sclm::LineFailure& failure) {
  const std::string_view rest = restOfLine(failure);
  // Folding only adds ASCII colons, so differing counts prove a full-width one: "a：" has none
  // before folding and one after. Counting bytes is sound, as the colon's value does not occur as
  // the second byte of a Shift-JIS character.
  if (std::ranges::count(foldFullWidth(rest), ':') == std::ranges::count(rest, ':')) return "";
  return "; the line holds a full-width colon (：), where a script wants ASCII";
}

// The label the author may have meant: the name without the spaces or
// full-width characters around it, else the nearest defined label.
std::string labelHint(std::string_view missing, std::span<const std::string> labels) {
  const std::string folded = foldFullWidth(missing);
  const std::string_view meant = trimmed(folded);
  // The stripped name is offered only if it differs from the one written and is really defined.
  // For " start" with a label start, the hint names start and says that spaces count.
  if (meant == missing || !contains(labels, meant)) return didYouMean(missing, labels);
  const auto fullWidth = describeFullWidth(missing);
  // When describeFullWidth finds nothing, the difference can only be ASCII spaces or tabs that
  // trimmed removed.
  return "; did you mean " + quoteShiftJis(meant) + "? " +
         (fullWidth ? "the name holds " + *fullWidth : std::string("spaces are part of a label name"));
}

std::string wrongSeparator(const sclm::LineFailure& failure, const sclm::CommandKeywords& keywords) {
  const std::string word = quoteShiftJis(failure.word);
  // A word that matches no command becomes Command::End, which has no case here and so takes the
  // default wording. notClosed relies on the same fallback.
  switch (keywords.match(failure.word, true).value_or(Command::End)) {
    case Command::LoadImage:
    case Command::WavePlay:
    case Command::MidiPlay:
      return word + " needs a space after it, then its file name and a colon";
    case Command::MenuItem:
      return word + " needs a space after it, then a label, a comma, the caption and a colon";
    default:
      return word + " needs a colon right after it";
  }
}

std::string notClosed(const sclm::LineFailure& failure, const sclm::CommandKeywords& keywords) {
  switch (keywords.match(failure.word, true).value_or(Command::End)) {
    case Command::ClickWaitNewPage:
    case Command::ClickWait:
    case Command::ClickWaitNewLine:
    case Command::NewLine:
      return quoteShiftJis(failure.word) + " needs a colon right after it";
    default:
      // A colon typed in full width does not close a command, so this wording also looks for one
      // in the rest of the line.
      return "the command " + quoteShiftJis(failure.word) + " is not closed with a colon" + fullWidthColonHint(failure);
  }
}

// The label name of a label_set: after its word and one separator byte, up
// to the colon.
std::string_view labelNameOf(const sclm::LineFailure& failure) {
  std::string_view rest = restOfLine(failure);
  // With the word label_set, "label_set start:" loses 9 + 1 bytes and leaves "start:", which is
  // then cut at the colon. The minimum matters when the line stops right after the word, as
  // removing more bytes than the view holds is undefined.
  rest.remove_prefix(std::min(rest.size(), failure.word.size() + 1));
  return rest.substr(0, rest.find(':'));
}

std::string withWord(const sclm::LineFailure& failure, std::string_view text) {
  return quoteShiftJis(failure.word) + ": " + std::string(text);
}

}  // namespace

std::string describeLineFailure(const sclm::LineFailure& failure, const sclm::CommandKeywords& keywords,
                                std::span<const std::string> labels) {
  const std::string& quote = keywords.keyword(Command::Quote);
  // Calling front() on an empty keyword would be undefined, so without a quote keyword this test
  // is skipped.
  if (!quote.empty()) {
    // This goes ahead of the error code: once a message has ended too soon, the code only tells
    // how its leftover text failed to parse as commands.
    if (auto early = messageEndedEarly(failure, quote.front())) return *early;
  }
  switch (failure.error.text) {
    case SclmText::UnknownCommand:
      return unknownCommand(failure, keywords);
    case SclmText::InvalidCommand:
      return wrongSeparator(failure, keywords);
    case SclmText::CommandNotClosed:
    case SclmText::NumberNotClosed:
      return notClosed(failure, keywords);
    case SclmText::StringNotClosed:
      return "the message is not closed: no quote character " + quote + " follows it on this line";
    case SclmText::TitleTooLong:
      // The 255 is part of the text, unlike the label, file name and digit limits below, which
      // follow the constants of SourceCursor.
      return "the window title is longer than 255 bytes";
    case SclmText::LabelAlreadyUsed:
      return "label " + quoteShiftJis(labelNameOf(failure)) + " is already defined in this file";
    case SclmText::TooFewArguments:
      return withWord(failure, "no comma between the label and the caption");
    case SclmText::LabelTooLong:
      return "the label name is longer than " + std::to_string(sclm::SourceCursor::kMaxLabelName) + " bytes";
    case SclmText::LabelHasBlank:
      return "a label name cannot hold spaces or tabs";
    case SclmText::FileNameTooLong:
      return "the file name is longer than " + std::to_string(sclm::SourceCursor::kMaxFileName) + " bytes";
    case SclmText::FileNameHasBlank:
      return withWord(failure, "a space or tab stands inside or after the file name");
    case SclmText::NotANumber:
      return withWord(failure, "the number may hold digits only");
    case SclmText::TooManyDigits:
      return withWord(failure,
                      "the number has more than " + std::to_string(sclm::SourceCursor::kMaxNumberDigits) + " digits");
    case SclmText::LabelNotFound:
      return "label " + quoteShiftJis(failure.missingLabel) + " is not defined in this file" +
             labelHint(failure.missingLabel, labels);
    default:
      // An error without a case above still gets a message, the compiler's own text converted for
      // display.
      return shiftJisToDisplay(sclm::sclmText(failure.error.text));
  }
}

std::string describeLongLine(std::size_t bytes) {
  // Only the length goes in; the caller has to decide that the line is too long.
  return "the line is " + std::to_string(bytes) + " bytes long: the compiler reads " +
         std::to_string(sclm::LineReader::kMaxPiece) +
         " bytes of a line at a time and takes the rest as a line of its own; break the line up";
}

std::string describeDecodingError(const sclm::SourceDecodingError& error) {
  using Kind = sclm::SourceDecodingError::Kind;
  switch (error.kind) {
    case Kind::NotUtf8:
      return "bytes that are not UTF-8, in a file read as UTF-8";
    case Kind::NotInShiftJis: {
      char code[16];
      // At least four digits are printed, so 0xE9 becomes U+00E9. Even eight digits with the
      // prefix and the closing zero take 11 of the 16 bytes.
      std::snprintf(code, sizeof code, "U+%04X", unsigned(error.codePoint));
      return std::string(code) + " has no Shift-JIS form, so the game cannot hold it";
    }
    case Kind::Mixed:
      return "this line is not UTF-8, but line " + std::to_string(error.utf8LineNumber) +
             " is: the file mixes encodings (a Shift-JIS line among UTF-8 ones?); save the whole file in one encoding";
    case Kind::Utf16:
      return "the file is saved as UTF-16: save it as UTF-8 or Shift-JIS (iconv -f UTF-16 -t UTF-8)";
    case Kind::EucJp:
      return "the file looks saved as EUC-JP: save it as UTF-8 or Shift-JIS (iconv -f EUC-JP -t UTF-8), "
             "or give --encoding sjis if it is Shift-JIS";
  }
  // Reached only by a kind that has no case above; the text is then empty.
  return {};
}

}  // namespace vex
