#pragma once

// Writes what the headless window shows as numbered PNG files, so that an
// author can look at every page of a game without a window.

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace vex {

class HeadlessWindow;

// Writes the window's picture to `path` as a PNG; false if it failed.
bool writeWindowPng(const HeadlessWindow& window, const std::filesystem::path& path);

class ShotWriter {
 public:
  explicit ShotWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Writes the window's picture as "<number>-<kind>.png", numbered from
  // 0001 in the order taken.  The file's name, or nullopt if it could not
  // be written.
  std::optional<std::filesystem::path> write(const HeadlessWindow& window, std::string_view kind);

 private:
  std::filesystem::path folder_;
  int taken_ = 0;
};

}  // namespace vex
