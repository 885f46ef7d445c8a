#pragma once

// Finds the text mask a compiled script's strings were written with, from
// the strings themselves.  Text never holds a zero byte, so the true mask
// never occurs among the stored bytes; under it the file names of pictures
// and sounds end in their extensions, the names of load_script are names of
// the directory, and messages read as valid Shift-JIS characters, mostly
// kana and common kanji.  This build's mask is kept whenever the strings read
// as text under it, and also when they cannot tell one mask from another.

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
  // how many characters, and how many of them no text holds.  No candidate
  // mask can unmask a string to a zero byte: bytes that are stored are no
  // candidates.
  struct Reading {
    long points = 0;
    long characters = 0;
    long invalid = 0;
  };
  Reading readAll(TextMask mask) const;
  // Whether the strings read as text under `mask`: at most one character in
  // a hundred is one that no text holds (a name that names nothing counting
  // as one).  Another build's mask that differs in a few low bits leaves
  // more than that.
  bool readsAsText(TextMask mask) const;

  const CompiledScriptHeader& header_;
  std::vector<Sample> samples_;
  std::size_t sampleBytes_ = 0;
};

}  // namespace vex
