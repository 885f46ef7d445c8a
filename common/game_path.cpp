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

// The name of the entry of `folder` that `wanted` means: the exact name if
// it exists, else the first case-blind match in listing order, else nothing.
std::optional<std::string> existingEntryName(const fs::path& folder, const std::string& wanted) {
  std::error_code error;
  if (fs::exists(folder / wanted, error)) return wanted;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (utf8EqualsIgnoringAsciiCase(name, wanted)) return name;
  }
  return std::nullopt;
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
    auto utf8 = cp932ToUtf8(part);
    if (!utf8) return std::nullopt;
    std::optional<std::string> existing;
    if (parentExists) existing = existingEntryName(path, *utf8);
    parentExists = existing.has_value();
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
    auto sjisName = utf8ToCp932(it->path().filename().string());
    if (sjisName && matchesPattern(*sjisName, pattern)) {
      files.push_back({std::move(*sjisName), it->path()});
    }
  }
  return files;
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
