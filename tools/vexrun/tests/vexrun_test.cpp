// Runs the vexrun program on hand-made game folders and checks what it
// prints and how it exits.

#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"
#include "common/system_time.h"
#include "player/persist/settings_file.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/convert/script_translator.h"

#include "compiler/convert/game_recompiler.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace vex {
namespace {

// What one run of vexrun left behind: its standard output, its standard error and its exit status.
// A status of -1 means there was no normal exit, so it cannot be taken for one of the statuses the
// tests expect (0, 1, 2 and 64).
struct RunResult {
  std::string output;
  std::string errors;
  int status = -1;
};

// Single quotes keep the shell from splitting or expanding the path, so it must hold no single
// quote itself.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Binary mode keeps the bytes as they lie on disk, which the comparisons of pictures and state
// files rely on. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Googletest makes a new fixture object for each test, so every test starts with an empty game
// folder of its own and none sees another's files.
class VexrunTest : public ::testing::Test {
 protected:
  VexrunTest() {
    // mkdtemp writes the chosen name over the X's, so it needs a writable string; the pointer it
    // returns is into that same string, and the path copies it.
    std::string pattern = (std::filesystem::temp_directory_path() / "vexrun-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    // The two names are made from the unique folder name, so they are unique too: vexrun-Ab12Cd
    // gives vexrun-Ab12Cd-tmp. They lie beside the folder, not in it, or gameFiles() would count
    // them as changes to the game.
    temporaries_ = folder_.string() + "-tmp";
    errors_ = folder_.string() + "-stderr.txt";
    std::filesystem::create_directory(temporaries_);
  }
  ~VexrunTest() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::remove_all(temporaries_);
    std::filesystem::remove(errors_);
  }

  // Links the scripts, in the order given, into game.asm. A second call in the same test replaces
  // the earlier game, as the stream truncates the file. The stream is a temporary, so the file is
  // closed and complete when the statement ends, before a run can read it.
  void writeGame(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& scripts) {
    CompiledScriptWriter writer;
    for (const auto& [name, bytes] : scripts) writer.add(name, bytes);
    const std::vector<std::uint8_t> image = writer.link();
    std::ofstream(folder_ / "game.asm", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
  }

  // Runs vexrun on the game folder.
  RunResult run() { return runWith(quoted(folder_)); }

  // Runs vexrun with these arguments (shell words), after the shell commands
  // of `setup`.
  RunResult runWith(const std::string& arguments, const std::string& setup = "") {
    // The TMPDIR assignment holds for this one command and sends its temporary files where a test
    // can look for leftovers. `setup` stands directly before it, so it can be a whole command
    // ("ulimit -f 0; ") or a prefix. A prefix such as timeout has to end in env, since timeout
    // would take the word TMPDIR=... for the name of a program.
    const std::string command =
        setup + "TMPDIR=" + quoted(temporaries_) + " " + VEXRUN_PATH + " " + arguments + " 2>" + quoted(errors_);
    RunResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    // Reads to the end of the output before pclose: a run that prints more than the pipe holds
    // would otherwise block or be cut off. fread gives 0 at the end, which ends the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
    const int raw = pclose(pipe);
    // The raw value is a wait status, not an exit code: exit code 2 arrives as another number
    // until WEXITSTATUS takes it out.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Read after pclose, when the program has ended and its error text is complete.
    result.errors = readFile(errors_);
    return result;
  }

  // Every file and folder below the game folder, with the files' bytes.
  std::map<std::string, std::string> gameFiles() const {
    // The map is sorted by relative path, so two snapshots compare equal whatever order the
    // directory is walked in. Folders are entered too, so a newly made empty folder shows as a
    // difference.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
      files[std::filesystem::relative(entry.path(), folder_).string()] =
          entry.is_regular_file() ? readFile(entry.path()) : "a folder";
    return files;
  }

  // The settings file the player reads at start.
  void writeSettings(const Settings& settings) {
    // Does nothing when the folder is already there, so a test can call this again to replace the
    // settings.
    std::filesystem::create_directory(folder_ / "Savedata");
    const auto file = encodeSettingsFile(settings);
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_TRUE(file);
    std::ofstream(folder_ / "Savedata" / "system.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(file->data()), std::streamsize(file->size()));
  }

  // The game folder given to vexrun. Tests also put their input files and shot folders in it.
  std::filesystem::path folder_;
  // Beside the game folder: the runs' temporary folder and standard error.
  std::filesystem::path temporaries_;
  // Rewritten by each run, as the shell truncates it; runWith() copies it into the result before
  // the next run starts.
  std::filesystem::path errors_;
};

TEST_F(VexrunTest, PrintsEveryInstructionWithItsOperandsAndExitsZeroAtEnd) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::WndTitle, Cp932Text("体験版 \"一\"").str());  // 3 + 11 bytes
  builder.numberOp(Opcode::CdPlay, 2);
  builder.labelSet();
  builder.op(Opcode::WaveStop);
  writeGame({{Cp932Text("序章.txt").str(), *builder.build(TrailingEnd::Append)}});

  const RunResult result = run();

