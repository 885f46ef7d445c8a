#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex::fuzz {

// Writes seed files into <folder>/<target>/, numbered in order.
class SeedWriter {
 public:
  // Empties the folder first, so that no seed of an earlier run stays.
  explicit SeedWriter(std::filesystem::path folder);

  void write(std::string_view target, std::span<const std::uint8_t> seed);
  // The seed with a prefix of input bytes in front of it.
  void write(std::string_view target, std::span<const std::uint8_t> prefix, std::span<const std::uint8_t> seed);
  // False if any write failed.
  bool ok() const { return ok_; }

 private:
  std::filesystem::path folder_;
  int written_ = 0;
  bool ok_ = true;
};

}  // namespace vex::fuzz
