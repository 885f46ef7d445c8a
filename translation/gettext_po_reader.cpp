#include "translation/gettext_po_reader.h"

#include "common/binary_io.h"

#include <gettext-po.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace vex::sclm {
namespace {

// Far beyond the texts of any game.
constexpr std::size_t kMaxPoSize = std::size_t{64} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes as a file only this process sees, for a reader that takes names.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : fd_(memfd_create("po", MFD_CLOEXEC)) {
    for (std::size_t written = 0; fd_ >= 0 && written < bytes.size();) {
      const ssize_t step = ::write(fd_, bytes.data() + written, bytes.size() - written);
      if (step <= 0) close();
      written += step > 0 ? std::size_t(step) : 0;
    }
  }
  ~MemoryFile() { close(); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  bool ok() const { return fd_ >= 0; }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
};

// The first error gettext reports while one file is read.  Its handler gets
// no user data, so the reading thread's problem is reached through this.
thread_local std::optional<PoError>* firstProblem = nullptr;

void noteProblem(int severity, std::size_t line, const char* text) {
  if (severity == PO_SEVERITY_WARNING || firstProblem->has_value()) return;
  std::string described = text ? text : "";
  while (!described.empty() && described.back() == '\n') described.pop_back();
  *firstProblem = PoError{line == std::size_t(-1) ? 0 : int(line), std::move(described)};
}

// libgettextpo reads on after an error and reports a fatal summary at the
// end; the handler returns from it too, and the file read is then dropped.
void xerror(int severity, po_message_t, const char*, std::size_t line, std::size_t, int, const char* text) {
  noteProblem(severity, line, text);
}

void xerror2(int severity, po_message_t, const char*, std::size_t line, std::size_t, int, const char* text,
             po_message_t, const char*, std::size_t, std::size_t, int, const char*) {
  noteProblem(severity, line, text);
}

struct PoFileFree {
  void operator()(po_file_t file) const { po_file_free(file); }
};
using PoFile = std::unique_ptr<std::remove_pointer_t<po_file_t>, PoFileFree>;

struct IteratorFree {
  void operator()(po_message_iterator_t iterator) const { po_message_iterator_free(iterator); }
};
using MessageIterator = std::unique_ptr<std::remove_pointer_t<po_message_iterator_t>, IteratorFree>;

std::string headerField(const char* header, const char* name) {
  if (!header) return {};
  std::unique_ptr<char, decltype(&std::free)> value(po_header_field(header, name), &std::free);
  return value ? std::string(value.get()) : std::string();
}

bool startsWithKeyword(std::string_view line, std::string_view keyword) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  line.remove_prefix(first);
  return line.starts_with(keyword) && (line.size() == keyword.size() || line[keyword.size()] == ' ' ||
                                       line[keyword.size()] == '\t' || line[keyword.size()] == '"' || line[keyword.size()] == '[');
}

// The 1-based lines of the msgstr keywords of the entries that are not
// obsolete, the header's first: libgettextpo gives its messages in file
// order but not where they stand.  A file that writes a keyword elsewhere
// than at the start of a line (gettext reads `msgid "" msgstr ""`) finds
// fewer lines than messages; its lines are then not known.
std::vector<int> translationLines(std::string_view text) {
  std::vector<int> lines;
  int number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    if (startsWithKeyword(text.substr(start, end - start), "msgstr")) lines.push_back(number);
    start = end + 1;
  }
  return lines;
}

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = std::uint8_t(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((std::uint8_t(text[at + k]) & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

std::string asciiLower(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
  return text;
}

// The header's charset, "utf-8" when it names none.
std::string headerCharset(const char* header) {
  const std::string type = asciiLower(headerField(header, "Content-Type"));
  const std::size_t at = type.find("charset=");
  if (at == std::string::npos) return "utf-8";
  return type.substr(at + 8, type.find_first_of(" ;", at + 8) - at - 8);
}

std::variant<PoContents, PoError> readEntries(po_file_t file, std::string text) {
  PoContents contents;
  const char* header = po_file_domain_header(file, nullptr);
  const std::string charset = headerCharset(header);
  if (charset != "utf-8" && charset != "utf8") {
    return PoError{0, "the header names the charset " + charset + "; only UTF-8 is read"};
  }
  contents.language = headerField(header, "Language");
  std::vector<po_message_t> messages;
  const MessageIterator iterator(po_message_iterator(file, nullptr));
  for (po_message_t message = po_next_message(iterator.get()); message; message = po_next_message(iterator.get())) {
    if (!po_message_is_obsolete(message)) messages.push_back(message);
  }
  std::vector<int> lines = translationLines(text);
  if (lines.size() != messages.size()) lines.assign(messages.size(), 0);
  for (std::size_t position = 0; position < messages.size(); ++position) {
    const po_message_t message = messages[position];
    const int line = lines[position];
    if (po_message_msgid_plural(message)) return PoError{line, "plural entries are not used here"};
    const char* context = po_message_msgctxt(message);
    PoEntry entry{context != nullptr, context ? context : "", po_message_msgid(message),
                  po_message_msgstr(message), bool(po_message_is_fuzzy(message)), line};
    if (!entry.hasContext && entry.id.empty()) continue;  // the header
    if (!isUtf8(entry.context) || !isUtf8(entry.id) || !isUtf8(entry.translation)) {
      return PoError{line, "this entry is not UTF-8"};
    }
    contents.entries.push_back(std::move(entry));
  }
  contents.text = std::move(text);
  return contents;
}

}  // namespace

std::variant<PoContents, PoError> readGettextPo(const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file, kMaxPoSize);
  if (!bytes) return PoError{0, ""};
  return readGettextPoText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::variant<PoContents, PoError> readGettextPoText(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // gettext reads files by name: it reads these very bytes from a file in
  // memory, so that the lines scanned here are the lines it read.
  const MemoryFile file(text);
  if (!file.ok()) return PoError{0, ""};
  std::optional<PoError> problem;
  firstProblem = &problem;
  static constexpr po_xerror_handler kHandler{xerror, xerror2};
  const PoFile read(po_file_read(file.path().c_str(), &kHandler));
  firstProblem = nullptr;
  if (problem) return *problem;
  if (!read) return PoError{0, ""};
  return readEntries(read.get(), std::string(text));
}

PoPosition translationPosition(std::string_view text, int line, std::size_t byte) {
  int number = 1;
  std::size_t start = 0;
  for (; number < line && start < text.size(); ++number) start = std::min(text.find('\n', start), text.size()) + 1;
  std::size_t decoded = 0;
  for (; start < text.size(); ++number) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view row = text.substr(start, end - start);
    const std::size_t open = row.find('"');
    if (open == std::string_view::npos || (number > line && row.find_first_not_of(" \t") != open)) break;
    int column = 1;
    for (std::size_t at = 0; at < open; ++at) column += (std::uint8_t(row[at]) & 0xC0) != 0x80;
    for (std::size_t at = open + 1; at < row.size() && row[at] != '"'; ++at) {
      if ((std::uint8_t(row[at]) & 0xC0) != 0x80) ++column;
      if (decoded == byte) return {number, column};
      if (row[at] == '\\') {
        ++at;
        ++column;
      }
      ++decoded;
    }
    start = end + 1;
  }
  return {line, 1};
}

}  // namespace vex::sclm
