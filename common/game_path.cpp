#include "common/game_path.h"

#include "common/sjis.h"

#include <system_error>

namespace vex {
namespace {

namespace fs = std::filesystem;

bool isSeparator(char byte) { return byte == '\\' || byte == '/'; }

bool isAsciiLetter(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

char asciiLower(char byte) { return (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte + 32) : byte; }

// UTF-8 names: only ASCII bytes can be letters, so a byte-wise fold is exact.
bool utf8EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  }
  return true;
}

std::string utf8LowerAscii(std::string_view name) {
  std::string lower(name);
  for (char& byte : lower) byte = asciiLower(byte);
  return lower;
}

bool isAbsoluteOrDrive(std::string_view name) {
  if (isSeparator(name[0])) return true;
  return name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':';
}

// Splits at separators that stand as characters of their own (the second
// byte of a double-byte character may be 0x5C), resolving "." and "..".
// nullopt if ".." would leave the root.
std::optional<std::vector<std::string_view>> components(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name.size(); i = nextCharacter(name, i)) {
    if (i < name.size() && !isSeparator(name[i])) continue;
    const std::string_view part = name.substr(start, i - start);
    start = i + 1;
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (i == name.size()) break;
  }
  return parts;
}

// Whether a folder entry's name is stored as UTF-8; a name unpacked from an
// archive without conversion keeps its Shift-JIS bytes instead.
bool isUtf8(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<std::uint8_t>(name[i]);
    std::size_t length = 0;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    }
    if (length == 0 || name.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<std::uint8_t>(name[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// The Shift-JIS name of a folder entry: its UTF-8 name converted, or else
// its raw bytes when they read as Shift-JIS.  Raw Shift-JIS bytes may also
// be valid UTF-8 ("ﾃｽ" is C3 BD, "ý" in UTF-8), so both readings are tried.
std::optional<std::string> sjisNameOfEntry(const std::string& name) {
  if (isUtf8(name)) {
    if (auto converted = utf8ToCp932(name)) return converted;
  }
  if (cp932ToUtf8(name)) return name;
  return std::nullopt;
}

// The name of the entry of `folder` that a name means, given as UTF-8 (if it
// has a UTF-8 form) and as Shift-JIS: the exact UTF-8 name if it exists,
// else the first case-blind UTF-8 match in listing order, else the first
// entry whose raw bytes are the Shift-JIS name, ASCII case ignored, whether
// or not those bytes happen to be valid UTF-8 too.
std::optional<std::string> existingEntryName(const fs::path& folder, const std::optional<std::string>& utf8,
                                             std::string_view sjis) {
  std::error_code error;
  if (utf8 && fs::exists(folder / *utf8, error)) return utf8;
  std::optional<std::string> rawMatch;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (utf8 && isUtf8(name) && utf8EqualsIgnoringAsciiCase(name, *utf8)) return name;
    if (!rawMatch && equalsIgnoringAsciiCase(name, sjis)) rawMatch = std::move(name);
  }
  return rawMatch;
}

bool charactersMatch(std::string_view name, std::size_t n, std::string_view pattern, std::size_t p) {
  if (pattern[p] == '?') return true;
  return equalsIgnoringAsciiCase(name.substr(n, characterLength(name, n)),
                                 pattern.substr(p, characterLength(pattern, p)));
}

}  // namespace

GamePath::GamePath(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> GamePath::resolve(std::string_view sjisName) const {
  if (sjisName.empty() || sjisName.find('\0') != std::string_view::npos || isAbsoluteOrDrive(sjisName)) {
    return std::nullopt;
  }
  const auto parts = components(sjisName);
  if (!parts) return std::nullopt;
  fs::path path = root_;
  bool parentExists = true;
  for (std::string_view part : *parts) {
    const auto utf8 = cp932ToUtf8(part);
    std::optional<std::string> existing;
    if (parentExists) existing = existingEntryName(path, utf8, part);
    parentExists = existing.has_value();
    if (!existing && !utf8) return std::nullopt;
    path /= existing ? *existing : *utf8;
  }
  return path;
}

std::optional<std::filesystem::path> GamePath::findFile(std::string_view sjisName) const {
  auto path = resolve(sjisName);
  std::error_code error;
  if (!path || !fs::is_regular_file(*path, error)) return std::nullopt;
  return path;
}

std::vector<GamePath::Listing> GamePath::listFiles(std::string_view sjisFolder, std::string_view pattern) const {
  const std::optional<fs::path> folder = sjisFolder.empty() ? root_ : resolve(sjisFolder);
  if (!folder) return {};
  std::vector<Listing> files;
  std::error_code error;
  for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) continue;
    auto sjisName = sjisNameOfEntry(it->path().filename().string());
    if (sjisName && matchesPattern(*sjisName, pattern)) {
      files.push_back({std::move(*sjisName), it->path()});
    }
  }
  return files;
}

FolderEntries::FolderEntries(const std::filesystem::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (isUtf8(name)) utf8Names_.insert(utf8LowerAscii(name));
    rawNames_.insert(foldAsciiCase(name));
  }
}

bool FolderEntries::contains(std::string_view sjisName) const {
  const auto utf8 = cp932ToUtf8(sjisName);
  if (utf8 && utf8Names_.contains(utf8LowerAscii(*utf8))) return true;
  return rawNames_.contains(foldAsciiCase(sjisName));
}

bool matchesPattern(std::string_view sjisName, std::string_view pattern) {
  constexpr std::size_t kNoStar = std::string_view::npos;
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t afterStar = kNoStar;  // pattern position after the last '*'
  std::size_t starName = 0;         // name position that '*' has reached
  while (n < sjisName.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      afterStar = ++p;
      starName = n;
    } else if (p < pattern.size() && charactersMatch(sjisName, n, pattern, p)) {
      n = nextCharacter(sjisName, n);
      p = nextCharacter(pattern, p);
    } else if (afterStar != kNoStar) {
      starName = nextCharacter(sjisName, starName);
      n = starName;
      p = afterStar;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace vex
