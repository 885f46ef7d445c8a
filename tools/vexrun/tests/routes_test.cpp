// vexrun --routes on small games compiled from their sources: the routes it
// finds, how each ends, what no route shows, and its exit status.

#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"
#include "player/persist/settings_file.h"
#include "boxes/console_box_reporter.h"
#include "tools/sclm/command_line.h"
#include "tools/vexrun/command_line.h"
#include "authoring/play/headless_runner.h"
#include "authoring/routes/route_explorer.h"
#include "tools/vexrun/routes_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vex {
namespace {

namespace fs = std::filesystem;

// One game and the full output expected of it. The texts are compiled in a fresh folder, vexrun
// runs on the result, and printed is compared whole, so a changed word, count or line order fails
// the case.
struct RoutesCase {
  std::string name;
  std::string start;  // start.txt; a second file, when given, is second.txt
  std::string second;
  // Passed after --routes, which the test itself puts first.
  std::vector<std::string> options;
  std::string printed;
  // Stays 0 for routes that end, loop or are capped; the one case with a fatal box sets 1.
  int status = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace.
// Without it a failure would show the struct as raw bytes instead of the case's name.
void PrintTo(const RoutesCase& routesCase, std::ostream* out) { *out << routesCase.name; }

// Gives each test a temporary game folder of its own. GoogleTest builds a new fixture per test, so
// no compiled game, settings file or report carries over from one test to the next.
class RoutesTest : public ::testing::Test {
 protected:
  RoutesTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-routes-XXXXXX").string();
    // mkdtemp writes the folder's final name over the six X's, which is why pattern is a mutable
    // string and not a literal. The pointer it returns points into pattern, and folder_ keeps its
    // own copy.
    folder_ = mkdtemp(pattern.data());
  }
  ~RoutesTest() override { fs::remove_all(folder_); }

  // start.txt, and second.txt unless empty, compiled in that order.
  void compile(std::string_view start, std::string_view second = {}) const {
    std::vector<std::string_view> arguments{"-o", "game", "start.txt"};
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the compiler reads it. A named stream would have to be closed by hand first.
    std::ofstream(folder_ / "start.txt", std::ios::binary) << start;
    if (!second.empty()) {
      std::ofstream(folder_ / "second.txt", std::ios::binary) << second;
      arguments.push_back("second.txt");
    }
    std::ostringstream out;
    std::ostringstream err;
    ConsoleBoxReporter boxes(out, err);
    const int status =
        sclm::runCommandLine(sclm::ToolVariant::Sclm2, sclm::CommandLine::parse(arguments), GamePath(folder_), boxes);
    // ASSERT_EQ returns from compile() alone. After a failed compile the calling test still goes
    // on, so the first failure reported is the one to read.
    ASSERT_EQ(status, 0) << err.str();
  }

  // vexrun OPTIONS... GAMEDIR: what it prints and its status.
  std::pair<std::string, int> routes(std::vector<std::string> options) const {
    // Builds the argument list in main's layout: the program's name first, the game folder last.
    // Both insertions come before argv is filled, because growing the vector can move the strings
    // that argv points into.
    options.insert(options.begin(), "vexrun");
    options.push_back(folder_.string());
    std::vector<const char*> argv;
    for (const std::string& option : options) argv.push_back(option.c_str());
    const auto parsed = parseCommandLine(int(argv.size()), argv.data());
    // The ASSERT macros need a function returning void, so this only records the failure. If
    // parsing gave anything but a CommandLine, std::get below throws and the test ends there.
    EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed));
    std::FILE* out = std::tmpfile();
    const int status = runRoutes(std::get<CommandLine>(parsed), out);
    // The temporary file starts empty, so the position after the run is the number of bytes
    // printed. It has to be read before rewind sets it back to 0.
    std::string printed(std::size_t(std::ftell(out)), '\0');
    std::rewind(out);
    printed.resize(std::fread(printed.data(), 1, printed.size(), out));
    std::fclose(out);
    return {printed, status};
  }

  // Serves as the compiler's working folder and as the game folder given to vexrun.
  fs::path folder_;
};

