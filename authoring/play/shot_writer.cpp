/*
 * Copies the headless window pixel by pixel into packed RGB rows and hands them to the PNG
 * encoder. ShotWriter adds the folder and a running number to the name.
 */
#include "authoring/play/shot_writer.h"

#include "authoring/play/png_encoder.h"
#include "player/platform/headless/headless_window.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vex {

namespace {

std::string shotName(int number, std::string_view kind) {
  char prefix[16];
  // Four digits are a minimum: 7 gives "0007-", 12345 gives "12345-". The buffer holds any int.
  std::snprintf(prefix, sizeof prefix, "%04d-", number);
  return std::string(prefix).append(kind).append(".png");
}

}  // namespace

bool writeWindowPng(const HeadlessWindow& window, const std::filesystem::path& path) {
  const Rect bounds = window.bounds();
  if (bounds.width <= 0 || bounds.height <= 0) return false;
  std::vector<std::uint8_t> rows(std::size_t(bounds.width) * std::size_t(bounds.height) * 3);
  std::uint8_t* out = rows.data();
  for (std::int32_t y = 0; y < bounds.height; ++y) {
    for (std::int32_t x = 0; x < bounds.width; ++x) {
      const std::uint32_t colour = window.pixel(x, y);  // red in the low byte
      *out++ = std::uint8_t(colour);
      *out++ = std::uint8_t(colour >> 8);
      *out++ = std::uint8_t(colour >> 16);
    }
  }
  return writePngFile(path, {bounds.width, bounds.height, 8, rows});
}

std::optional<std::filesystem::path> ShotWriter::write(const HeadlessWindow& window, std::string_view kind) {
  // The number is spent even when writing fails, so a failed shot leaves a gap and later names
  // stay unique within the run.
  const std::filesystem::path path = folder_ / shotName(++taken_, kind);
  if (!writeWindowPng(window, path)) return std::nullopt;
  return path.filename();
}

}  // namespace vex
