#include "translation/po_file.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace vex::sclm {
namespace {

constexpr std::string_view kCharset = "charset=";
// Editors may begin a UTF-8 file with a byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isOctal(char c) { return c >= '0' && c <= '7'; }

std::optional<int> hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// The string of `"..."` at the start of `rest` (blanks around it allowed),
// escapes resolved; nullopt when it is not one.
std::optional<std::string> unquote(std::string_view rest) {
  const std::size_t open = rest.find_first_not_of(" \t");
  if (open == std::string_view::npos || rest[open] != '"') return std::nullopt;
  std::string text;
  std::size_t at = open + 1;
  for (; at < rest.size() && rest[at] != '"'; ++at) {
    if (rest[at] != '\\') {
      text.push_back(rest[at]);
      continue;
    }
    if (++at == rest.size()) return std::nullopt;
    const char escape = rest[at];
    static constexpr std::string_view kFrom = "ntr\"\\abfv'?", kTo = "\n\t\r\"\\\a\b\f\v'?";
    if (const std::size_t simple = kFrom.find(escape); simple != std::string_view::npos) {
      text.push_back(kTo[simple]);
    } else if (isOctal(escape)) {
      int value = 0;
      for (int digits = 0; digits < 3 && at < rest.size() && isOctal(rest[at]); ++digits, ++at) {
        value = value * 8 + (rest[at] - '0');
      }
      --at;
      text.push_back(char(value));
    } else if (escape == 'x' && at + 1 < rest.size() && hexValue(rest[at + 1])) {
      // gettext's tools take every hex digit that follows and keep the low
      // byte of the sum; a value past one byte is refused instead.
      int value = 0;
      while (at + 1 < rest.size() && hexValue(rest[at + 1])) {
        value = value * 16 + *hexValue(rest[++at]);
        if (value > 0xFF) return std::nullopt;
      }
      text.push_back(char(value));
    } else {
      return std::nullopt;
    }
  }
  if (at == rest.size() || rest.find_first_not_of(" \t", at + 1) != std::string_view::npos) return std::nullopt;
  return text;
}

// "utf-8" (or nothing) from the header's Content-Type.
std::string headerCharset(std::string_view header) {
  const std::size_t at = header.find(kCharset);
  if (at == std::string_view::npos) return "utf-8";
  std::string charset;
  for (std::size_t k = at + kCharset.size(); k < header.size() && header[k] != '\n' && header[k] != ' '; ++k) {
    charset.push_back(asciiLower(header[k]));
  }
  return charset;
}

class PoReader {
 public:
  std::variant<std::vector<PoEntry>, PoError> read(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (std::size_t start = 0; start < text.size() && !error_;) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (line.ends_with('\r')) line.remove_suffix(1);
      ++lineNumber_;
      readLine(line);
      start = end + 1;
    }
    if (!error_) finishEntry();
    if (error_) return *error_;
    return std::move(entries_);
  }

 private:
  enum class Field { None, Context, Id, Translation };

  void readLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return;
    line.remove_prefix(first);
    if (line.starts_with('#')) {
      if (field_ == Field::Translation) finishEntry();
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) fuzzy_ = true;
      return;
    }
    if (line.starts_with('"')) return append(line);
    const std::size_t wordEnd = line.find_first_of(" \t\"");
    const std::string_view word = line.substr(0, wordEnd);
    const std::string_view rest = wordEnd == std::string_view::npos ? "" : line.substr(wordEnd);
    if (word == "msgctxt") return startField(Field::Context, rest);
    if (word == "msgid") return startField(Field::Id, rest);
    if (word == "msgstr") return startField(Field::Translation, rest);
    if (word == "msgid_plural" || word.starts_with("msgstr[")) return fail("plural entries are not used here");
    fail("cannot read this line");
  }

  void startField(Field field, std::string_view rest) {
    if (field != Field::Translation && field_ == Field::Translation) finishEntry();
    if (field == Field::Context && field_ != Field::None) return fail("msgctxt stands after msgid");
    if (field == Field::Id && field_ == Field::Id) return fail("msgid without msgstr");
    if (field == Field::Translation && field_ != Field::Id) return fail("msgstr without msgid");
    if (field_ == Field::None) {
      entry_ = PoEntry{};
      entry_.fuzzy = fuzzy_;
      entryLine_ = lineNumber_;
    }
    field_ = field;
    if (field == Field::Context) entry_.hasContext = true;
    if (field == Field::Translation) entry_.translationLine = lineNumber_;
    append(rest);
  }

  void append(std::string_view quoted) {
    const auto text = unquote(quoted);
    if (!text) return fail("cannot read this string");
    switch (field_) {
      case Field::None:
        return fail("a string outside any entry");
      case Field::Context:
        entry_.context += *text;
        return;
      case Field::Id:
        entry_.id += *text;
        return;
      case Field::Translation:
        entry_.translation += *text;
        return;
    }
  }

  void finishEntry() {
    const Field field = field_;
    field_ = Field::None;
    fuzzy_ = false;
    if (field == Field::None) return;
    if (field != Field::Translation) return failAt(entryLine_, "an entry without msgstr");
    if (entry_.hasContext || !entry_.id.empty()) return addEntry();
    const std::string charset = headerCharset(entry_.translation);
    if (charset != "utf-8" && charset != "utf8") {
      failAt(entry_.translationLine, "the header names the charset " + charset + "; only UTF-8 is read");
    }
  }

  // gettext's tools refuse a second entry for the same string, as one
  // string cannot take two translations.
  void addEntry() {
    const auto [earlier, added] = entryLines_.try_emplace({entry_.hasContext, entry_.context, entry_.id}, entryLine_);
    if (!added) {
      return failAt(entryLine_, "a second entry for this msgctxt and msgid; the first stands at line " +
                                    std::to_string(earlier->second));
    }
    entries_.push_back(std::move(entry_));
  }

  void fail(std::string text) { failAt(lineNumber_, std::move(text)); }
  void failAt(int line, std::string text) {
    if (!error_) error_ = PoError{line, std::move(text)};
  }

  std::vector<PoEntry> entries_;
  std::map<std::tuple<bool, std::string, std::string>, int> entryLines_;  // the first line of each entry read
  PoEntry entry_;
  Field field_ = Field::None;
  bool fuzzy_ = false;
  int lineNumber_ = 0;
  int entryLine_ = 0;
  std::optional<PoError> error_;
};

}  // namespace

std::variant<std::vector<PoEntry>, PoError> readPoFile(std::string_view text) { return PoReader().read(text); }

std::string poQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        if (std::uint8_t(c) < 0x20 || c == 0x7F) {
          const auto byte = std::uint8_t(c);
          quoted += {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
        } else {
          quoted.push_back(c);
        }
    }
  }
  return quoted + "\"";
}

}  // namespace vex::sclm
