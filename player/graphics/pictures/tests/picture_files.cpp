/*
 * Assembles picture and archive files byte by byte in vectors. pixelRows makes padded bottom-up
 * rows, which the BLP, BMP and CP4 builders place behind their headers. The builders do not
 * compare the data with the width and height they write, so an empty vector gives a file that only
 * claims a size. Tests patch and cut the results at fixed offsets, so moving a field here breaks
 * them. TempFolder puts such files on disk.
 */
#include "picture_files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vex::test {

namespace {

void put16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back((value >> 8) & 0xFF);
}

void put32(Bytes& bytes, std::uint32_t value) {
  put16(bytes, value & 0xFFFF);
  put16(bytes, value >> 16);
}

void putBigEndian32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((value >> shift) & 0xFF);
}

// The CRC-32 that PNG requires, taken lowest bit first from a register of all ones and inverted at
// the end.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

void appendPngChunk(Bytes& file, const char* type, const Bytes& data) {
  putBigEndian32(file, std::uint32_t(data.size()));
  // Taken after the length field, because a PNG chunk's checksum covers its type and data but not
  // its length.
  const std::size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  putBigEndian32(file, crc32(file.data() + start, file.size() - start));
}

// Rounds a row up to whole 32-bit words: width 3 has 72 bits, which takes 3 words or 12 bytes,
// three of them padding.
int stride24(int width) { return ((width * 24 + 31) / 32) * 4; }

}  // namespace

Bytes pixelRows(int width, int height, const std::function<std::uint8_t(int, int, int)>& fill) {
  const int stride = stride24(width);
  Bytes rows(std::size_t(stride) * height, 0);
  // Row y from the top lands at height - 1 - y, so in a 3 x 2 picture the top row starts at byte
  // 12. Padding bytes are not written here and stay zero.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) rows[std::size_t(height - 1 - y) * stride + x * 3 + c] = fill(x, y, c);
  return rows;
}

Bytes solidRows(int width, int height, std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
  const std::uint8_t bgr[3] = {blue, green, red};
  return pixelRows(width, height, [&](int, int, int c) { return bgr[c]; });
}

Bytes blpFile(int width, int height, const Bytes& rows) {
  Bytes file{'B', 'L'};
  put16(file, width);
  put16(file, height);
  file.push_back(24);
  file.insert(file.end(), rows.begin(), rows.end());
  return file;
}

// A negative height passes through the cast as two's complement, the BMP sign for rows stored
// top-down. The pixel offset is 54 without a palette and 1078 with 256 entries of 4 bytes.
Bytes bmpFile(int width, int height, int bitCount, const Bytes& pixels, const Bytes& palette,
              std::uint32_t compression) {
  const std::uint32_t offset = 54 + std::uint32_t(palette.size());
  Bytes file{'B', 'M'};
  put32(file, offset + std::uint32_t(pixels.size()));
  put32(file, 0);
  put32(file, offset);
  put32(file, 40);
  put32(file, std::uint32_t(width));
  put32(file, std::uint32_t(height));
  put16(file, 1);
  put16(file, bitCount);
  put32(file, compression);
  for (int i = 0; i < 5; ++i) put32(file, 0);
  file.insert(file.end(), palette.begin(), palette.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

Bytes lzssLiterals(const Bytes& data) {
  Bytes stream;
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Eight set flag bits announce eight literals, so 9 bytes become 11. Flag bits left over in a
    // short last group have no data behind them.
    if (i % 8 == 0) stream.push_back(0xFF);
    stream.push_back(data[i]);
  }
  return stream;
}

Bytes cp4File(int width, int height, const Bytes& rows) {
  const std::size_t stride = stride24(width);
  Bytes stored = rows;
  // Reads the untouched rows, not stored, whose previous row has already been changed. A reader
  // can then restore the rows from the bottom up, each from the finished one below it.
  for (std::size_t i = stride; i < stored.size(); ++i) stored[i] ^= rows[i - stride];
  Bytes file{'C', 'P', '4'};
  put16(file, width);
  put16(file, height);
  file.push_back(24);
  const Bytes compressed = lzssLiterals(stored);
  file.insert(file.end(), compressed.begin(), compressed.end());
  return file;
}

Bytes pngHeaderFile(std::uint32_t width, std::uint32_t height) {
  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  putBigEndian32(header, width);
  putBigEndian32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit true colour, not interlaced
  appendPngChunk(file, "IHDR", header);
  appendPngChunk(file, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00});
  appendPngChunk(file, "IEND", {});
  return file;
}

