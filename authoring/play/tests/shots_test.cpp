// The headless runner's shots: one PNG of the presented display at every
// click wait and message box, in the order they came.

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"
#include "authoring/play/headless_runner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vex {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A PNG as 24-bit red, green, blue bytes.
Picture readPng(const std::filesystem::path& path) {
  Picture loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
}

// The brightest red byte in a rectangle.
int brightest(const SDL_Surface& picture, int x, int y, int width, int height) {
  int best = 0;
  for (int row = y; row < y + height; ++row) {
    const auto* pixels = static_cast<const std::uint8_t*>(picture.pixels) + row * picture.pitch;
    for (int column = x; column < x + width; ++column) best = std::max<int>(best, pixels[column * 3]);
  }
  return best;
}

class ShotsTest : public ::testing::Test {
 protected:
  ShotsTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexrun-shots-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    std::filesystem::create_directory(root_ / "game");
    std::filesystem::create_directory(root_ / "shots");
  }
  ~ShotsTest() override { std::filesystem::remove_all(root_); }

  // Plays a game of one script with shots; returns what the runner printed.
  std::string play(const ScriptBuilder& builder) {
    CompiledScriptWriter writer;
    writer.add("a.txt", *builder.build(TrailingEnd::Append));
    const std::vector<std::uint8_t> image = writer.link();
    std::ofstream(root_ / "game" / "game.asm", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));

    std::FILE* out = std::tmpfile();
    HeadlessRunner runner(root_ / "game", out);
    runner.setShotsFolder(root_ / "shots");
    status_ = runner.run();
    std::string printed(std::size_t(std::ftell(out)), '\0');
    std::rewind(out);
    printed.resize(std::fread(printed.data(), 1, printed.size(), out));
    std::fclose(out);
    return printed;
  }

  std::filesystem::path root_;
  int status_ = -1;
};

TEST_F(ShotsTest, WritesTheClickWaitWithItsMarkAndTheMessageBoxOverIt) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::Message, Cp932Text("あ").str());
  builder.op(Opcode::ClickWait);
  builder.stringOp(Opcode::LoadScript, "missing.txt");
  const std::string printed = play(builder);

  EXPECT_NE(printed.find("a.txt 5 click_wait\nshot 0001-click_wait.png\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("shot 0002-message_box.png\n"), std::string::npos) << printed;
  EXPECT_EQ(status_, 1);  // the script error box ended the game

  const Picture wait = readPng(root_ / "shots" / "0001-click_wait.png");
  const Picture box = readPng(root_ / "shots" / "0002-message_box.png");
  ASSERT_TRUE(wait && box);
  EXPECT_EQ(wait->w, 640);
  EXPECT_EQ(wait->h, 480);
  // White text on the black picture: the character at the text origin, then
  // the mark's first frame in the next cell (the cursor after one 22-pixel
  // character and a pixel of spacing).
  EXPECT_GT(brightest(*wait, 25, 25, 22, 22), 200);
  EXPECT_GT(brightest(*wait, 48, 25, 22, 22), 150);
  EXPECT_EQ(brightest(*wait, 100, 25, 22, 22), 0);
  // The box is centred: its body tints the middle of the black screen.
  EXPECT_EQ(brightest(*wait, 310, 230, 20, 20), 0);
  EXPECT_GT(brightest(*box, 310, 230, 20, 20), 0);
}

TEST_F(ShotsTest, PicturesTheSystemDecoderReadsAppearInTheShots) {
  Picture orange(SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(orange.get(), nullptr, SDL_MapRGB(orange->format, 255, 128, 0));
  ASSERT_EQ(IMG_SavePNG(orange.get(), (root_ / "game" / "bg.png").c_str()), 0);
  ScriptBuilder builder;
  builder.stringOp(Opcode::LoadImage, "bg.png");
  builder.op(Opcode::ShowImage);
  builder.stringOp(Opcode::Message, Cp932Text("夕焼け").str());
  builder.op(Opcode::ClickWait);
  play(builder);

  const Picture shot = readPng(root_ / "shots" / "0001-click_wait.png");
  ASSERT_TRUE(shot);
  const auto* corner = static_cast<const std::uint8_t*>(shot->pixels);  // outside the panel
  EXPECT_EQ(corner[0], 255);
  EXPECT_EQ(corner[1], 128);
  EXPECT_EQ(corner[2], 0);
}

TEST_F(ShotsTest, TheTitleMenuIsShotWithItsButtonsBeforeItIsAnswered) {
  ScriptBuilder builder;
  builder.op(Opcode::Title);
  const std::string printed = play(builder);
  EXPECT_EQ(status_, 0);
  EXPECT_NE(printed.find("a.txt 0 title\nshot 0001-title_menu.png\na.txt 1 end\n"), std::string::npos) << printed;
  const Picture shot = readPng(root_ / "shots" / "0001-title_menu.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(brightest(*shot, 0, 330, 640, 58), 0xA0) << "both buttons in grey";
}

TEST_F(ShotsTest, EveryClickWaitGetsItsOwnShotInOrder) {
  ScriptBuilder builder;
  for (const char* text : {"一", "二", "三"}) {
    builder.stringOp(Opcode::Message, Cp932Text(text).str());
    builder.op(Opcode::ClickWait);
    builder.op(Opcode::NewPage);
  }
  const std::string printed = play(builder);
  EXPECT_EQ(status_, 0);
  for (const char* name : {"0001-click_wait.png", "0002-click_wait.png", "0003-click_wait.png"})
    EXPECT_TRUE(std::filesystem::exists(root_ / "shots" / name)) << name;
  EXPECT_FALSE(std::filesystem::exists(root_ / "shots" / "0004-click_wait.png"));
}

}  // namespace
}  // namespace vex
