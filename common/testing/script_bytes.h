#pragma once

// Helpers for writing the expected bytes of a script by hand, independent of
// the builder the converter uses, and for Shift-JIS test sources.

#include "common/compiled_script.h"
#include "common/sjis.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

using Bytes = std::vector<std::uint8_t>;

// CP932 bytes of a UTF-8 test text.
inline std::string sjis(std::string_view utf8) { return *utf8ToCp932(utf8); }

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class ExpectedScript {
 public:
  ExpectedScript& op(int opcode) {
    bytes_.push_back(static_cast<std::uint8_t>(opcode));
    return *this;
  }
  ExpectedScript& u16(unsigned value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    return *this;
  }
  ExpectedScript& u32(unsigned value) { return u16(value & 0xFFFF).u16(value >> 16); }
  // A string operand of CP932 bytes: length, then the masked bytes.
  ExpectedScript& text(std::string_view cp932) {
    u16(static_cast<unsigned>(cp932.size()));
    for (const char byte : cp932) {
      bytes_.push_back(static_cast<std::uint8_t>(byte) ^ kTextMask);
    }
    return *this;
  }
  // The closing end byte every converted script has.
  Bytes closed() const {
    Bytes bytes = bytes_;
    bytes.push_back(0);
    return bytes;
  }

 private:
  Bytes bytes_;
};

}  // namespace vex::sclm
