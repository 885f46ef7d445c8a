#pragma once

// sclm2's command lines that start from a compiled script, for translators
// and modders:
//   sclm2 --decompile GAME.asm [-o DIR] [--encoding sjis|utf-8]
//   sclm2 --extract-text GAME.asm
//   sclm2 --translate FILE.po -o OUT GAME.asm
// A usage error ends with status 64, a bad input with status 1.

#include "compiler/source/source_encoding.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace vex::sclm {

inline constexpr int kUsageErrorStatus = 64;

struct CompiledScriptCommand {
  enum class Mode { Decompile, ExtractText, Translate, Invalid };

  Mode mode = Mode::Invalid;
  std::filesystem::path game;    // GAME.asm
  std::filesystem::path output;  // --decompile: the folder (default "."); --translate: OUT, without .asm
  std::filesystem::path poFile;  // --translate
  SourceEncoding encoding = SourceEncoding::ShiftJis;
  std::string problem;  // for Invalid: what was wrong, UTF-8

  // nullopt when the arguments name none of the three modes, so that they
  // are the tool's ordinary command line.
  static std::optional<CompiledScriptCommand> parse(std::span<const std::string_view> arguments);
};

// The usage lines of the three modes, UTF-8, for sclm2's usage text.
std::string compiledScriptUsage();

// Runs a parsed command; what it writes goes to `out`, problems to `err`.
// The exit status.
int runCompiledScriptCommand(const CompiledScriptCommand& command, std::ostream& out, std::ostream& err);

}  // namespace vex::sclm
