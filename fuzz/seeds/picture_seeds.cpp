/*
 * Makes small pictures in memory or reads them from the test data, then writes them as seeds for
 * the picture reader, archive and loader targets. Reader seeds are bare files, while archive and
 * loader seeds begin with the selector bytes their targets strip off first.
 */
#include "common/binary_io.h"
#include "fuzz/fuzz_inputs.h"
#include "fuzz/seeds/corpus_seeds.h"
#include "player/graphics/pictures/tests/picture_files.h"

#include <algorithm>
#include <string>

namespace vex::fuzz {

namespace {

using test::Bytes;

// With channels 0 to 2 and at most four rows, each byte of a row set differs until the sum passes
// 255. A 5 x 3 picture peaks at 160 + 24 + 2 = 186, so swapped pixels or channels would show.
std::uint8_t gradient(int x, int y, int channel) { return std::uint8_t(x * 40 + y * 12 + channel); }

Bytes rowsOf(int width, int height) { return test::pixelRows(width, height, gradient); }

// 256 entries of four bytes, enough for any 8-bit index; the values wrap at 256.
Bytes palette() {
  Bytes entries(1024);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = std::uint8_t(i * 7);
  return entries;
}

// A CP4 whose rows repeat the first three bytes through back references.
Bytes repeatingCp4(int width, int height) {
  Bytes file = test::cp4File(width, height, {});
  const std::size_t bytes = std::size_t(((width * 24 + 31) / 32) * 4) * height;
  // Three literals at ring position 4078, then references to them, 18 bytes each.
  file.insert(file.end(), {0x07, 0x10, 0x20, 0x30});
  // The flags byte 0x07 already covers eight tokens: three literals and the first five references.
  // For 16 x 4, 192 bytes take 11 references, so one more flags byte is needed, at token 8. The
  // last reference runs past the end of the rows.
  std::size_t token = 3;
  for (std::size_t written = 3; written < bytes; written += 18, ++token) {
    if (token % 8 == 0) file.push_back(0x00);  // the flags of the next eight references
    // 0xFEE is 4078 and the low nibble 15 plus 3 gives 18 bytes. The first reference overlaps its
    // own output, which repeats the three literals.
    file.insert(file.end(), {0xEE, 0xFF});
  }
  return file;
}

// A top-down BMP, which the player's own reader leaves to the system decoder.
Bytes topDownBmp(int width, int height) { return test::bmpFile(width, -height, 24, rowsOf(width, height)); }

Bytes dataFile(const std::filesystem::path& sourceRoot, const char* name) {
  // A file that cannot be read gives an empty picture, so its loader seed is the choice byte
  // alone.
  return readWholeFile(sourceRoot / "player/graphics/pictures/tests/data" / name, 1 << 20).value_or(Bytes{});
}

// Inverse of the target's choice: the index goes in the bits it masks with 7. The ending must be
// in kPictureEndings, or the index is the list's length and names none.
std::uint8_t pictureChoice(std::string_view ending, bool inArchive) {
  const auto at = std::find(kPictureEndings.begin(), kPictureEndings.end(), ending);
  return std::uint8_t((at - kPictureEndings.begin()) | (inArchive ? kInArchive : 0));
}

// Each picture for the reader of its own ending, loose and in an archive.
void writeLoaderSeeds(SeedWriter& seeds, const std::filesystem::path& sourceRoot) {
  const std::pair<std::string_view, Bytes> pictures[] = {
      {"bmp", test::bmpFile(5, 3, 24, rowsOf(5, 3))}, {"bmp", topDownBmp(4, 3)},
      {"blp", test::blpFile(5, 3, rowsOf(5, 3))},     {"cp4", test::cp4File(5, 3, rowsOf(5, 3))},
      {"png", dataFile(sourceRoot, "left_top.png")},  {"png", dataFile(sourceRoot, "transparent.png")},
      {"jpg", dataFile(sourceRoot, "left_top.jpg")},  {"gif", dataFile(sourceRoot, "left_top.gif")},
      {"tga", test::tgaFile(4, 3, Bytes(36, 0x5A))},  {"pic", test::coreBmpFile(2, 2)},
      // The fuzzer's find that crashed SDL2_image's GIF reader.
      {"gif", dataFile(sourceRoot, "sdl_image_crash.gif")},
  };
  for (const auto& [ending, picture] : pictures) {
    for (const bool inArchive : {false, true}) {
      const std::uint8_t choice[] = {pictureChoice(ending, inArchive)};
      seeds.write("picture_loader_fuzz", choice, picture);
    }
  }
}

}  // namespace

void writePictureSeeds(SeedWriter& seeds, const std::filesystem::path& sourceRoot) {
  seeds.write("blp_fuzz", test::blpFile(5, 3, rowsOf(5, 3)));
  // 100 bytes are far short of the 3840 that two rows of 640 three-byte pixels take.
  seeds.write("blp_fuzz", test::blpFile(640, 2, Bytes(100, 0x33)));

  seeds.write("bmp_fuzz", test::bmpFile(5, 3, 24, rowsOf(5, 3)));
  // Rows are padded to four bytes: three indices and a 0 here, one byte of eight 1-bit pixels and
  // three zeros in the last BMP.
  seeds.write("bmp_fuzz", test::bmpFile(3, 2, 8, {10, 20, 30, 0, 40, 50, 60, 0}, palette()));
  seeds.write("bmp_fuzz", test::bmpFile(2, 2, 8, Bytes(8, 1), palette(), 1));
  seeds.write("bmp_fuzz", test::bmpFile(8, 1, 1, {0xA5, 0, 0, 0}, Bytes(8, 0x80)));

  seeds.write("cp4_fuzz", test::cp4File(5, 3, rowsOf(5, 3)));
  seeds.write("cp4_fuzz", repeatingCp4(16, 4));

  const std::string member = "b.cp4";
  const Bytes archive =
      test::archiveFile({{"a.blp", test::blpFile(2, 2, rowsOf(2, 2))}, {member, test::cp4File(2, 2, rowsOf(2, 2))}});
  // The target takes this byte modulo 16 as the name's length, so the name must stay under 16
  // characters; here it is 5.
  Bytes prefix{std::uint8_t(member.size())};
  prefix.insert(prefix.end(), member.begin(), member.end());
  seeds.write("lif_fuzz", prefix, archive);

  writeLoaderSeeds(seeds, sourceRoot);
}

}  // namespace vex::fuzz
