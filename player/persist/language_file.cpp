/*
 * Stores the two language codes of a game in one small record and checks them both before writing
 * and after reading, so a code that breaks the rules neither reaches the file nor comes out of it.
 * The choice at start-up is built on top: it reads the stored record, changes the interface's
 * language if asked to and writes only when something differs.
 */
#include "player/persist/language_file.h"

#include "common/binary_io.h"
#include "player/persist/record_codec.h"

namespace vex {
namespace {

constexpr std::string_view kFileName = "savedata\\Language.dat";
constexpr std::string_view kMagic = "VXLANG01";
// 8 bytes of magic and two texts of at most 1 + 35 bytes: 80 bytes.
constexpr std::size_t kLargestFileSize = kMagic.size() + 2 * (1 + kLongestLanguageCode);

bool isCodeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '@' || c == '.';
}

bool emptyOrCode(std::string_view code) { return code.empty() || isLanguageCode(code); }

}  // namespace

// Reader and writer both run through this, so the order here is the file's layout.
template <class Archive, RecordOf<LanguageChoice> R>
void serialize(Archive& archive, R& choice) {
  archive.magic(kMagic);
  archive.text8(choice.game);
  archive.text8(choice.interface);
}

bool isLanguageCode(std::string_view code) {
  // The leading dot is refused apart, because a dot is allowed further on, as in "ca_ES.UTF-8".
  if (code.empty() || code.size() > kLongestLanguageCode || code.front() == '.') return false;
  for (const char c : code) {
    if (!isCodeCharacter(c)) return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> encodeLanguageFile(const LanguageChoice& choice) {
  if (!emptyOrCode(choice.game) || !emptyOrCode(choice.interface)) return std::nullopt;
  return encodeRecord(choice);
}

std::optional<LanguageChoice> decodeLanguageFile(std::span<const std::uint8_t> bytes) {
  // The length byte can announce up to 255 characters, so the codes are checked again after
  // decoding.
  const auto choice = decodeRecord<LanguageChoice>(bytes);
  if (!choice || !emptyOrCode(choice->game) || !emptyOrCode(choice->interface)) return std::nullopt;
  return choice;
}

std::string_view languageFileName() { return kFileName; }

std::optional<LanguageChoice> readLanguageFile(const GamePath& folder) {
  const auto path = folder.resolve(kFileName);
  if (!path) return std::nullopt;
  const auto bytes = readFileRange(*path, 0, kLargestFileSize);
  if (!bytes) return std::nullopt;
  return decodeLanguageFile(*bytes);
}

bool writeLanguageFile(const GamePath& folder, const LanguageChoice& choice) {
  const auto path = folder.resolve(kFileName);
  const auto bytes = encodeLanguageFile(choice);
  return path && bytes && writeFileAtomically(*path, *bytes);
}

InterfaceLanguageToPlay interfaceLanguageToPlay(const GamePath& folder, std::string_view asked) {
  // Without a readable file both languages start out empty.
  LanguageChoice choice = readLanguageFile(folder).value_or(LanguageChoice{});
  if (asked.empty()) return {choice.interface};
  // An empty code stands for following the game, so the option's word itself is never stored.
  const std::string language = asked == kFollowGameLanguage ? std::string() : std::string(asked);
  if (choice.interface == language) return {language};
  // Only this field changes; the game's own language is written back as it was read.
  choice.interface = language;
  return {language, writeLanguageFile(folder, choice)};
}

}  // namespace vex