// Adds the parameter to the fixture, so the table's cases and the single tests below share
// compile() and routes().
class RoutesTableTest : public RoutesTest, public ::testing::WithParamInterface<RoutesCase> {};

TEST_P(RoutesTableTest, PrintsEveryRouteItsEndingAndWhatNoRouteShows) {
  const RoutesCase& routesCase = GetParam();
  compile(routesCase.start, routesCase.second);
  std::vector<std::string> options{"--routes"};
  options.insert(options.end(), routesCase.options.begin(), routesCase.options.end());

  const auto [printed, status] = routes(options);

  EXPECT_EQ(printed, routesCase.printed);
  EXPECT_EQ(status, routesCase.status);
}

// Three ways that meet again, then a question of two answers; the message
// after the last `end` is never shown.
const std::string kMeetingBranches =
    "'朝が来た。'p:\n"
    "menu_item east,東へ: menu_item west,西へ: menu_item north,北へ:\n"
    "menu_open:\n"
    "label_set east: '東へ歩いた。'p: label_jump town:\n"
    "label_set west: '西へ歩いた。'p: label_jump town:\n"
    "label_set north: '北へ歩いた。'p:\n"
    "label_set town: '町に着いた。'p:\n"
    "menu_item stay,泊まる: menu_item home,帰る:\n"
    "menu_open:\n"
    "label_set stay: '宿に泊まった。'p:\n"
    "end:\n"
    "label_set home: '家に帰った。'p:\n"
    "end:\n"
    "'誰も読まない。'p:\n";

// Two answers, each ending at once, or a second question after the second.
const std::string kEarlyEnd =
    "'始まり。'p:\n"
    "menu_item quit,やめる: menu_item go,続ける:\n"
    "menu_open:\n"
    "label_set quit: end:\n"
    "label_set go: '続けた。'p:\n"
    "menu_item a,一: menu_item b,二: menu_open:\n"
    "label_set a: end:\n"
    "label_set b: '二を選んだ。'p:\n"
    "end:\n";

