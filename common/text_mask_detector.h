#pragma once

// Finds the text mask a compiled script's strings were written with, from
// the strings themselves.  Text never holds a zero byte, so the true mask
// never occurs among the stored bytes; under it the file names of pictures
// and sounds end in their extensions, the names of load_script are names of
// the directory, and messages read as valid Shift-JIS characters, mostly
// kana and common kanji.
//
// This build's mask is kept unless another reads decisively better: every
// game this build writes reads as text under it, however few or odd its
// strings are, and a mask that differs in a few low bits reads symbols as
// kana ("……" as "ヂヂ"), so more points alone never decide.  Another mask is
// taken only when it alone reads best, reads as text, and either names more
// pictures, sounds and scripts than this build's, or leaves this build's
// reading broken through and through.

#include "common/compiled_script.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vex {

class TextMaskDetector {
 public:
  // The string bytes looked at; later scripts add nothing once it is reached.
  static constexpr std::size_t kSampleBytes = std::size_t{64} << 10;

  // The header's directory names are what load_script operands should read as.
  explicit TextMaskDetector(const CompiledScriptHeader& header);

  // Takes in the string operands of one script.  False once the sample is
  // full, so that a reader can stop reading scripts.
  bool addScript(std::span<const std::uint8_t> script);

  TextMask detect() const;

 private:
  enum class Role { Text, FileName, ScriptName };
  struct Sample {
    Role role;
    std::string bytes;  // still masked
  };

  // The strings read under `mask`: `points`, higher the better they read;
  // how many characters, how many of them no text holds, and how many names
  // name a file of a known kind or a script of the directory.
  struct Reading {
    long points = 0;
    long characters = 0;
    long invalid = 0;
    long named = 0;
  };
  Reading readAll(TextMask mask) const;
  // The mask other than this build's that alone reads best; none when no
  // byte is left or several read equally well.  No candidate mask can
  // unmask a string to a zero byte: bytes that are stored are no candidates.
  std::optional<TextMask> bestOtherMask() const;

  const CompiledScriptHeader& header_;
  std::vector<Sample> samples_;
  std::size_t sampleBytes_ = 0;
};

}  // namespace vex
