/*
 * Stores each seed as a file of its own in a folder per target, creating that folder when needed.
 * One counter serves all targets, so numbers within a folder may have gaps.
 */
#include "fuzz/seeds/seed_writer.h"

#include <fstream>

namespace vex::fuzz {

SeedWriter::SeedWriter(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  // Deletes the whole tree, so the folder must hold nothing but seeds. An error here does not
  // affect ok().
  std::filesystem::remove_all(folder_, ignored);
}

void SeedWriter::write(std::string_view target, std::span<const std::uint8_t> seed) { write(target, {}, seed); }

void SeedWriter::write(std::string_view target, std::span<const std::uint8_t> prefix,
                       std::span<const std::uint8_t> seed) {
  const std::filesystem::path folder = folder_ / target;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream out(folder / ("seed-" + std::to_string(++written_)), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(prefix.data()), std::streamsize(prefix.size()));
  out.write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
  // Once false it stays false, so one check after the last write is enough.
  ok_ = ok_ && !error && out.good();
}

}  // namespace vex::fuzz
