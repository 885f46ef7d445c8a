/*
 * Maps a kind to its msgctxt and back; the way back tries contextOf on each kind, so the two
 * cannot disagree.
 */
#include "translation/text_identity.h"

#include <array>

namespace vex::sclm {

std::optional<std::string_view> contextOf(TextKind kind) {
  if (kind == TextKind::Message) return std::nullopt;
  return textKindName(kind);
}

std::optional<TextKind> kindOfContext(const std::optional<std::string_view>& context) {
  for (const TextKind kind : std::array{TextKind::Message, TextKind::Caption, TextKind::Title}) {
    // An absent context equals a message's nullopt; a present one, even empty, does not.
    if (contextOf(kind) == context) return kind;
  }
  return std::nullopt;
}

}  // namespace vex::sclm