const std::vector<RoutesCase> kGames = {
    RoutesCase{"NoChoices",
               "'一つだけの道。'p:\n'二ページ目。'p:\nend:\n",
               "",
               {},
               "route 1: none -> end at start.txt:3, 2 pages\n"
               "1 route, 1 ending\n"},
    RoutesCase{"OneChoice",
               "'どちらへ。'n:\n"
               "menu_item left,左: menu_item right,右:\n"
               "menu_open:\n"
               "label_set left: '左へ。'p: end:\n"
               "label_set right: '右へ。'p: end:\n",
               "",
               {},
               "route 1: 1 -> end at start.txt:4, 2 pages\n"
               "route 2: 2 -> end at start.txt:5, 2 pages\n"
               "2 routes, 2 endings\n"},
    RoutesCase{"NestedChoicesWhoseBranchesMeet",
               kMeetingBranches,
               "",
               {},
               "route 1: 1,1 -> end at start.txt:11, 6 pages\n"
               "route 2: 1,2 -> end at start.txt:13, 6 pages\n"
               "route 3: 2,1 -> end at start.txt:11, 6 pages\n"
               "route 4: 2,2 -> end at start.txt:13, 6 pages\n"
               "route 5: 3,1 -> end at start.txt:11, 6 pages\n"
               "route 6: 3,2 -> end at start.txt:13, 6 pages\n"
               "6 routes, 2 endings\n"
               "never shown: start.txt:14 \"誰も読まない。\"\n"},
    RoutesCase{"CappedByMaxRoutes",
               kMeetingBranches,
               "",
               {"--max-routes", "4"},
               "route 1: 1,1 -> end at start.txt:11, 6 pages\n"
               "route 2: 1,2 -> end at start.txt:13, 6 pages\n"
               "route 3: 2,1 -> end at start.txt:11, 6 pages\n"
               "route 4: 2,2 -> end at start.txt:13, 6 pages\n"
               "4 routes, 2 endings\n"
               "stopped at 4 routes (--max-routes): more routes remain\n"
               "never shown: start.txt:6 \"北へ歩いた。\"\n"
               "never shown: start.txt:14 \"誰も読まない。\"\n"},
    RoutesCase{"BranchThatEndsEarly",
               kEarlyEnd,
               "",
               {},
               "route 1: 1 -> end at start.txt:4, 2 pages\n"
               "route 2: 2,1 -> end at start.txt:7, 4 pages\n"
               "route 3: 2,2 -> end at start.txt:9, 5 pages\n"
               "3 routes, 3 endings\n"},
    RoutesCase{"BranchWhoseScriptFailsToLoad",
               // The route after the box goes on as if no box had been.
               "'扉が二つ。'p:\n"
               "menu_item bad,左の扉: menu_item good,右の扉: menu_open:\n"
               "label_set bad: load_script third.txt:\n"
               "label_set good: load_script second.txt:\n",
               "'右の部屋。'p:\nend:\n",
               {},
               "route 1: 1 -> fatal box \"スクリプトエラー\" at start.txt:3, 2 pages\n"
               "route 2: 2 -> end at second.txt:2, 3 pages\n"
               "2 routes, 2 endings\n",
               1},
    RoutesCase{"BranchThatLoops",
               "'分かれ道。'p:\n"
               "menu_item out,出る: menu_item round,回る: menu_open:\n"
               "label_set out: '外へ出た。'p: end:\n"
               "label_set round:\n"
               "'同じ道を回る。'p:\n"
               "label_jump round:\n",
               "",
               {},
               "route 1: 1 -> end at start.txt:3, 3 pages\n"
               "route 2: 2 -> loop at start.txt:5, 3 pages\n"
               "2 routes, 2 endings\n"},
    RoutesCase{"StartsFromTheTitleMenu",
               "title:\n"
               "'始まり。'p:\n"
               "menu_item a,一: menu_item b,二: menu_open:\n"
               "label_set a: end:\n"
               "label_set b: title:\n"
               "'二度目の始まり。'p:\n"
               "end:\n",
               "",
               {},
               "route 1: 1 -> end at start.txt:4, 2 pages\n"
               "route 2: 2 -> end at start.txt:7, 3 pages\n"
               "2 routes, 2 endings\n"},
    RoutesCase{"ChoiceThatAsksAgain",
               "label_set ask:\n"
               "'本当に行くか。'p:\n"
               "menu_item go,行く: menu_item ask,考え直す: menu_open:\n"
               "label_set go: '行った。'p: end:\n",
               "",
               {},
               "route 1: 1 -> end at start.txt:4, 3 pages\n"
               "route 2: 2 -> loop at start.txt:3, 4 pages\n"
               "2 routes, 2 endings\n"},
};

// The case's name becomes the end of the test's name, so names in kGames have to be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Games, RoutesTableTest, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<RoutesCase>& info) { return info.param.name; });

