#pragma once

// What the end-to-end tests of the player share: the demo game made afresh
// in a folder, the player's environment, and looking at its pixels.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vex::testing {

// The top of the source tree, where the examples are.
std::filesystem::path sourceRoot();
// The folder of the test binary, where vex091 and sclm2 are built too.
std::filesystem::path binaryFolder();
// vex091 and sclm2 are there.
bool playerBuilt();
// The demo game with its assets made and its script compiled, in `root`/demo;
// nullopt if a step failed.
std::optional<std::filesystem::path> makeDemoGame(const std::filesystem::path& root);
// What every run of the player needs besides its display: its own runtime
// folder (the single-instance lock lives there) and sound to a file.
std::map<std::string, std::string> playerEnvironment(const std::filesystem::path& root);

// The message text: the pure white pixels (the blinking wait mark is grey).
std::vector<bool> textMask(const std::vector<std::uint8_t>& rgb);
std::size_t textPixels(const std::vector<std::uint8_t>& rgb);
// Pixels of exactly this colour.
std::size_t pixelsOf(const std::vector<std::uint8_t>& rgb, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Pixels that differ between two pictures of one size.
std::size_t differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);
// The pixels of `large` that differ from the pixel of `small` (640 × 480)
// they would be at twice the size; all of them when a size is wrong.
// `large` is the top-left `width` × `height` of the picture at twice its
// size, all 1280 × 960 of it unless less shows.
std::size_t notTwiceAsLarge(const std::vector<std::uint8_t>& small, const std::vector<std::uint8_t>& large,
                            std::size_t width = 1280, std::size_t height = 960);

}  // namespace vex::testing
