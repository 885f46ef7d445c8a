// Pictures that claim more than 16384 pixels either way are refused from
// their headers alone: a file of a few bytes must not make any reader or the
// system decoder allocate the size it claims.

#include "common/game_path.h"
#include "picture_files.h"
#include "player/graphics/pictures/image_loader.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace vex {
namespace {

using test::Bytes;

// Forgets the process's peak of resident memory, so that the next reading
// of the peak covers only what happens from now on.
bool resetPeakResidentMemory() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return bool(clearRefs);
}

// "VmHWM" (the peak) or "VmRSS" (now) from /proc/self/status, in kB.
long residentKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  long value = -1;
  while (status >> name) {
    if (name == field + ":" && status >> value) return value;
    status.ignore(256, '\n');
  }
  return -1;
}

struct Format {
  const char* ending;
  std::int64_t largestClaim;
  std::function<Bytes(std::int64_t width, std::int64_t height)> file;
};

const Format kFormats[] = {
    {"bmp", 2147483647, [](auto w, auto h) { return test::bmpFile(int(w), int(h), 24, {}); }},
    {"bmp", 65535, [](auto w, auto h) { return test::coreBmpFile(w, h); }},
    {"blp", 65535, [](auto w, auto h) { return test::blpFile(int(w), int(h), {}); }},
    {"cp4", 65535, [](auto w, auto h) { return test::cp4File(int(w), int(h), {}); }},
    {"png", 2147483647, [](auto w, auto h) { return test::pngHeaderFile(w, h); }},
    {"jpg", 65535, [](auto w, auto h) { return test::jpegHeaderFile(w, h); }},
    {"gif", 65535, [](auto w, auto h) { return test::gifHeaderFile(w, h); }},
    {"tga", 65535, [](auto w, auto h) { return test::tgaFile(w, h, {}); }},
};

// Each claim on one side, the other side chosen so that a picture of that
// size would take about a gigabyte: enough to show, little enough to survive.
TEST(PictureSizeLimit, ClaimsBeyondTheLimitLoadAsAMissingPictureWithoutTheirMemory) {
  test::TempFolder folder;
  SdlPictureDecoder decoder;
  ImageLoader loader(GamePath(folder.path()), decoder);
  ImageRecord record;
  loader.loadImage("warm-up.png", record);  // the decoder's libraries loaded once
  for (const Format& format : kFormats) {
    for (const std::int64_t claim : {std::int64_t(16385), std::int64_t(65535), std::int64_t(2147483647)}) {
      if (claim > format.largestClaim) continue;
      const std::int64_t other = std::max<std::int64_t>(1, (std::int64_t(1) << 28) / claim);
      for (const bool wide : {true, false}) {
        const std::string name = std::string("claim.") + format.ending;
        folder.write(name, wide ? format.file(claim, other) : format.file(other, claim));
        const std::string what = name + (wide ? " wide " : " high ") + std::to_string(claim);
        ASSERT_TRUE(resetPeakResidentMemory());
        const long before = residentKilobytes("VmRSS");
        loader.loadImage(name, record);
        EXPECT_LT(residentKilobytes("VmHWM") - before, 64 * 1024) << what;
        EXPECT_EQ(record.width(), 640) << what;
        EXPECT_EQ(record.height(), 480) << what;
      }
    }
  }
}

// The largest size allowed still loads.
TEST(PictureSizeLimit, SidesOfExactlyTheLimitAreRead) {
  test::TempFolder folder;
  SdlPictureDecoder decoder;
  ImageLoader loader(GamePath(folder.path()), decoder);
  ImageRecord record;
  folder.write("wide.tga", test::tgaFile(16384, 1, Bytes(16384 * 3, 0x40)));
  folder.write("high.blp", test::blpFile(1, 16384, Bytes(16384 * 4, 0x50)));
  loader.loadImage("wide.tga", record);
  EXPECT_EQ(record.width(), 16384);
  EXPECT_EQ(record.pixelAddress(16383, 0)[1], 0x40);
  loader.loadImage("high.blp", record);
  EXPECT_EQ(record.height(), 16384);
  EXPECT_EQ(record.pixelAddress(0, 16383)[2], 0x50);
}

}  // namespace
}  // namespace vex