TEST_F(RoutesTest, AReportGoesOnlyIntoANewOrEmptyFolderOrAnEarlierReportsAndNeverThroughALink) {
  compile("'朝が来た。'p:\n'夜が来た。'p:\n");
  // Returns the file's bytes, or an empty string when it cannot be opened.
  const auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The name is one a report uses for its own first page, so a run that wrote before checking the
  // folder would overwrite this picture.
  std::ofstream(folder_ / "page-1.png") << "the game's own picture";
  ::testing::internal::CaptureStderr();
  // The game folder holds the source and the compiled game as well, and no report, so the run has
  // to stop with 64.
  EXPECT_EQ(routes({"--report", folder_.string()}).second, 64);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vexrun: cannot write a report into " + folder_.string() +
                ": it holds files of its own and no earlier report; give --report an empty or new folder\n");
  EXPECT_EQ(read(folder_ / "page-1.png"), "the game's own picture");

  const fs::path report = folder_ / "report";
  // The folder does not exist yet, so this covers the new folder. Two messages give two pages, and
  // page-2.png confirms the naming that the steps below rely on.
  ASSERT_EQ(routes({"--report", report.string()}).second, 0);
  EXPECT_TRUE(fs::exists(report / "page-2.png"));
  // Links where the next report writes, and a page it no longer has.
  std::ofstream(folder_ / "outside.txt") << "not the report's";
  fs::remove(report / "index.html");
  // Opening this path for writing would follow the link and change outside.txt. The report has to
  // replace the link itself.
  fs::create_symlink(folder_ / "outside.txt", report / "index.html");
  fs::remove(report / "page-1.png");
  fs::create_symlink(folder_ / "outside.txt", report / "page-1.png");
  // The game has two pages, so no new picture takes this name; it disappears only if the report
  // clears out old pages.
  std::ofstream(report / "page-9.png") << "an older report's";
  // The folder is no longer empty, and is accepted because an earlier report wrote it.
  ASSERT_EQ(routes({"--report", report.string()}).second, 0);
  EXPECT_EQ(read(folder_ / "outside.txt"), "not the report's");
  // symlink_status looks at the entry itself. status would follow a leftover link to outside.txt
  // and answer regular as well.
  EXPECT_EQ(fs::symlink_status(report / "index.html").type(), fs::file_type::regular);
  EXPECT_EQ(fs::symlink_status(report / "page-1.png").type(), fs::file_type::regular);
  EXPECT_FALSE(fs::exists(report / "page-9.png"));
}

// Built from opcodes, since the jump needs a target that is a bare offset. The first answer jumps
// past the last instruction and stalls; the second reaches End. The second route being listed
// shows that a stall ends its own route and not the exploration.
TEST_F(RoutesTest, GoesOnWithTheNextRouteAfterOneThatStalls) {
  // No source: places are told by offset.
  ScriptBuilder builder;
  builder.stringOp(Opcode::Message, Cp932Text("行き止まり。").str());
  builder.op(Opcode::ClickWait);
  const ScriptBuilder::Label stall = builder.newLabel();
  const ScriptBuilder::Label end = builder.newLabel();
  builder.menuItem(stall, Cp932Text("奥へ").str());
  builder.menuItem(end, Cp932Text("戻る").str());
  builder.op(Opcode::MenuOpen);
  builder.setLabel(stall);
  // The 0 is a placeholder. The target is the script's full size, known only once End has been
  // added, so the returned position is kept for patching.
  const std::size_t jump = builder.labelJump(0);
  builder.setLabel(end);
  builder.op(Opcode::End);
  // A jump to the very end of the script, where nothing more runs.
  builder.patchTarget(jump, std::uint32_t(builder.size()));
  CompiledScriptWriter writer;
  // The script has to stop right after its own End. With another one appended, the jump would land
  // on it and route 1 would end instead of stalling.
  writer.add("a.txt", *builder.build(TrailingEnd::Omit));
  const std::vector<std::uint8_t> image = writer.link();
  std::ofstream(folder_ / "game.asm", std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));

  const auto [printed, status] = routes({"--routes"});

  EXPECT_EQ(printed,
            "route 1: 1 -> stall at a.txt offset 41, 1 page\n"
            "route 2: 2 -> end at a.txt offset 48, 1 page\n"
            "2 routes, 2 endings\n");
  // A stall is reported as an ending but leaves the status at 0, unlike a fatal box.
  EXPECT_EQ(status, 0);
}

