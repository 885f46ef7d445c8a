#pragma once

// The tools' own texts: box titles and box messages, held as CP932 bytes.

#include <string>
#include <string_view>

namespace vex::sclm {

enum class SclmText {
  // Converter messages; each is shown after the line prefix.
  UnknownCommand,
  InvalidCommand,
  CommandNotClosed,
  NumberNotClosed,  // the same words without the closing full stop
  StringNotClosed,
  TitleTooLong,
  LabelAlreadyUsed,
  TooFewArguments,
  LabelTooLong,
  LabelHasBlank,
  FileNameTooLong,
  FileNameHasBlank,
  NotANumber,
  TooManyDigits,
  LabelNotFound,
  // Box titles.
  Oops,
  ResultReport,
  Finished,
  // Tool window and linker messages.
  NoExtension,
  NoFileToMove,
  NotSelected,
  NoFileToDelete,
  NoFileToConvert,
  ConvertedAndLinked,
  NothingToLink,
  CreateFailed,
  CommandSaveFailed,
  // Source decoding, after the line prefix.
  NotUtf8,
  Utf16Source,
  EucJpSource,
};

// The CP932 bytes of a text.
std::string_view sclmText(SclmText id);

// "%d行目\n": the prefix of every converter message.
std::string linePrefix(int lineNumber);
// "処理中のファイル：%s", the title of the boxes about one source file.
std::string processingCaption(std::string_view sourceName);
// "%sファイルは発見できませんでした。" for a search pattern.
std::string noFilesFound(std::string_view pattern);
// The boxes for a file that cannot be read or written; they name the file.
std::string cannotOpen(std::string_view fileName);
std::string cannotCreate(std::string_view fileName);
// The line of a UTF-8 source holds a character Shift-JIS has no code for;
// the box names it as U+XXXX.
std::string notInShiftJis(char32_t codePoint);
// A line with bytes that cannot be UTF-8 in a source whose line
// `utf8LineNumber` is UTF-8.
std::string mixedWithUtf8(int utf8LineNumber);

}  // namespace vex::sclm
