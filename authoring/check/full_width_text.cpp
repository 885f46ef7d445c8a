/*
 * Walks Shift-JIS text character by character and maps certain double-byte characters to ASCII.
 * forEachCharacter does the walking and asciiFormOf the mapping, so foldFullWidth, which rewrites
 * the text, and describeFullWidth, which names the kinds found, agree on what counts as
 * full-width.
 */
#include "authoring/check/full_width_text.h"

#include "common/sjis.h"

#include <cstdint>
#include <vector>

namespace vex {
namespace {

// The kinds of full-width character foldFullWidth replaces, in the order a
// message names them.
enum class Kind { Space, Colon, Punctuation, Digits, Letters };
// Has to equal the number of enumerators in Kind, since it sizes the array of found kinds and
// bounds the loop that names them.
constexpr int kKinds = 5;

struct Folded {
  char ascii;
  Kind kind;
};

// The ASCII form of the double-byte character `code` (lead byte first).
std::optional<Folded> asciiFormOf(std::uint16_t code) {
  switch (code) {
    case 0x8140: return Folded{' ', Kind::Space};
    case 0x8146: return Folded{':', Kind::Colon};
    case 0x8143: return Folded{',', Kind::Punctuation};
    case 0x8147: return Folded{';', Kind::Punctuation};
    case 0x8151: return Folded{'_', Kind::Punctuation};
    default: break;
  }
  // Digits and letters lie in unbroken runs, so the distance from the start of a run gives the
  // character: 0x8262 is 2 past 0x8260 and becomes 'C'.
  if (code >= 0x824F && code <= 0x8258) return Folded{char('0' + (code - 0x824F)), Kind::Digits};
  if (code >= 0x8260 && code <= 0x8279) return Folded{char('A' + (code - 0x8260)), Kind::Letters};
  if (code >= 0x8281 && code <= 0x829A) return Folded{char('a' + (code - 0x8281)), Kind::Letters};
  return std::nullopt;
}

// Calls `visit` with each character of `text` and its ASCII form, if any.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at);
    std::optional<Folded> folded;
    // Each byte goes through uint8_t because char may be signed, and a lead byte such as 0x82
    // would then turn negative and spoil the code. Bytes 0x82 and 0x60 make 0x8260.
    if (length == 2) folded = asciiFormOf(std::uint16_t(std::uint8_t(text[at]) << 8 | std::uint8_t(text[at + 1])));
    visit(text.substr(at, length), folded);
    at += length;
  }
}

std::string nameOf(Kind kind) {
  switch (kind) {
    case Kind::Space: return "a full-width space (　)";
    case Kind::Colon: return "a full-width colon (：)";
    case Kind::Punctuation: return "full-width punctuation";
    case Kind::Digits: return "full-width digits";
    case Kind::Letters: return "full-width letters";
  }
  return {};
}

}  // namespace

std::string foldFullWidth(std::string_view text) {
  std::string folded;
  forEachCharacter(text, [&](std::string_view character, std::optional<Folded> ascii) {
    if (ascii) {
      folded += ascii->ascii;
    } else {
      folded += character;
    }
  });
  return folded;
}

std::optional<std::string> describeFullWidth(std::string_view text) {
  bool found[kKinds] = {};
  forEachCharacter(text, [&](std::string_view, std::optional<Folded> ascii) {
    if (ascii) found[int(ascii->kind)] = true;
  });
  std::vector<std::string> names;
  // Going by kind rather than by position gives a fixed order and names each kind once, however
  // often it occurs.
  for (int kind = 0; kind < kKinds; ++kind) {
    if (found[kind]) names.push_back(nameOf(Kind(kind)));
  }
  if (names.empty()) return std::nullopt;
  std::string joined = names.front();
  // Three names come out as "a, b and c", two as "a and b", and a single one skips the loop.
  for (std::size_t k = 1; k < names.size(); ++k) joined += (k + 1 == names.size() ? " and " : ", ") + names[k];
  return joined;
}

}  // namespace vex
