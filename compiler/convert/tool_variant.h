#pragma once

// sclm2 and razodize are one program built twice.  razodize is the reduced
// variant: a fixed language, no command settings, a single-selection list.

namespace vex::sclm {

enum class ToolVariant {
  Sclm2,
  Razodize,
};

constexpr const char* programName(ToolVariant variant) { return variant == ToolVariant::Sclm2 ? "sclm2" : "razodize"; }
constexpr bool hasCommandSettings(ToolVariant variant) { return variant == ToolVariant::Sclm2; }
constexpr bool allowsMultipleSelection(ToolVariant variant) { return variant == ToolVariant::Sclm2; }

}  // namespace vex::sclm
