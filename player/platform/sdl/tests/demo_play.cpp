/*
 * Copies the demo game into a caller's folder, builds its assets and script there through the
 * shell, and counts pixels by which a test can judge a picture. Sources are found from the
 * compiled-in test data folder, the built programs beside the running executable. Pictures are
 * packed RGB, three bytes a pixel without row padding.
 */
#include "player/platform/sdl/tests/demo_play.h"

#include "player/platform/sdl/tests/xvfb_session.h"

#include <algorithm>

namespace vex::testing {

namespace fs = std::filesystem;

namespace {

// Single quotes keep the shell from splitting a path at its spaces.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

}  // namespace

fs::path sourceRoot() { return fs::weakly_canonical(fs::path(VEX_TEST_DATA_DIR) / "../../../../.."); }

fs::path binaryFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

bool playerBuilt() { return fs::exists(binaryFolder() / "vex091") && fs::exists(binaryFolder() / "sclm2"); }

std::optional<fs::path> makeDemoGame(const fs::path& root) {
  const fs::path game = root / "demo";
  std::error_code error;
  // No overwrite option is given, so files left from an earlier copy in the same `root` make this
  // fail.
  fs::copy(sourceRoot() / "examples" / "demo", game, fs::copy_options::recursive, error);
  if (error) return std::nullopt;
  // Each cd lasts only for its own shell; it lets the script names be relative to the copy.
  if (!runShell("python3 " + quoted(sourceRoot() / "examples" / "make_assets.py") + " " + quoted(game)) ||
      !runShell("cd " + quoted(game) + " && " + quoted(binaryFolder() / "sclm2") + " -o script start.txt scene2.txt"))
    return std::nullopt;
  return game;
}

std::map<std::string, std::string> playerEnvironment(const fs::path& root) {
  return {{"XDG_RUNTIME_DIR", (root / "runtime").string()},
          {"SDL_AUDIODRIVER", "disk"},
          {"SDL_DISKAUDIOFILE", (root / "audio.raw").string()},
          // For sanitizer builds: what system libraries keep is no leak of ours.
          {"LSAN_OPTIONS", "suppressions=" VEX_TEST_DATA_DIR "/lsan.supp"}};
}

std::vector<bool> textMask(const std::vector<std::uint8_t>& rgb) {
  std::vector<bool> mask;
  // Adding to i, rather than subtracting from size(), keeps an empty vector from wrapping round
  // and skips an incomplete last pixel.
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    mask.push_back(rgb[i] == 255 && rgb[i + 1] == 255 && rgb[i + 2] == 255);
  return mask;
}

std::size_t textPixels(const std::vector<std::uint8_t>& rgb) {
  const std::vector<bool> mask = textMask(rgb);
  return std::size_t(std::count(mask.begin(), mask.end(), true));
}

std::size_t pixelsOf(const std::vector<std::uint8_t>& rgb, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) count += rgb[i] == r && rgb[i + 1] == g && rgb[i + 2] == b;
  return count;
}

std::size_t differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  std::size_t count = 0;
  // The shorter picture sets the end, so surplus pixels of the longer one are not counted.
  for (std::size_t i = 0; i + 2 < std::min(a.size(), b.size()); i += 3)
    count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
  return count;
}

std::size_t notTwiceAsLarge(const std::vector<std::uint8_t>& small, const std::vector<std::uint8_t>& large,
                            std::size_t width, std::size_t height) {
  constexpr std::size_t kSmallWidth = 640, kSmallHeight = 480;
  // A wrong size gives 4 × 640 × 480 = 1228800, the pixel count of a full 1280 × 960 picture.
  if (small.size() != kSmallWidth * kSmallHeight * 3 || width > 2 * kSmallWidth || height > 2 * kSmallHeight ||
      large.size() != width * height * 3)
    return 4 * kSmallWidth * kSmallHeight;
  std::size_t count = 0;
  for (std::size_t y = 0; y < height; ++y)
    for (std::size_t x = 0; x < width; ++x) {
      // Halving rounds down, so each 2 × 2 block shares one source pixel: large (3, 5) is compared
      // with small (1, 2). Rows of `large` are `width` pixels long, which lets a cropped picture
      // work.
      const std::size_t from = ((y / 2) * kSmallWidth + x / 2) * 3, to = (y * width + x) * 3;
      count += small[from] != large[to] || small[from + 1] != large[to + 1] || small[from + 2] != large[to + 2];
    }
  return count;
}

}  // namespace vex::testing
