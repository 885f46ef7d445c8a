#pragma once

// PNG files of 24-bit pictures, for tests: written so that a person can look
// at what a test drew, and read back as golden pictures.

#include "player/graphics/pixel_buffer.h"

#include <filesystem>
#include <string>

namespace vex::testing {

// Writes a 24-bit buffer; false, with SDL's reason in `error`, on failure.
bool savePng(const PixelBuffer& picture, const std::filesystem::path& path, std::string* error = nullptr);
// Reads a PNG into a fresh 24-bit buffer; false if it cannot be read.
bool loadPng(const std::filesystem::path& path, PixelBuffer& picture);

// Writes the screen as NAME.png into the folder VEX_SCENE_SHOTS_DIR names,
// and does nothing when that variable is not set.
void saveScreenPng(const PixelBuffer& screen, const std::string& name);

}  // namespace vex::testing