  // The offsets are running sums of the instruction sizes: the title takes 14 bytes, cd_play 3 (to
  // 17), label_set 2 (to 19) and wave_stop 1 (to 20), where the appended end stands. The script
  // holds its text and its name in CP932, and both must come out in this source's encoding, with
  // quotation marks in the text escaped by a backslash.
  EXPECT_EQ(result.output,
            "序章.txt 0 wnd_title \"体験版 \\\"一\\\"\"\n"
            "序章.txt 14 cd_play 2\n"
            "序章.txt 17 label_set\n"
            "序章.txt 19 wave_stop\n"
            "序章.txt 20 end\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(VexrunTest, AnswersTextClickAndTimedWaitsAtOnce) {
  ScriptBuilder builder;
  builder.stringOp(Opcode::Message, Cp932Text("はじめまして。").str());  // 3 + 14 bytes
  builder.op(Opcode::ClickWait);
  builder.numberOp(Opcode::Wait, 300);  // thirty seconds of virtual time
  builder.op(Opcode::ShowImage);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});

  // No input file is given, so the run itself has to get past the click wait. Reaching show_image
  // at 21 shows that it passed the timed wait as well.
  const RunResult result = run();

  EXPECT_EQ(result.output,
            "a.txt 0 message \"はじめまして。\"\n"
            "a.txt 17 click_wait\n"
            "a.txt 18 wait 300\n"
            "a.txt 21 show_image\n"
            "a.txt 22 end\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(VexrunTest, StartsFromTheTitleMenu) {
  ScriptBuilder builder;
  builder.op(Opcode::Title);
  builder.op(Opcode::ClickWait);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});

  // The click wait after the title is reached without any input, so the run makes the start choice
  // in the menu by itself.
  const RunResult result = run();

  EXPECT_EQ(result.output,
            "a.txt 0 title\n"
            "a.txt 1 click_wait\n"
            "a.txt 2 end\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(VexrunTest, ReportsBoxesAndExitsOneAfterAFatalBox) {
  struct Case {
    std::string what;
    std::vector<std::uint8_t> script;  // empty: no compiled file at all
    std::string output;
  };
  // The first script is a valid one-byte instruction followed by 99, which is no opcode: the trace
  // must show the good instruction, then the bad byte with its offset 1, then the box. The second
  // case has nothing to trace, so the box is its whole output.
  const std::vector<Case> cases{
      {"invalid opcode",
       {std::uint8_t(Opcode::MidiStop), 99},
       "a.txt 0 midi_stop\na.txt 1 invalid(99)\nbox \"スクリプトエラー\" \"スクリプトエラーです。\\n終了します。\"\n"},
      {"no compiled script",
       {},
       "box \"強制終了\" \"スクリプトファイルが不正か、スクリプトファイルが存在しません。\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second case needs a folder without game.asm, so the file of the case before must go.
    // Removing a file that is not there is no error.
    std::filesystem::remove(folder_ / "game.asm");
    if (!c.script.empty()) writeGame({{"a.txt", c.script}});
    const RunResult result = run();
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.status, 1);
  }
}

TEST_F(VexrunTest, AScriptThatJumpsToItsEndStopsAsStalled) {
  ScriptBuilder builder;
  // The jump is the whole script and 5 bytes long, so its target 5 is the offset just past it.
  // With TrailingEnd::Omit no end instruction stands there, so the run can neither go on nor
  // finish: it exits with 2, not with the 0 of an end or the 1 of a fatal box.
  builder.labelJump(5);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Omit)}});
  const RunResult result = run();
  EXPECT_EQ(result.output, "a.txt 0 label_jump 5\n");
  EXPECT_EQ(result.status, 2);
}

