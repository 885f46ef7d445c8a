// vexrun --check on small games compiled from their sources: what it finds,
// and how it tells where.

#include "tools/vexrun/game_checker.h"

#include "common/binary_io.h"
#include "tools/boxes/console_box_reporter.h"
#include "tools/sclm/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vex {
namespace {

namespace fs = std::filesystem;

// A 2 x 2 24-bit BMP.
std::vector<std::uint8_t> tinyBmp() {
  std::vector<std::uint8_t> file(54 + 16, 0);
  file[0] = 'B';
  file[1] = 'M';
  putU32(file, 2, std::uint32_t(file.size()));
  putU32(file, 10, 54);
  putU32(file, 14, 40);
  putU32(file, 18, 2);
  putU32(file, 22, 2);
  file[26] = 1;
  file[28] = 24;
  return file;
}

// An image archive holding one member.
std::vector<std::uint8_t> archiveWith(std::string_view name, const std::vector<std::uint8_t>& member) {
  const std::size_t directoryEnd = 8 + 11 + name.size();
  std::vector<std::uint8_t> file(directoryEnd, 0);
  std::copy_n("ACBM", 4, file.begin());
  putU32(file, 4, std::uint32_t(directoryEnd));
  file[10] = std::uint8_t(name.size());
  putU32(file, 11, std::uint32_t(directoryEnd));
  putU32(file, 15, std::uint32_t(member.size()));
  std::copy(name.begin(), name.end(), file.begin() + 19);
  file.insert(file.end(), member.begin(), member.end());
  return file;
}

class GameCheckerTest : public ::testing::Test {
 protected:
  GameCheckerTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-check-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~GameCheckerTest() override { fs::remove_all(folder_); }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  // Compiles the sources with sclm2's command line, in the order given.
  void compile(std::vector<std::string_view> arguments) const {
    std::ostringstream out;
    std::ostringstream err;
    ConsoleBoxReporter boxes(out, err);
    const int status =
        sclm::runCommandLine(sclm::ToolVariant::Sclm2, sclm::CommandLine::parse(arguments), GamePath(folder_), boxes);
    ASSERT_EQ(status, 0) << err.str();
  }

  std::vector<std::string> check() const { return GameChecker(folder_).check(); }

