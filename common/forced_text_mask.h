#pragma once

// The text mask a user forces on every compiled script a program opens,
// for a game whose mask the texts do not tell: VEX_TEXT_MASK=0xNN in the
// environment.  Where it is set, the mask is not looked for.

#include "common/text_mask.h"

#include <optional>
#include <string_view>

namespace vex {

inline constexpr const char* kTextMaskVariable = "VEX_TEXT_MASK";

// "0x" and one or two hexadecimal digits, in either case; nullopt for
// anything else.
std::optional<TextMask> parseTextMask(std::string_view text);

// The mask VEX_TEXT_MASK forces; nullopt when it is not set or holds no
// mask, which standard error is told once.
std::optional<TextMask> forcedTextMask();

}  // namespace vex