TEST_F(VexrunTest, ScriptedInputReachesTheWaitsInOrderThenClicksGoOn) {
  ScriptBuilder builder;
  for (const char* text : {"一", "二", "三"}) {
    builder.stringOp(Opcode::Message, Cp932Text(text).str());  // 3 + 2 bytes
    builder.op(Opcode::ClickWait);
  }
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  const std::filesystem::path input = folder_ / "input.txt";
  std::ofstream(input) << "# the first wait ends with Control\n"
                          "key Left Ctrl\n"
                          "\n"
                          "# the second does nothing with these\n"
                          "wheel down\n"
                          "key Left\n"
                          "shot\n"
                          "click\n";
  const std::filesystem::path shots = folder_ / "shots";

  // The shots folder does not exist yet, so the run has to make it. The script has no choice, and
  // the empty error text below shows that the unused --choose answers bring no complaint.
  const RunResult result =
      runWith("--input " + quoted(input) + " --choose 2,1 --shots " + quoted(shots) + " " + quoted(folder_));

  // Left Ctrl ends the wait at 5. At the wait at 11 the wheel and the Left key change nothing,
  // "shot" takes picture 3 and the click goes on. No event is left for the wait at 17, so the run
  // clicks by itself. Pictures taken on reaching a wait and those asked for share one count, hence
  // 0003-shot between two click_wait pictures.
  EXPECT_EQ(result.output,
            "a.txt 0 message \"一\"\n"
            "a.txt 5 click_wait\n"
            "shot 0001-click_wait.png\n"
            "a.txt 6 message \"二\"\n"
            "a.txt 11 click_wait\n"
            "shot 0002-click_wait.png\n"
            "shot 0003-shot.png\n"
            "a.txt 12 message \"三\"\n"
            "a.txt 17 click_wait\n"
            "shot 0004-click_wait.png\n"
            "a.txt 18 end\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_GT(std::filesystem::file_size(shots / "0003-shot.png"), 0u);
}

// Two pages, then two choices in a row; the branches of the first meet
// again before the second.
std::vector<std::uint8_t> twoChoices() {
  ScriptBuilder builder;
  // This page has no click wait before its new_page, so it gives no picture when the game is
  // played with --shots.
  builder.stringOp(Opcode::Message, Cp932Text("一").str());
  builder.op(Opcode::NewPage);
  builder.stringOp(Opcode::Message, Cp932Text("前").str());
  builder.op(Opcode::ClickWait);
  builder.op(Opcode::NewPage);
  // The labels are made before they have a place, as the menu items have to name targets that come
  // later in the script; setLabel() places them.
  const auto forest = builder.newLabel();
  const auto river = builder.newLabel();
  const auto meet = builder.newLabel();
  builder.menuItem(forest, Cp932Text("森").str());
  builder.menuItem(river, Cp932Text("川").str());
  builder.op(Opcode::MenuOpen);
  builder.setLabel(forest);
  builder.stringOp(Opcode::Message, Cp932Text("森の先").str());
  // Only the forest branch needs a jump, to get over the river branch; the river branch runs
  // straight on into `meet`.
  builder.labelJump(meet);
  builder.setLabel(river);
  builder.stringOp(Opcode::Message, Cp932Text("川の先").str());
  builder.setLabel(meet);
  // Both items of the second choice lead here, so the script goes on in the same way after either
  // answer and only the printed choice line tells which was taken.
  const auto end = builder.newLabel();
  builder.menuItem(end, Cp932Text("はい").str());
  builder.menuItem(end, Cp932Text("いいえ").str());
  builder.op(Opcode::MenuOpen);
  builder.setLabel(end);
  return *builder.build(TrailingEnd::Append);
}

// The lines of the output that start with `prefix`.
std::string linesStartingWith(const std::string& output, std::string_view prefix) {
  std::string lines;
  for (std::size_t at = 0; at < output.size();) {
    const std::size_t end = output.find('\n', at);
    // Without a final newline `end` is npos and the length is huge; substr cuts it to what is left
    // of the text.
    const std::string line = output.substr(at, end - at);
    if (line.starts_with(prefix)) lines += line + "\n";
    // Steps over the newline, or to the end of the text after an unfinished last line, which ends
    // the loop.
    at = end == std::string::npos ? output.size() : end + 1;
  }
  return lines;
}

TEST_F(VexrunTest, ChooseAnswersTheChoicesInOrderAndShootsEachBeforeAnsweringIt) {
  writeGame({{"a.txt", twoChoices()}});
  const std::filesystem::path shots = folder_ / "shots";

  // The second answer is out of range on purpose: item 3 of a choice with two items must be told
  // on standard error and replaced by item 1.
  const RunResult result = runWith("--choose 2,3 --shots " + quoted(shots) + " " + quoted(folder_));

  // The lines are sorted into shots and choices here, which loses their order between the two
  // groups; the last check of this test covers that order.
  EXPECT_EQ(linesStartingWith(result.output, "shot") + linesStartingWith(result.output, "choice"),
            "shot 0001-click_wait.png\n"
            "shot 0002-choice.png\n"
            "shot 0003-choice.png\n"
            "choice 2 \"川\"\n"
            "choice 1 \"はい\"\n");
  // A script line directly after the choice line shows that play went on from the answer.
  EXPECT_NE(result.output.find("choice 2 \"川\"\na.txt"), std::string::npos);
  EXPECT_NE(result.output.find("message \"川の先\""), std::string::npos);
  // The forest message must be absent: a run that played both branches would still pass the check
  // above.
  EXPECT_EQ(result.output.find("message \"森の先\""), std::string::npos);
  EXPECT_EQ(result.errors, "--choose: item 3 of a choice of 2 items; item 1 is taken\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_LT(result.output.find("shot 0003-choice.png"), result.output.find("choice 1")) << "shot before it is answered";
}

TEST_F(VexrunTest, AGameMaskedByAnotherBuildPlaysAndChecksAsWithThisBuildsMask) {
  // Writes the same two-script game with a given mask, so that the mask is the one thing that
  // differs between the runs. It has a title, a message, menu items, a picture name and a script
  // name, so masked text of several uses is covered; missing.bmp is there to give --check
  // something to report.
  const auto writeMaskedGame = [this](TextMask mask) {
    ScriptBuilder start(mask);
    start.stringOp(Opcode::WndTitle, Cp932Text("夏の終わりに").str());
    start.stringOp(Opcode::LoadImage, "missing.bmp");
    start.stringOp(Opcode::Message, Cp932Text("「どこへ行くの？」").str());
    const auto river = start.newLabel();
    start.menuItem(river, Cp932Text("森").str());
    start.menuItem(river, Cp932Text("川").str());
    start.op(Opcode::MenuOpen);
    start.setLabel(river);
    start.stringOp(Opcode::LoadScript, "next");
    ScriptBuilder next(mask);
    next.stringOp(Opcode::Message, Cp932Text("川の先").str());
    writeGame({{"start.txt", *start.build(TrailingEnd::Append)}, {"next.txt", *next.build(TrailingEnd::Append)}});
  };
  // The game with the default mask is the reference for the others.
  writeMaskedGame(TextMask());
  const RunResult thisBuilds = runWith("--choose 2 " + quoted(folder_));
  const RunResult thisBuildsCheck = runWith("--check " + quoted(folder_));
  // These checks make sure that the reference has real content; otherwise two runs that both print
  // nothing would compare as equal.
  ASSERT_NE(thisBuilds.output.find("choice 2 \"川\"\nstart.txt"), std::string::npos);
  ASSERT_NE(thisBuilds.output.find("next.txt 0 message \"川の先\""), std::string::npos);
  ASSERT_NE(thisBuildsCheck.output.find("\"missing.bmp\""), std::string::npos);
  // With the default mask there must be no note about masking.
  EXPECT_EQ(thisBuildsCheck.errors.find("masked"), std::string::npos);

  for (const std::uint8_t byte : {0x3C, 0x00, 0xE7}) {
    // Cast to int, as a uint8_t would be printed as a character.
    SCOPED_TRACE(int(byte));
    writeMaskedGame(TextMask(byte));
    const RunResult played = runWith("--choose 2 " + quoted(folder_));
    EXPECT_EQ(played.output, thisBuilds.output);
    EXPECT_EQ(played.status, 0);
    const RunResult checked = runWith("--check " + quoted(folder_));
    EXPECT_EQ(checked.output, thisBuildsCheck.output);
    // The note belongs on standard error, so that standard output stays the same for every mask.
    // For the byte 0 it reads 0x00, as %02X pads to two digits.
    char note[96];
    std::snprintf(note, sizeof note, "its texts are masked with 0x%02X instead of 0xA5\n", byte);
    EXPECT_NE(checked.errors.find(note), std::string::npos) << checked.errors;
  }
}

TEST_F(VexrunTest, InputReachesTheBacklogAndTheChoice) {
  writeGame({{"a.txt", twoChoices()}});
  const std::filesystem::path input = folder_ / "input.txt";
  // The wheel opens the backlog over the first click wait; the click then
  // only closes it, so the game still waits there at "choose 2".
  std::ofstream(input) << "wheel up\n"
                          "click\n"
                          "choose 2\n"
                          "click\n"
                          "choose 2\n";

  // By line of input.txt: 1 opens the backlog, 2 closes it, 3 is skipped with a message, 4 ends
  // the click wait and 5 answers the first choice with item 2. The second choice finds no event
  // left and gets item 1.
  const RunResult result = runWith("--input " + quoted(input) + " " + quoted(folder_));

  EXPECT_EQ(linesStartingWith(result.output, "choice"), "choice 2 \"川\"\nchoice 1 \"はい\"\n");
  EXPECT_EQ(result.errors,
            (folder_ / "input.txt").string() + ":3: choose 2, but the game waits at no choice; the line is skipped\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(VexrunTest, ABadCommandLineOrInputFileStopsBeforePlayingWithStatus64) {
  ScriptBuilder builder;
  builder.op(Opcode::ClickWait);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  const std::filesystem::path input = folder_ / "input.txt";
  const std::string game = quoted(folder_);
  const std::string file = input.string();
  const struct {
    std::string inputText;  // written to input.txt first
    std::string arguments;
    std::string firstErrorLine;
  } cases[] = {
      {"", "--frames " + game, "vexrun: unknown option --frames"},
      {"", game + " --shots", "vexrun: --shots needs a value"},
      {"", "--max-pages 0 " + game, "vexrun: --max-pages takes a number of pages from 1, such as 200"},
      {"", "--routes --max-routes x " + game, "vexrun: --max-routes takes a number of routes from 1, such as 100"},
      {"", "--json " + game, "vexrun: --json and --max-routes go with --routes or --report"},
      {"", "--routes --choose 2 " + game,
       "vexrun: --routes and --report take no --check, --shots, --input, --choose, --write-state or --max-pages"},
      {"", "--report " + quoted(folder_ / "game.asm" / "report") + " " + game,
       "vexrun: cannot make the folder " + (folder_ / "game.asm" / "report").string()},
      {"", "--sources " + quoted(input) + " " + game, "vexrun: --sources goes with --check"},
      {"", "--check --sources " + game, "vexrun: --sources needs at least one file"},
      {"", "--check --encoding sjis " + game, "vexrun: --encoding goes with --check --sources"},
      {"", "--check --start a.txt:1 " + game,
       "vexrun: --start goes with playing one run, not with --check, --routes or --report"},
      {"", "--start b.txt:1 " + game, "vexrun: --start: game.asm holds no script b.txt"},
      {"", "--check --encoding latin1 --sources " + quoted(input), "vexrun: --encoding takes sjis, utf-8 or auto"},
      {"", "--choose 2,0 " + game,
       "vexrun: --choose takes item numbers from 1 to 12 separated by commas, such as 2,1,3"},
      {"", game + " " + game, "vexrun: one game folder only, not also " + folder_.string()},
      {"", quoted(folder_ / "none"), "vexrun: " + (folder_ / "none").string() + " is not a folder"},
      {"", "--shots " + quoted(folder_ / "game.asm" / "shots") + " " + game,
       "vexrun: cannot make the folder " + (folder_ / "game.asm" / "shots").string()},
      {"", "--input " + quoted(folder_ / "none.txt") + " " + game, "cannot read " + (folder_ / "none.txt").string()},
      {"click\n\njump\n", "--input " + quoted(input) + " " + game,
       file + ":3: unknown event \"jump\" (click, right, key NAME, wheel up, wheel down, choose N, shot)"},
      {"key Dwn\n", "--input " + quoted(input) + " " + game, file + ":1: unknown key name \"Dwn\""},
      {"# choose\nchoose\n", "--input " + quoted(input) + " " + game,
       file + ":2: choose needs an item number from 1 to 12"},
      {"click\nshot\n", "--input " + quoted(input) + " " + game, file + ":2: shot needs --shots DIR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Written for every case, even with no text, so that the file exists wherever the arguments
    // name it and nothing is left of the case before.
    std::ofstream(input) << c.inputText;
    const RunResult result = runWith(c.arguments);
    EXPECT_EQ(result.output, "") << "nothing played";
    // Only the first line of the errors is compared, so more text may follow it. With no newline
    // in it the whole text is taken.
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n')), c.firstErrorLine);
    EXPECT_EQ(result.status, 64);
  }
}

// Two pages; the first message's offset is 0.
std::vector<std::uint8_t> twoPages() {
  ScriptBuilder builder;
  // The message takes 3 + 3 = 6 bytes, so the click wait is at 6, new_page at 7, the second
  // message at 8, its click wait at 14 and the end at 15. Several tests below count on these
  // offsets.
  builder.stringOp(Opcode::Message, "one");
  builder.op(Opcode::ClickWait);
  builder.op(Opcode::NewPage);
  builder.stringOp(Opcode::Message, "two");
  builder.op(Opcode::ClickWait);
  return *builder.build(TrailingEnd::Append);
}

TEST_F(VexrunTest, WithoutWriteStateTheGameFolderIsLeftAsItWas) {
  writeGame({{"a.txt", twoPages()}});
  // State files of an earlier play, which a run could change by mistake. A run that made a
  // Savedata folder of its own beside this one would add an entry to the snapshot.
  std::filesystem::create_directory(folder_ / "SaveData");
  std::ofstream(folder_ / "SaveData" / "Yonda.dat") << "flags of an earlier play";
  std::ofstream(folder_ / "Save_02.dat") << "a slot";
  const auto before = gameFiles();

  EXPECT_EQ(run().status, 0);
  EXPECT_EQ(gameFiles(), before);
  // This sees the scratch files because runWith() points TMPDIR at this folder.
  EXPECT_TRUE(std::filesystem::is_empty(temporaries_)) << "the scratch copy of the state files is gone";

  // The second run covers a game that has no save folder to begin with.
  std::filesystem::remove_all(folder_ / "SaveData");
  EXPECT_EQ(run().status, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Savedata")) << "not even the save folder is made";
}

TEST_F(VexrunTest, WithWriteStateTheEndWritesTheAutomaticSaveAndTheReadFlags) {
  writeGame({{"a.txt", twoPages()}});
  EXPECT_EQ(runWith("--write-state " + quoted(folder_)).status, 0);

  const auto autoSave = readWholeFile(folder_ / "Savedata" / "AutoSave.dat", 4096);
  ASSERT_TRUE(autoSave);
  // The expected file is built field by field, so a change in the order or width of a field shows
  // here. The first byte gives the length of the title that follows, which is nine characters.
  std::vector<std::uint8_t> expected{9};  // the title's length
  expected.insert(expected.end(), {'-', 'V', 'E', 'X', '-', ' ', '0', '9', '1'});
  appendU16(expected, 0);  // script 0
  // The place is 6 + 1 + 1 = 8, the start of the last page and not the end instruction at 15,
  // although the run went on to the end.
  appendU32(expected, 8);  // the second page's message: after "one" (6 bytes), click_wait and new_page
  appendU16(expected, 2);  // the units before it: the first message and its click wait
  expected.insert(expected.end(), {0, 0, 0});  // no pictures, no music
  appendU32(expected, 0);                      // no CD track
  // The save closes with the last write time of the game file, so game.asm must not be rewritten
  // between the run and this line.
  SystemTime::ofFileLastWrite(folder_ / "game.asm")->appendTo(expected);
  EXPECT_EQ(*autoSave, expected);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Savedata" / "Yonda.dat"));
  EXPECT_EQ(readWholeFile(folder_ / "Savedata" / "system.dat", 4096), encodeSettingsFile(Settings{}))
      << "the factory settings, confirmations on although the run answers every box itself";
}

TEST_F(VexrunTest, StateFilesThatCannotBeReadCountAsMissing) {
  namespace fs = std::filesystem;
  // Each case puts something at the path of a state file that cannot be read as one. A link to
  // itself fails to open, and a FIFO without a writer would hold a plain open for reading for
  // ever, so a mistake there shows as a hang and not as a failed check.
  const struct {
    const char* name;
    void (*make)(const fs::path& saveFolder);
  } cases[] = {
      {"read flags that are a looping link",
       [](const fs::path& f) { fs::create_symlink("Yonda.dat", f / "Yonda.dat"); }},
      {"settings that are a FIFO", [](const fs::path& f) { ::mkfifo((f / "system.dat").c_str(), 0644); }},
      {"settings that link to a FIFO",
       [](const fs::path& f) {
         ::mkfifo((f / "pipe").c_str(), 0644);
         // A relative link target is looked up from the folder of the link, so "pipe" means the
         // FIFO made beside it.
         fs::create_symlink("pipe", f / "system.dat");
       }},
      {"read flags that are a folder", [](const fs::path& f) { fs::create_directory(f / "Yonda.dat"); }},
  };
  writeGame({{"a.txt", twoPages()}});
  for (const auto& c : cases) {
    // Both ways are run, as --write-state also has to deal with the odd entry when it writes its
    // state.
    for (const char* writeState : {"", "--write-state "}) {
      SCOPED_TRACE(std::string(c.name) + " " + writeState);
      // Starts afresh for each run, as the entry made for the run before may still be there or may
      // have been replaced.
      fs::remove_all(folder_ / "Savedata");
      fs::create_directory(folder_ / "Savedata");
      c.make(folder_ / "Savedata");
      const RunResult result = runWith(writeState + quoted(folder_));
      EXPECT_EQ(result.status, 0) << result.errors;
      // The trace has to reach the end instruction: the state file counts as missing and the whole
      // script plays.
      EXPECT_TRUE(result.output.ends_with(" end\n")) << result.output;
    }
  }
}

TEST_F(VexrunTest, SettingsThatAskForConfirmationsDoNotKeepTheRunAtABox) {
  // The byte 99 is no opcode, so the run meets the script error box. With confirmations on it must
  // still answer the box itself and exit with 1 instead of waiting.
  writeGame({{"a.txt", {std::uint8_t(Opcode::MidiStop), 99}}});
  Settings settings;
  settings.confirmMessages = true;
  writeSettings(settings);
  const RunResult result = run();
  EXPECT_EQ(result.status, 1) << result.output;
}

TEST_F(VexrunTest, ASaveStoppedByTheFileSizeLimitSaysSoAndKeepsTheOldSlot) {
  writeGame({{"a.txt", twoPages()}});
  std::ofstream(folder_ / "save_03.dat") << "an older save";
  const std::filesystem::path input = folder_ / "save.txt";
  // The click leaves the first page, and the right click opens the system menu on the second.
  // Three steps down reach slot 3 and Return saves; no key answers the boxes, as the run does that
  // itself. The two Escapes leave the menus so that the game can finish.
  std::ofstream(input) << "# the second page: the system menu, its save row, slot 3\n"
                          "click\nright\nkey Down\nkey Return\nkey Down\nkey Down\nkey Down\nkey Return\n"
                          "key Escape\nkey Escape\n";

  // With a limit of 0 no file can grow, and a write beyond the limit raises SIGXFSZ, which ends a
  // process by default. The limit does not touch the pipe of standard output, but standard error
  // goes to a file, so the result is looked for in the output.
  const RunResult result = runWith("--write-state --input " + quoted(input) + " " + quoted(folder_), "ulimit -f 0; ");

  EXPECT_EQ(result.status, 0) << "not ended by SIGXFSZ";
  EXPECT_NE(result.output.find("box \"保存失敗\" \"データの保存に失敗しました。\""), std::string::npos)
      << result.output;
  // A save that emptied the slot before writing would leave nothing here; the old bytes must
  // outlast the failure.
  EXPECT_EQ(readFile(folder_ / "save_03.dat"), "an older save");
}

TEST_F(VexrunTest, ScreenEffectsTimedByTheClockPlayToTheEndAndADamagedTimeIsToldByCheck) {
  ScriptBuilder builder;
  builder.op(Opcode::ShowImage);
  builder.op(Opcode::ClearImage);
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  // 3000 is the highest time the settings screen offers, so it must pass without a remark. The
  // other two lie below and above the range.
  const struct {
    std::int32_t milliseconds;
    std::string checked;
  } cases[] = {
      {3000, ""},
      // Read as it stands, -1 would keep the first effect on the screen for
      // 49 days of the player's clock, and 2^31 - 1 for 24.
      {-1, "savedata\\system.dat: the screen effect time -1 ms is damaged (the settings screen offers 0 to 3000); "
           "the player takes 1000 ms\n"},
      {INT32_MAX, "savedata\\system.dat: the screen effect time 2147483647 ms is damaged (the settings screen offers "
                  "0 to 3000); the player takes 1000 ms\n"},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.transitionStepping = true;
    settings.transitionTime = c.milliseconds;
    writeSettings(settings);
    // The guard only keeps a regression from holding the suite for hours.
    const RunResult result = runWith(quoted(folder_), "timeout 120 env ");
    EXPECT_EQ(result.output, "a.txt 0 show_image\na.txt 1 clear_image\na.txt 2 end\n") << c.milliseconds;
    EXPECT_EQ(result.status, 0) << c.milliseconds;
    // The same settings file goes through --check, which must name the damaged value and exit with
    // 1, although playing went through with 0.
    const RunResult checked = runWith("--check " + quoted(folder_));
    EXPECT_EQ(checked.output, c.checked);
    EXPECT_EQ(checked.status, c.checked.empty() ? 0 : 1) << c.milliseconds;
  }
}

// A scenario source compiled as sclm2 compiles it, for a game whose source
// lies beside its compiled script.
std::vector<std::uint8_t> compiled(std::string_view source) {
  // A view of the source's bytes, not a copy, so the text has to live until translate() returns.
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(source.data()), source.size());
  sclm::Translation translation = sclm::ScriptTranslator(sclm::ToolVariant::Sclm2, {}).translate(bytes);
  // EXPECT and not ASSERT, as ASSERT can only be used in functions that return void.
  EXPECT_FALSE(translation.error) << translation.error->message();
  return translation.script;
}

TEST_F(VexrunTest, ARunThatWouldLoopForEverStopsWithStatusTwoAndSaysWhere) {
  const std::string pageLoop = "label_set a:\n'x'p:\nlabel_jump a:\n";
  // Each answer of the list is a decision of the player's; the default
  // answer that follows it is the same every time.
  const std::string choiceLoop = "label_set a:\nmenu_item a,again:\nmenu_item b,out:\nmenu_open:\nlabel_set b:\n";
  // label_set takes 2 bytes, so the jump to 2 goes back to the wait behind it. No page is ever
  // shown, so the loop has to be noticed from the waits alone.
  ScriptBuilder waitLoop;
  waitLoop.labelSet();
  waitLoop.numberOp(Opcode::Wait, 300);
  waitLoop.labelJump(2);
  // With "1,1" both listed answers lead back to the label, and so does the default item 1 from
  // then on, so nothing can change any more. With "1,2" the second answer leaves the loop and the
  // run ends with 0. Without a source beside the game the place can only be given as an offset
  // into the script.
  const struct {
    std::string what;
    std::string source;  // beside the game when not empty
    std::vector<std::uint8_t> script;
    std::string arguments;
    std::string errors;
    int status;
  } cases[] = {
      {"a page shown again", pageLoop, compiled(pageLoop), "", "vexrun: the game loops from a.txt:2\n", 2},
      {"a choice answered by default", choiceLoop, compiled(choiceLoop), "--choose 1,1",
       "vexrun: the game loops from a.txt:2\n", 2},
      {"a choice answered otherwise", choiceLoop, compiled(choiceLoop), "--choose 1,2", "", 0},
      {"waits without a page, no source", "", *waitLoop.build(TrailingEnd::Append), "",
       "vexrun: the game loops from a.txt offset 2\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeGame({{"a.txt", c.script}});
    // A source left by the case before would make the run name a line of it where an offset is
    // expected.
    std::filesystem::remove(folder_ / "a.txt");
    if (!c.source.empty()) std::ofstream(folder_ / "a.txt") << c.source;
    const RunResult result = runWith(c.arguments + " " + quoted(folder_));
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.status, c.status);
  }
}

TEST_F(VexrunTest, CheckSourcesListsTheErrorsOfTheFilesNamedAndExitsOne) {
  const std::filesystem::path source = folder_ / "a.txt";
  std::ofstream(source) << "n:\nshow_imag:\n";
  const RunResult failing = runWith("--check --sources " + quoted(source) + " " + quoted(folder_));
  EXPECT_EQ(failing.output,
            source.string() + ":2: error: unknown command \"show_imag\"; did you mean \"show_image\"?\n");
  EXPECT_EQ(failing.errors, "vexrun: 1 problem found\n");
  EXPECT_EQ(failing.status, 1);

  std::ofstream(source) << "n:\n";
  // No game folder is given here: checking sources must work without one.
  const RunResult passing = runWith("--check --sources " + quoted(source));
  EXPECT_EQ(passing.output, "");
  EXPECT_EQ(passing.status, 0);
  // A check only reports and must leave no object file beside the source.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "a.obj"));
}

TEST_F(VexrunTest, MaxPagesStopsTheRunAfterThatManyPages) {
  writeGame({{"a.txt", twoPages()}});
  // A page counts when its new_page is reached, so the run stops directly after the one at 7 and
  // the message at 8 is not printed. A run cut short exits with 2.
  const RunResult capped = runWith("--max-pages 1 " + quoted(folder_));
  EXPECT_EQ(capped.output,
            "a.txt 0 message \"one\"\n"
            "a.txt 6 click_wait\n"
            "a.txt 7 new_page\n");
  EXPECT_EQ(capped.errors, "vexrun: stopped after page 1 (--max-pages)\n");
  EXPECT_EQ(capped.status, 2);
  EXPECT_EQ(runWith("--max-pages 2 " + quoted(folder_)).status, 0) << "the second page has no new_page";
}

TEST_F(VexrunTest, StartBeginsAtThePageHoldingASourceLine) {
  // Each line is one page. The p after the text becomes a click wait and a new_page, as the trace
  // below shows.
  std::ofstream(folder_ / "a.txt") << "'one'p:\n'two'p:\n";
  const Recompiled compiled = recompileSources(GamePath(folder_), std::vector<std::string>{"a.txt"});
  // Has to succeed before the run, which plays the game.asm written here.
  ASSERT_TRUE(writeFileAtomically(folder_ / "game.asm", compiled.image));
  const RunResult started = runWith("--start a.txt:2 " + quoted(folder_));
  // The first page takes 6 + 1 + 1 = 8 bytes, so the trace starts at 8 and shows nothing of "one".
  EXPECT_EQ(started.output,
            "a.txt 8 message \"two\"\n"
            "a.txt 14 click_wait\n"
            "a.txt 15 new_page\n"
            "a.txt 16 end\n");
  EXPECT_EQ(started.status, 0) << started.errors;
}

// The name of the first shot printed after the line that holds `after`.
std::string shotAfter(const std::string& output, const std::string& after) {
  const std::size_t from = output.find(after);
  if (from == std::string::npos) return {};
  // The newline in the search text ties the match to the start of a line. It is 6 characters long
  // with the word and the space, so the name starts 6 further on. An empty result means that the
  // text or a shot after it was not found.
  const std::size_t shot = output.find("\nshot ", from);
  if (shot == std::string::npos) return {};
  const std::size_t name = shot + 6;
  return output.substr(name, output.find('\n', name) - name);
}

TEST_F(VexrunTest, ASaveToSlotThreeIsLoadedFromTheTitleByTheNextRunUnlessItsPlaceIsDamaged) {
  ScriptBuilder builder;
  builder.op(Opcode::Title);
  for (const char* text : {"一頁", "二頁", "三頁"}) {
    builder.stringOp(Opcode::Message, Cp932Text(text).str());
    builder.op(Opcode::ClickWait);
    builder.op(Opcode::NewPage);
  }
  writeGame({{"a.txt", *builder.build(TrailingEnd::Append)}});
  const std::filesystem::path save = folder_ / "save.txt";
  std::ofstream(save) << "# the title menu: start\nkey Down\nkey Return\n"
                         "# the first page\nclick\n"
                         "# the second: the system menu, its save row, slot 3\n"
                         "right\nkey Down\nkey Return\nkey Down\nkey Down\nkey Down\nkey Return\n"
                         "# out of the save menu and the system menu\nkey Escape\nkey Escape\n";
  const std::filesystem::path load = folder_ / "load.txt";
  std::ofstream(load) << "# the title menu: continue, then the only slot that holds a save\n"
                         "key Down\nkey Down\nkey Return\nkey Down\nkey Return\n";

  // --write-state is needed here so that the slot is written to the game folder, where the next
  // run finds it.
  const RunResult saving = runWith("--write-state --shots " + quoted(folder_ / "saving") + " --input " + quoted(save) +
                                   " " + quoted(folder_));
  ASSERT_EQ(saving.status, 0) << saving.errors;
  const std::size_t asked = saving.output.find("box \"セーブ確認\" \"3番のファイルに書き込んでもよろしいですか？\"");
  ASSERT_NE(asked, std::string::npos) << saving.output;
  // The search starts at the question, so the success box has to come after it.
  EXPECT_NE(saving.output.find("box \"保存成功\" \"データを保存しました。\"", asked), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(folder_ / "save_03.dat"));

  // This run only reads the slot and goes without --write-state.
  const RunResult loading =
      runWith("--shots " + quoted(folder_ / "loading") + " --input " + quoted(load) + " " + quoted(folder_));
  ASSERT_EQ(loading.status, 0) << loading.errors;
  const std::string loadBox = "box \"ロード確認\" \"3番のファイルを読み込んでもよろしいですか？\"";
  ASSERT_NE(loading.output.find(loadBox), std::string::npos) << loading.output;
  EXPECT_EQ(loading.output.find("一頁"), std::string::npos) << "the first page is not played";
  const std::string page = "message \"二頁\"";
  // The page must appear after the load question, which ties it to the loaded save.
  EXPECT_NE(loading.output.find(page, loading.output.find(loadBox)), std::string::npos);

  // The first shot after the message is the one taken on reaching the page's click wait, before an
  // event of the input file acts on it. In the saving run it therefore shows the page without the
  // system menu.
  const std::string savedPage = shotAfter(saving.output, page);
  const std::string loadedPage = shotAfter(loading.output, page);
  ASSERT_FALSE(savedPage.empty());
  ASSERT_FALSE(loadedPage.empty());
  EXPECT_EQ(readFile(folder_ / "saving" / savedPage), readFile(folder_ / "loading" / loadedPage))
      << "the loaded page looks as the saved one did";

  // The same save with its place moved one byte into the page's message.
  std::vector<std::uint8_t> damaged = *readWholeFile(folder_ / "save_03.dat", 4096);
  // The place follows one length byte, the title and two bytes of script index: with a title of
  // nine characters that is 1 + 9 + 2 = 12.
  const std::size_t positionAt = 1 + damaged[0] + 2;  // after the title and the script index
  // The second page starts at 10: title 1, the first message 3 + 4, click_wait 1 and new_page 1.
  // One more gives 11, which is inside the message and not the start of an instruction.
  ASSERT_TRUE(putU32(damaged, positionAt, *getU32(damaged, positionAt) + 1));
  std::ofstream(folder_ / "save_03.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(damaged.data()), std::streamsize(damaged.size()));
  // The load menu then waits for input that never comes: the run stalls there.
  const RunResult refused = runWith("--input " + quoted(load) + " " + quoted(folder_));
  const std::size_t askedAgain = refused.output.find(loadBox);
  ASSERT_NE(askedAgain, std::string::npos) << refused.output;
  // The question still comes first; the place is refused once the slot is to be loaded.
  EXPECT_NE(refused.output.find("box \"ロード失敗\" \"データの読み込みに失敗しました。\"", askedAgain),
            std::string::npos)
      << refused.output;
  // A script error box would mean that the script was played from the damaged place.
  EXPECT_EQ(refused.output.find("スクリプトエラー"), std::string::npos) << refused.output;
}

}  // namespace
}  // namespace vex