// Exploring has to ignore what earlier play left in the folder. The game is first played through,
// then its settings are told to skip read text; if the explorer obeyed them, pages could pass
// without being shown or pictured.
TEST_F(RoutesTest, ShowsEveryPageAlthoughTheSettingsSkipTextReadBefore) {
  compile("'一ページ目。'p:\n'二ページ目。'p:\nend:\n");
  // A game played to its end before, whose settings skip what was read.
  HeadlessRunner(folder_, nullptr).run();
  Settings settings;
  settings.autoSkipRead = true;
  ASSERT_TRUE(writeSettingsFile(GamePath(folder_), settings));
  const fs::path pictures = folder_ / "pictures";
  fs::create_directory(pictures);

  // The explorer is used directly because the test needs the page list and not the printed routes.
  // The picture folder is created and set before explore().
  RouteExplorer explorer(folder_, folder_, kDefaultMaxRoutes);
  explorer.setPictureFolder(pictures);
  const RouteMap routes = explorer.explore();

  // Stops here on a wrong count, since the loop below would pass without checking anything if the
  // list were empty.
  ASSERT_EQ(routes.pages.size(), 2u);
  for (const RoutePage& page : routes.pages) {
    EXPECT_FALSE(page.picture.empty()) << page.text;
    EXPECT_TRUE(fs::exists(pictures / page.picture)) << page.picture;
  }
}

// The same game is explored twice, the second time with its strings masked by another key. JSON
// output is compared because it carries captions and unreached texts, so a string read with the
// wrong mask would show.
TEST_F(RoutesTest, AGameMaskedByAnotherBuildHasTheSameRoutesAndUnreachedTexts) {
  compile(
      "'扉が二つ。'p:\n"
      "menu_item good,右: menu_item bad,左: menu_open:\n"
      "label_set good: '鐘。'p: end:\n"
      "label_set bad: end:\n"
      "'届かない。'p:\n");
  const auto [thisBuilds, status] = routes({"--routes", "--json"});
  // Makes sure that the unreached text is readable in the first output. Otherwise two outputs that
  // both lacked it would compare equal.
  ASSERT_NE(thisBuilds.find("届かない。"), std::string::npos) << thisBuilds;

  std::vector<std::uint8_t> file = *readWholeFile(folder_ / "game.asm", 1 << 20);
  for (const DirectoryEntry& entry : CompiledScriptHeader::parse(file)->entries())
    remaskStrings(std::span(file).subspan(entry.offset, entry.size), TextMask(), TextMask(0xE7));
  // The strings were remasked in place, so the file keeps its length and its directory still fits.
  ASSERT_TRUE(writeFileAtomically(folder_ / "game.asm", file));
  EXPECT_EQ(routes({"--routes", "--json"}), std::pair(thisBuilds, status));
}

TEST_F(RoutesTest, PrintsTheSameAsOneJsonDocument) {
  compile(
      "'扉が二つ。'p:\n"
      "menu_item good,右: menu_item bad,左: menu_open:\n"
      "label_set good: end:\n"
      "label_set bad: load_script none.txt:\n"
      "'届かない。'p:\n");

  const auto [printed, status] = routes({"--routes", "--json"});

  EXPECT_EQ(printed,
            "{\n"
            "  \"routes\": [\n"
            "    {\"answers\": [1], \"captions\": [\"右\"], \"ending\": 0, \"pages\": 2},\n"
            "    {\"answers\": [2], \"captions\": [\"左\"], \"ending\": 1, \"pages\": 2}\n"
            "  ],\n"
            "  \"endings\": [\n"
            "    {\"kind\": \"end\", \"place\": \"start.txt:3\"},\n"
            "    {\"kind\": \"fatal box\", \"place\": \"start.txt:4\", \"boxTitle\": \"スクリプトエラー\", "
            "\"boxText\": \"スクリプトファイル none.txt を読み込めませんでした。\\n強制終了します。\"}\n"
            "  ],\n"
            "  \"neverShown\": [\n"
            "    {\"kind\": \"message\", \"place\": \"start.txt:5\", \"text\": \"届かない。\"}\n"
            "  ],\n"
            "  \"capped\": false\n"
            "}\n");
  // The fatal box sets the status in JSON form just as it does in plain text.
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace vex