  fs::path folder_;
};

// UTF-8 with LF line ends, as an author's editor saves it.
constexpr std::string_view kStart =
    "; 始まり\n"
    "load_image bg.bmp:\n"
    "show_image:\n"
    "load_image Room.BMP:\n"
    "load_image gone.bmp:\n"
    "load_image broken.bmp:\n"
    "wave_play bell.wav:\n"
    "midi_play THEME.mid: cd_play 2:\n"
    "cd_play 3:\n"
    "wait 301:\n"
    "label_set lonely:\n"
    "label_jump later:\n"
    "label_set later:\n"
    "menu_item later,一: menu_item later,二: menu_item later,三: menu_item later,四:\n"
    "menu_item later,五: menu_item later,六: menu_item later,七: menu_item later,八:\n"
    "menu_item later,九: menu_item later,十: menu_item later,十一: menu_item later,十二:\n"
    "menu_item later,十三:\n"
    "menu_open:\n"
    "load_script pages.txt:\n"
    "load_script scene9.txt:\n";

// Eighteen lines fill the message window; the nineteenth runs past it.
std::string pages() {
  std::string source;
  for (int line = 1; line <= 18; ++line) source += "'一行の文章です。'n:\n";
  source += "'もう一行。'p:\n'新しいページ。'p:\n";
  return source;
}

TEST_F(GameCheckerTest, TellsEachProblemByItsSourceLine) {
  write("start.txt", kStart);
  write("pages.txt", pages());
  write("pictures.lif", archiveWith("BG.BMP", tinyBmp()));
  write("room.bmp", tinyBmp());
  write("broken.bmp", std::string_view("not a picture"));
  write("theme.mid", std::string_view("MThd"));
  fs::create_directory(folder_ / "CD");
  write("CD/Track02.OGG", std::string_view("OggS"));
  compile({"-o", "game", "start.txt", "pages.txt"});

  EXPECT_EQ(check(), (std::vector<std::string>{
                         "start.txt:5: picture \"gone.bmp\" not found (in the game folder or its .lif archives)",
                         "start.txt:6: picture \"broken.bmp\" cannot be read; the player shows a black screen",
                         "start.txt:7: wave \"bell.wav\" not found",
                         "start.txt:9: CD track 3 has no file (track03.ogg, .flac, .wav or .mp3, in the game "
                         "folder or its cd folder)",
                         "start.txt:10: wait 301 is longer than 300 tenths of a second: the player does not wait "
                         "at all",
                         "start.txt:11: label \"lonely\" is never jumped to",
                         "start.txt:17: a choice shows at most 12 items: this one and those after it are left out",
                         "start.txt:20: script \"scene9.txt\" is not in the compiled script",
                         "pages.txt:19: the text runs past the bottom of the message window: start a new page "
                         "(p:) before it",
                     }));
}

TEST_F(GameCheckerTest, AGameMaskedByAnotherBuildIsStillToldByItsSourceLines) {
  write("start.txt", kStart);
  write("pages.txt", pages());
  compile({"-o", "game", "start.txt", "pages.txt"});
  const std::vector<std::string> thisBuilds = check();
  ASSERT_EQ(thisBuilds.front().substr(0, 12), "start.txt:2:") << "told by line";

  std::vector<std::uint8_t> file = *readWholeFile(folder_ / "game.asm", 1 << 20);
  for (const DirectoryEntry& entry : CompiledScriptHeader::parse(file)->entries())
    remaskStrings(std::span(file).subspan(entry.offset, entry.size), TextMask(), TextMask(0x3C));
  write("game.asm", file);
  EXPECT_EQ(check(), thisBuilds);
}

TEST_F(GameCheckerTest, WithoutItsSourceAProblemIsToldByOffset) {
  write("start.txt", "'a'p:\nlabel_set lonely:\nload_image gone.bmp:\n");
  compile({"start.txt"});
  fs::remove(folder_ / "start.txt");

  EXPECT_EQ(check(), (std::vector<std::string>{
                         "start.txt offset 6: label is never jumped to",
                         "start.txt offset 8: picture \"gone.bmp\" not found (in the game folder or its .lif "
                         "archives)",
                     }));

  // A source changed since it was compiled no longer tells the lines.
  write("start.txt", "n:\n'a'p:\nlabel_set lonely:\nload_image gone.bmp:\n");
  EXPECT_EQ(check().front(), "start.txt offset 6: label is never jumped to");
}

TEST_F(GameCheckerTest, FollowsThePageThroughJumpsAndChoices) {
  // Sixteen lines, then two branches: one adds three lines and jumps past
  // the other, which ends its page first; they meet at "join".
  std::string source;
  for (int line = 1; line <= 16; ++line) source += "'文'n:\n";
  source +=
      "menu_item long,長い: menu_item short,短い: menu_open:\n"  // line 17: a choice starts a new page
      "label_set long:\n"
      "'一'n: '二'n: '三'n: label_jump join:\n"  // line 19
      "label_set short:\n"
      "'短'p:\n"
      "label_set join:\n"
      "'四'n:\n"  // the 4th line of the page after the choice through "long"
      "'五'n:'六'n:'七'n:'八'n:'九'n:'十'n:'十一'n:'十二'n:'十三'n:'十四'n:'十五'n:'十六'n:'十七'n:\n"
      "'十八'n:\n"   // line 25: the 18th line of the page through "long"
      "'十九'p:\n";  // line 26: the 19th
  write("start.txt", source);
  compile({"start.txt"});

  EXPECT_EQ(check(), (std::vector<std::string>{
                         "start.txt:26: the text runs past the bottom of the message window: start a new page "
                         "(p:) before it",
                     }));
}

TEST_F(GameCheckerTest, AFolderWithoutACompiledScriptIsOneProblem) {
  EXPECT_EQ(check(), std::vector<std::string>{"no compiled script (*.asm) in " + folder_.string()});
  write("game.asm", std::string_view("NOTRAZODIZE"));
  EXPECT_EQ(check(), std::vector<std::string>{(folder_ / "game.asm").string() +
                                              " is not a compiled script: the player refuses to start"});
}

}  // namespace
}  // namespace vex
