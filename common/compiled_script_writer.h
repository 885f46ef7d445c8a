#pragma once

// Links named scripts into one compiled script image: the magic, headerSize,
// scriptCount, the directory in link order, then the scripts themselves.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class CompiledScriptWriter {
 public:
  CompiledScriptWriter();

  // The longest name a directory entry can hold.
  static constexpr std::size_t kMaxNameLength = 255;

  // Adds the next script under its Shift-JIS name (the source file's name,
  // extension included).  False, and nothing added, if the name is longer than
  // 255 bytes, if the directory already holds 65535 entries, or if the image
  // would grow past the 4 GiB that 4-byte offsets reach.
  bool add(std::string_view name, std::span<const std::uint8_t> script);

  std::size_t scriptCount() const { return scripts_.size(); }
  // 14 + sum of (11 + name length): where the first script starts.
  std::uint32_t headerSize() const { return headerSize_; }
  // The whole file.
  std::vector<std::uint8_t> link() const;

 private:
  struct Script {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };

  std::vector<Script> scripts_;
  std::uint32_t headerSize_;
  std::uint64_t imageSize_;
};

}  // namespace vex
