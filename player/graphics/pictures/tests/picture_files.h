#pragma once

// Builders for small picture files and a throw-away game folder, shared by
// the picture tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vex::test {

using Bytes = std::vector<std::uint8_t>;

// Pixel rows of the BLP layout (bottom row first, padded), one value per
// byte given by fill(x, y, channel) with y counted from the top.
Bytes pixelRows(int width, int height, const std::function<std::uint8_t(int, int, int)>& fill);
// All pixels blue, green, red = the given bytes.
Bytes solidRows(int width, int height, std::uint8_t blue, std::uint8_t green, std::uint8_t red);

Bytes blpFile(int width, int height, const Bytes& rows);
Bytes bmpFile(int width, int height, int bitCount, const Bytes& pixels, const Bytes& palette = {},
              std::uint32_t compression = 0);
// LZSS stream of literals only.
Bytes lzssLiterals(const Bytes& data);
// CP4 file of the given rows: each row after the first exclusive-ored with
// the one before it, then compressed as literals.
Bytes cp4File(int width, int height, const Bytes& rows);
// The smallest files of the system decoder's formats that claim a size:
// their headers whole and valid, their pixel data missing or cut short.
Bytes pngHeaderFile(std::uint32_t width, std::uint32_t height);
Bytes gifHeaderFile(std::uint16_t width, std::uint16_t height);
Bytes jpegHeaderFile(std::uint16_t width, std::uint16_t height);
// An uncompressed true-colour TGA of rows stored bottom-up, 3 bytes a pixel,
// not padded.
Bytes tgaFile(std::uint16_t width, std::uint16_t height, const Bytes& pixels);
// A BMP with the 12-byte core header and 16-bit sizes.
Bytes coreBmpFile(std::uint16_t width, std::uint16_t height);
Bytes archiveFile(const std::vector<std::pair<std::string, Bytes>>& members);

// A fresh empty folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const Bytes& bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace vex::test
