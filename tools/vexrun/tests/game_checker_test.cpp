// vexrun --check on small games compiled from their sources: what it finds,
// and how it tells where.

#include "authoring/check/game_checker.h"

#include "common/binary_io.h"
#include "common/sjis.h"
#include "boxes/console_box_reporter.h"
#include "tools/sclm/command_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace vex {
namespace {

namespace fs = std::filesystem;

// A black 24-bit BMP, of the screen's size unless told.
std::vector<std::uint8_t> blackBmp(std::uint32_t width = 640, std::uint32_t height = 480) {
  // Each BMP row is padded to a multiple of four bytes: 640 pixels of 24 bits make 1920 bytes,
  // while 5 pixels, 15 bytes, would take 16.
  const std::uint32_t stride = (width * 24 + 31) / 32 * 4;
  // The pixels stay zero, which is black. At the default size the file has 54 + 1920 × 480 =
  // 921654 bytes.
  std::vector<std::uint8_t> file(54 + std::size_t(stride) * height, 0);
  file[0] = 'B';
  file[1] = 'M';
  putU32(file, 2, std::uint32_t(file.size()));
  // Pixels start at byte 54, after the 14-byte file header and the 40-byte information header
  // whose size comes next.
  putU32(file, 10, 54);
  putU32(file, 14, 40);
  putU32(file, 18, width);
  putU32(file, 22, height);
  file[26] = 1;
  file[28] = 24;
  return file;
}

// An image archive holding one member.
std::vector<std::uint8_t> archiveWith(std::string_view name, const std::vector<std::uint8_t>& member) {
  // The name starts at byte 19 and ends the directory, so the member's bytes follow at once: for
  // "BG.BMP", six characters long, they start at byte 25. The same number is written as the
  // directory's end and as the member's offset, and both must change if the layout does.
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

// Gives each test its own empty game folder, which is removed with its contents afterwards. Tests
// write sources and assets into it, compile them where a compiled script is needed, and compare
// the checker's whole list of problems, so an extra problem or another order fails a test as much
// as a missing one.
class GameCheckerTest : public ::testing::Test {
 protected:
  GameCheckerTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-check-XXXXXX").string();
    // mkdtemp fills in pattern in place and returns it, so folder_ gets the path that was really
    // made.
    folder_ = mkdtemp(pattern.data());
  }
  ~GameCheckerTest() override { fs::remove_all(folder_); }

  void write(const std::string& name, std::string_view bytes) const {
    // Binary mode keeps the bytes as given, which the sources in mixed encodings and the line ends
    // depend on. A file of the same name is replaced.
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
    // A failed ASSERT leaves only this function, not the test that called it. The compiler's error
    // text is added to the failure, since the checks after it will then mislead.
    ASSERT_EQ(status, 0) << err.str();
  }

  // Makes a new checker for each call, so a test can change the files between two checks and
  // nothing is carried over from the first.
  std::vector<std::string> check() const { return GameChecker(folder_).check(); }

  // start.txt and pages.txt below, with some of the files start.txt names.
  void writeSourcesAndAssets() const;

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
  // Each line ends with n: and so fills one row. The nineteenth message then overflows, and its p:
  // opens a new page, so the twentieth line must not be reported.
  for (int line = 1; line <= 18; ++line) source += "'一行の文章です。'n:\n";
  source += "'もう一行。'p:\n'新しいページ。'p:\n";
  return source;
}

// The names differ in case from those in start.txt on purpose: BG.BMP in the archive for bg.bmp,
// room.bmp for Room.BMP, theme.mid for THEME.mid and CD/Track02.OGG for track 2. None of these may
// be reported. Left out are gone.bmp, bell.wav, a file for track 3 and scene9.txt, while
// broken.bmp is there but holds no picture.
void GameCheckerTest::writeSourcesAndAssets() const {
  write("start.txt", kStart);
  write("pages.txt", pages());
  write("pictures.lif", archiveWith("BG.BMP", blackBmp()));
  write("room.bmp", blackBmp());
  write("broken.bmp", std::string_view("not a picture"));
  write("theme.mid", std::string_view("MThd"));
  fs::create_directory(folder_ / "CD");
  write("CD/Track02.OGG", std::string_view("OggS"));
}

TEST_F(GameCheckerTest, TellsEachProblemByItsSourceLine) {
  writeSourcesAndAssets();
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

// The strings in a compiled script are masked, and the mask can differ from this build's. The
// checker must still match such a script to its sources, or it would fall back to offsets.
TEST_F(GameCheckerTest, AGameMaskedByAnotherBuildIsStillToldByItsSourceLines) {
  write("start.txt", kStart);
  write("pages.txt", pages());
  compile({"-o", "game", "start.txt", "pages.txt"});
  const std::vector<std::string> thisBuilds = check();
  ASSERT_EQ(thisBuilds.front().substr(0, 12), "start.txt:2:") << "told by line";

  std::vector<std::uint8_t> file = *readWholeFile(folder_ / "game.asm", 1 << 20);
  // Each directory entry gives the offset and size of one script within the file; its strings are
  // masked anew in place, and everything outside the entries stays as it was.
  for (const DirectoryEntry& entry : CompiledScriptHeader::parse(file)->entries())
    remaskStrings(std::span(file).subspan(entry.offset, entry.size), TextMask(), TextMask(0x3C));
  write("game.asm", file);
  EXPECT_EQ(check(), thisBuilds);
}

// With the source gone, only positions in the compiled script are left: the message and its p:
// take bytes 0 to 5, the label comes at 6 and the picture at 8. The label is told without its
// name, which only the source could give.
TEST_F(GameCheckerTest, WithoutItsSourceAProblemIsToldByOffset) {
  write("start.txt", "'a'p:\nlabel_set lonely:\nload_image gone.bmp:\n");
  compile({"start.txt"});
  fs::remove(folder_ / "start.txt");

  EXPECT_EQ(check(), (std::vector<std::string>{
                         "start.txt offset 6: label is never jumped to",
                         "start.txt offset 8: picture \"gone.bmp\" not found (in the game folder or its .lif "
                         "archives)",
                     }));

}

// Decides when a source beside the compiled script may still be used. Lines are told only if it
// compiles to the same script. If it does not and is newer, a note says so, and label names are
// taken from it only while the number of labels agrees.
TEST_F(GameCheckerTest, ASourceSavedSinceTheScriptWasCompiledIsToldAndNamesItsLabels) {
  write("start.txt", "'a'p:\nlabel_set lonely:\nload_image gone.bmp:\n");
  compile({"start.txt"});
  // The save times in the cases are set relative to this one, so the test does not depend on how
  // fast it runs or how finely the file system keeps time.
  const auto compiled = fs::last_write_time(folder_ / "script.asm");
  const std::string stale =
      "start.txt was saved after script.asm was compiled and no longer compiles to it: its lines cannot be told; "
      "compile the sources again, or check them with vexrun --check --sources";
  const std::string missing = "start.txt offset 8: picture \"gone.bmp\" not found (in the game folder or its .lif "
                              "archives)";
  // The compiled script stays the same in all cases, with one label at offset 6 and a missing
  // picture at offset 8; just the source and its time change. The second case has two labels
  // against the script's one, so neither name can be trusted to belong to it. The third differs as
  // well but is older, so it gets neither the note nor the name.
  const struct {
    std::string what;
    std::string source;
    fs::file_time_type saved;
    std::vector<std::string> problems;
  } cases[] = {
      {"a line added", "n:\n'a'p:\nlabel_set lonely:\nload_image gone.bmp:\n", compiled + std::chrono::seconds(1),
       {stale, "start.txt offset 6: label \"lonely\" is never jumped to", missing}},
      {"a label added: none is named", "'a'p:\nlabel_set lonely:\nlabel_set more:\n", compiled + std::chrono::seconds(1),
       {stale, "start.txt offset 6: label is never jumped to", missing}},
      {"older than the compiled script", "n:\n'a'p:\nlabel_set lonely:\n", compiled - std::chrono::seconds(1),
       {"start.txt offset 6: label is never jumped to", missing}},
      {"saved again unchanged", "'a'p:\nlabel_set lonely:\nload_image gone.bmp:\n", compiled + std::chrono::seconds(1),
       {"start.txt:2: label \"lonely\" is never jumped to",
        "start.txt:3: picture \"gone.bmp\" not found (in the game folder or its .lif archives)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("start.txt", c.source);
    // Must follow write(), which sets the time to now.
    fs::last_write_time(folder_ / "start.txt", c.saved);
    EXPECT_EQ(check(), c.problems);
  }
}

// The slips of an author new to scripts, each named with what was meant.
TEST_F(GameCheckerTest, NamesTheNewcomersSlipsWithWhatWasMeant) {
  // The bytes are a BMP in spite of the name. The picture loads under its right name without a
  // problem, so only the two misspelled lines are told.
  write("lighthouse.png", blackBmp());
  write("bell.wav", std::string_view("RIFF"));
  write("theme.mid", std::string_view("MThd"));
  write("wide.bmp", blackBmp(800, 600));
  write("small.bmp", blackBmp(320, 240));
  const std::string notFound = " not found (in the game folder or its .lif archives)";
  // The cases share one folder, and the files of earlier cases stay in it. A new asset with a name
  // close to "sunset.png" would turn the "nothing near" case into a suggestion. In the last two
  // cases umi.txt is linked first and loads nothing. With extra.txt present, starting at start.txt
  // would still miss a script, so no order is advised; without it, start.txt reaches everything
  // and is named as the one to link first.
  const struct {
    std::string what;
    std::vector<std::pair<std::string, std::string>> files;  // in link order
    std::vector<std::string> problems;
  } cases[] = {
      {"a picture's name mistyped",
       {{"s.txt", "load_image lighthous.png:\nload_image LightHous.PNG:\nload_image lighthouse.png:\n"}},
       {"s.txt:1: picture \"lighthous.png\"" + notFound + "; did you mean \"lighthouse.png\"?",
        "s.txt:2: picture \"LightHous.PNG\"" + notFound + "; did you mean \"lighthouse.png\"?"}},
      {"nothing near", {{"s.txt", "load_image sunset.png:\n"}}, {"s.txt:1: picture \"sunset.png\"" + notFound}},
      {"sounds mistyped",
       {{"s.txt", "wave_play bel.wav:\nmidi_play them.mid:\n"}},
       {"s.txt:1: wave \"bel.wav\" not found; did you mean \"bell.wav\"?",
        "s.txt:2: MIDI file \"them.mid\" not found; did you mean \"theme.mid\"?"}},
      {"pictures not of the screen's size",
       {{"s.txt", "load_image wide.bmp:\nload_image small.bmp:\n"}},
       {"s.txt:1: picture \"wide.bmp\" is 800 × 600, not 640 × 480: the player does not scale it and shows only "
        "its top left 640 × 480",
        "s.txt:2: picture \"small.bmp\" is 320 × 240, not 640 × 480: the player does not scale it, and it covers "
        "only the top left 320 × 240 of the screen"}},
      {"a label marked as meant to be unreachable",
       {{"s.txt", "label_set spare: ; unreachable: kept for the sequel\nlabel_set lonely: ; lonely\n"}},
       {"s.txt:2: label \"lonely\" is never jumped to"}},
      {"a script's name mistyped",
       {{"start.txt", "load_script scene2.txt:\nload_script scen2.txt:\n"}, {"scene2.txt", "'a'p:\n"}},
       {"start.txt:2: script \"scen2.txt\" is not in the compiled script; did you mean \"scene2.txt\"?"}},
      {"linked in the wrong order",
       {{"umi.txt", "'海'p:\n"}, {"start.txt", "load_script umi.txt:\n"}, {"extra.txt", "'b'p:\n"}},
       {"start.txt: the game starts at umi.txt, the first script linked, and no load_script leads from there to this "
        "script",
        "extra.txt: the game starts at umi.txt, the first script linked, and no load_script leads from there to this "
        "script"}},
      {"linked in the wrong order, one reaching all",
       {{"umi.txt", "'海'p:\n"}, {"start.txt", "load_script umi.txt:\n"}},
       {"start.txt: the game starts at umi.txt, the first script linked, and no load_script leads from there to this "
        "script; link start.txt first"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<fs::path> files;
    for (const auto& [name, source] : c.files) {
      write(name, source);
      files.push_back(name);
    }
    // The sources are passed by bare name, so they must be found from the current folder, and the
    // problems then begin with the bare name too. The old folder is restored after each case
    // because the setting belongs to the whole process, and the fixture removes folder_ later.
    // EXPECT lets the code go on to that step even when a case fails.
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    EXPECT_EQ(GameChecker(folder_).checkSources(files, sclm::SourceEncoding::Auto), c.problems);
    fs::current_path(before);
  }
}

TEST_F(GameCheckerTest, FollowsThePageThroughJumpsAndChoices) {
  // Sixteen lines, then two branches: one adds three lines and jumps past
  // the other, which ends its page first; they meet at "join".
  std::string source;
  // These sixteen rows would make the page overflow soon after the choice if the choice did not
  // start a new one.
  for (int line = 1; line <= 16; ++line) source += "'文'n:\n";
  // Through "long" three rows are used at "join", through "short" none, as its p: has just cleared
  // the page. The fuller one counts: '四' is then row 4, '五' to '十七' are rows 5 to 17, '十八' is row
  // 18 and '十九' row 19, one too many. Counted through "short", '十九' would be row 16 and nothing
  // would be told.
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

TEST_F(GameCheckerTest, SourcesTellEveryCompileErrorOfEveryFileByTheLineAnEditorShows) {
  // The author's own word for a timed wait counts for "did you mean".
  write("sclm2cmd.dat", std::string_view("end\r\np\r\nn\r\nw\r\nr\r\nload_image\r\nshow_image\r\nclear_image\r\n"
                                         "warte\r\n"));
  // 1,405 characters, 1,406 bytes in Shift-JIS: three pieces for the compiler.
  const std::string longMessage = "'" + std::string(1400, 'a') + "あ'p:\n";
  write("a.txt",
        "wnd_title 試し:\n"
        "shwo_image:\n"
        "label_jump ending:\n" +
            longMessage + longMessage +
            "'Let's go'p:\n"
            "wartr 10:\n"
            "end\n"
            "label_set endng:\n");
  write("b.txt", "'雨'p:\n; 晴れ\n" + *utf8ToCp932("'雪'p:\n") + "'霧'p:\n");
  // Has no error, which shows that a good file among bad ones adds no problem and that no object
  // file is left for it either.
  write("c.txt", std::string_view("'fine'p:\n"));

  // The sources are passed with their folder, so every problem begins with the full path.
  EXPECT_EQ(
      GameChecker(folder_).checkSources({folder_ / "a.txt", folder_ / "b.txt", folder_ / "c.txt"},
                                        sclm::SourceEncoding::Auto),
      (std::vector<std::string>{
          (folder_ / "a.txt:2: error: unknown command \"shwo_image\"; did you mean \"show_image\"?").string(),
          (folder_ / "a.txt:3: error: label \"ending\" is not defined in this file; did you mean \"endng\"?").string(),
          (folder_ / "a.txt:4: error: the line is 1406 bytes long: the compiler reads 1023 bytes of a line at "
                     "a time and takes the rest as a line of its own; break the line up")
              .string(),
          (folder_ / "a.txt:5: error: the line is 1406 bytes long: the compiler reads 1023 bytes of a line at "
                     "a time and takes the rest as a line of its own; break the line up")
              .string(),
          (folder_ / "a.txt:6: error: the quote character ' ends the message \"Let\", and the rest of the line, "
                     "\"s go'p:\", is read as commands: a message cannot hold its quote character (write ’ for "
                     "an apostrophe)")
              .string(),
          (folder_ / "a.txt:7: error: unknown command \"wartr\"; did you mean \"warte\"?").string(),
          (folder_ / "a.txt:8: error: \"end\" needs a colon after it").string(),
          (folder_ / "b.txt:3: error: this line is not UTF-8, but line 1 is: the file mixes encodings (a "
                     "Shift-JIS line among UTF-8 ones?); save the whole file in one encoding")
              .string(),
      }));
  EXPECT_FALSE(fs::exists(folder_ / "a.obj") || fs::exists(folder_ / "c.obj") || fs::exists(folder_ / "script.asm"))
      << "nothing is written";
}

// Checking the sources directly must find exactly what checking the compiled script finds, in the
// same order.
TEST_F(GameCheckerTest, SourcesThatCompileAreCheckedAsTheCompiledScript) {
  writeSourcesAndAssets();
  compile({"-o", "game", "start.txt", "pages.txt"});
  std::vector<std::string> expected;
  // check() names the files without a folder, while checkSources() uses the paths it was given, so
  // the folder is put in front before comparing.
  for (const std::string& problem : check()) expected.push_back((folder_ / problem).string());
  // Without the compiled script, the second check can rest on the sources alone.
  fs::remove(folder_ / "game.asm");

  EXPECT_EQ(
      GameChecker(folder_).checkSources({folder_ / "start.txt", folder_ / "pages.txt"}, sclm::SourceEncoding::Auto),
      expected);

  // The compiler reads a line longer than 1023 bytes in pieces; a piece
  // that compiles is still told by the line it is part of.
  write("long.txt", "'a'p:" + std::string(1018, ' ') + "load_image gone.bmp:\nload_image lost.bmp:\n");
  EXPECT_EQ(
      GameChecker(folder_).checkSources({folder_ / "long.txt"}, sclm::SourceEncoding::Auto),
      (std::vector<std::string>{
          (folder_ / "long.txt:1: picture \"gone.bmp\" not found (in the game folder or its .lif archives)").string(),
          (folder_ / "long.txt:2: picture \"lost.bmp\" not found (in the game folder or its .lif archives)").string(),
      }));
}

TEST_F(GameCheckerTest, ChoiceRowsThatDoNotFitOnTheScreenAreToldByTheirItem) {
  std::string lines;
  for (int line = 1; line <= 17; ++line) lines += "'一行の文章です。'n:\n";
  // All three items lead to the label after the menu, so no unused label adds a problem of its
  // own.
  const std::string choice = "menu_item a,はい:\nmenu_item a,いいえ:\nmenu_item a,あとで:\nmenu_open:\nlabel_set a:\n";
  const struct {
    std::string what;
    std::string source;
    std::vector<std::string> problems;
  } cases[] = {
      {"under seventeen lines",
       lines + choice,
       {(folder_ / "s.txt:19: choice item 2 \"いいえ\" does not fit on the screen: its row runs below the bottom edge, "
                   "yet the arrow keys still choose it; start a new page (p:) before the choice, or give it fewer "
                   "items")
            .string(),
        (folder_ / "s.txt:20: choice item 3 \"あとで\" does not fit on the screen: its row runs below the bottom edge, "
                   "yet the arrow keys still choose it; start a new page (p:) before the choice, or give it fewer "
                   "items")
            .string()}},
      {"on a new page", lines + "p:\n" + choice, {}},
  };
  // The second case differs only in the p: before the choice, which gives the items a fresh page
  // and must leave no problem.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("s.txt", c.source);
    EXPECT_EQ(GameChecker(folder_).checkSources({folder_ / "s.txt"}, sclm::SourceEncoding::Auto), c.problems);
  }
}

TEST_F(GameCheckerTest, ASourceBesideTheGameThatMixesEncodingsIsAProblem) {
  write("start.txt", "'雨'p:\n'" + *utf8ToCp932("雪") + "'p:\n");
  // The encoding is named outright so that the compiler accepts the mixed file; the test needs a
  // compiled script to check.
  compile({"--encoding", "sjis", "start.txt"});
  EXPECT_EQ(check(), std::vector<std::string>{"start.txt:2: this line is not UTF-8, but line 1 is: the file mixes "
                                              "encodings (a Shift-JIS line among UTF-8 ones?); save the whole file "
                                              "in one encoding"});
}

TEST_F(GameCheckerTest, AFolderWithoutACompiledScriptIsOneProblem) {
  // A missing script gives one problem and ends the matter, rather than a list of all that follows
  // from it.
  EXPECT_EQ(check(), std::vector<std::string>{"no compiled script (*.asm) in " + folder_.string()});
  // Now a file with the right extension is found, but its contents are not those of a compiled
  // script, so the problem names the file instead of the folder.
  write("game.asm", std::string_view("NOTRAZODIZE"));
  EXPECT_EQ(check(), std::vector<std::string>{(folder_ / "game.asm").string() +
                                              " is not a compiled script: the player refuses to start"});
}

}  // namespace
}  // namespace vex