// The screen header and two-colour table fill 19 bytes, so the image descriptor starts at 19, its
// flags are at 28 and the code size at 29. The size is written twice to make the image cover the
// whole screen.
Bytes gifHeaderFile(std::uint16_t width, std::uint16_t height) {
  Bytes file{'G', 'I', 'F', '8', '9', 'a'};
  put16(file, width);
  put16(file, height);
  file.insert(file.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});  // two global colours
  file.push_back(',');
  put16(file, 0);
  put16(file, 0);
  put16(file, width);
  put16(file, height);
  file.insert(file.end(), {0, 2, 2, 0x44, 0x01, 0, ';'});
  return file;
}

// JPEG numbers are high byte first, and the height comes before the width, so the size is complete
// after 11 bytes.
Bytes jpegHeaderFile(std::uint16_t width, std::uint16_t height) {
  // Start of image; a baseline frame of three components; a scan of them all; end of image.
  return Bytes{0xFF,
               0xD8,
               0xFF,
               0xC0,
               0,
               17,
               8,
               std::uint8_t(height >> 8),
               std::uint8_t(height),
               std::uint8_t(width >> 8),
               std::uint8_t(width),
               3,
               1,
               0x11,
               0,
               2,
               0x11,
               0,
               3,
               0x11,
               0,
               0xFF,
               0xDA,
               0,
               12,
               3,
               1,
               0,
               2,
               0x11,
               3,
               0x11,
               0,
               63,
               0,
               0xFF,
               0xD9};
}

Bytes tgaFile(std::uint16_t width, std::uint16_t height, const Bytes& pixels) {
  Bytes file{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  put16(file, width);
  put16(file, height);
  file.insert(file.end(), {24, 0});
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

Bytes coreBmpFile(std::uint16_t width, std::uint16_t height) {
  Bytes file{'B', 'M'};
  put32(file, 26);
  put32(file, 0);
  put32(file, 26);
  put32(file, 12);
  put16(file, width);
  put16(file, height);
  put16(file, 1);
  put16(file, 24);
  return file;
}

// The directory starts at byte 8, and an entry takes 11 bytes plus its name, whose length must fit
// one byte. Data offsets count from the start of the file: members "a.blp" of 5 bytes and
// "Bg01.CP4" of 9 end the directory at 8 + 16 + 19 = 43, so their data begins at 43 and 48.
Bytes archiveFile(const std::vector<std::pair<std::string, Bytes>>& members) {
  std::uint32_t directoryEnd = 8;
  for (const auto& member : members) directoryEnd += 11 + std::uint32_t(member.first.size());
  Bytes file{'A', 'C', 'B', 'M'};
  put32(file, directoryEnd);
  std::uint32_t offset = directoryEnd;
  for (const auto& [name, data] : members) {
    put16(file, 0);
    file.push_back(std::uint8_t(name.size()));
    put32(file, offset);
    put32(file, std::uint32_t(data.size()));
    file.insert(file.end(), name.begin(), name.end());
    offset += std::uint32_t(data.size());
  }
  for (const auto& member : members) file.insert(file.end(), member.second.begin(), member.second.end());
  return file;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vex-pictures-XXXXXX").string();
  // mkdtemp creates the folder and replaces the X's in place, so it needs a writable string, and
  // the path is final only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const Bytes& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace vex::test
