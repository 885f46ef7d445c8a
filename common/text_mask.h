#pragma once

// The one-byte mask that every text byte of a string operand of a compiled
// script is stored XOR with.  This build's compiler writes kTextMask; other
// builds write other bytes.  Which one a file uses is found where the file is
// opened (openCompiledScript), and the header carries it to every reader.

#include <cstdint>
#include <span>

namespace vex {

// The mask this build's compiler writes.
inline constexpr std::uint8_t kTextMask = 0xA5;

class TextMask {
 public:
  // This build's mask.
  constexpr TextMask() = default;
  constexpr explicit TextMask(std::uint8_t byte) : byte_(byte) {}

  constexpr std::uint8_t byte() const { return byte_; }
  constexpr bool isThisBuilds() const { return byte_ == kTextMask; }

  // Masks or unmasks: applying the mask twice gives the byte back.
  constexpr std::uint8_t apply(std::uint8_t byte) const { return byte ^ byte_; }
  constexpr char apply(char byte) const { return static_cast<char>(apply(static_cast<std::uint8_t>(byte))); }
  // In place.
  void apply(std::span<std::uint8_t> bytes) const;
  void apply(std::span<char> bytes) const;

  friend constexpr bool operator==(TextMask, TextMask) = default;

 private:
  std::uint8_t byte_ = kTextMask;
};

}  // namespace vex
