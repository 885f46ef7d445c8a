// The Debian package as scripts/package.sh makes it, built by the
// package_build test before these run: the files it holds, its control
// fields, what the desktop and AppStream validators and lintian say of it,
// and the programs unpacked from it converting a picture, compiling a small
// game and playing it, with nothing looked for in the source or build tree.

#include "tools/program_testing/program_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = VEX_SOURCE_DIR;
const fs::path kBuildDir = VEX_BUILD_DIR;
const std::string kVersion = VEX_VERSION;
const std::string kAppId = VEX_APP_ID;

// A file that cannot be opened reads as an empty string, so callers notice it only through what
// they check in the bytes.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so a program started next finds the
// whole file.
void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The lowest byte comes first: 640 in four bytes is 80 02 00 00.
std::string littleEndian(std::uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += char((value >> (8 * i)) & 0xFF);
  return text;
}

// A picture of the screen's size in 24-bit pixels, a grey ramp along each
// row.
std::string bitmap24() {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  // A row is 1920 bytes, already a multiple of four, so it needs none of the padding that BMP rows
  // otherwise have. Another width may need it.
  std::string row(kWidth * 3, '\0');
  // Dividing by three gives the three bytes of a pixel the same value, hence grey; the ramp starts
  // again from 0 at pixel 256.
  for (int x = 0; x < kWidth * 3; ++x) row[std::size_t(x)] = char(x / 3 % 256);
  std::string pixels;
  for (int y = 0; y < kHeight; ++y) pixels += row;
  // The pixels start at 54, after a 14-byte file header and a 40-byte info header. With 640 * 3 *
  // 480 = 921600 bytes of pixels the file size is 921654.
  return "BM" + littleEndian(54 + pixels.size(), 4) + littleEndian(0, 4) + littleEndian(54, 4) + littleEndian(40, 4) +
         littleEndian(kWidth, 4) + littleEndian(kHeight, 4) + littleEndian(1, 2) + littleEndian(24, 2) + littleEndian(0, 4) +
         littleEndian(pixels.size(), 4) + littleEndian(2835, 4) + littleEndian(2835, 4) + littleEndian(0, 8) + pixels;
}

// A tenth of a second of 8-bit mono silence.
std::string wave() {
  // Samples of 8 bits are unsigned in a WAVE file, so silence is the middle value 0x80 and not 0.
  const std::string samples(800, '\x80');
  // The RIFF size leaves out its own eight-byte header: 4 for WAVE, 24 for the format chunk and 8
  // for the data header make 36, and with 800 samples 836.
  return "RIFF" + littleEndian(36 + samples.size(), 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
         littleEndian(1, 2) + littleEndian(8000, 4) + littleEndian(8000, 4) + littleEndian(1, 2) + littleEndian(8, 2) +
         "data" + littleEndian(samples.size(), 4) + samples;
}

ProgramResult run(std::vector<std::string> arguments, const fs::path& folder = ".",
                  std::map<std::string, std::optional<std::string>> environment = {}) {
  return runProgram({std::move(arguments), folder, std::move(environment)});
}

// A program the checks run, which scripts/install-deps.sh installs.
std::string tool(const std::string& name) {
  const fs::path path = fs::path("/usr/bin") / name;
  // A fatal assertion cannot be used in a function that returns a value, so a missing tool fails
  // the test here and the caller still goes on with the path.
  EXPECT_TRUE(fs::exists(path)) << name << " is missing: scripts/install-deps.sh installs it";
  return path.string();
}

// The one vex091_VERSION_ARCH.deb in the package folder.
fs::path packageFile() {
  std::vector<fs::path> found;
  std::error_code error;
  // With the error code a missing package folder gives an empty loop instead of an exception, and
  // SetUp then reports it.
  for (const auto& entry : fs::directory_iterator(kBuildDir / "package", error)) {
    const std::string name = entry.path().filename().string();
    // The underscore after the version ends it: for version 1.0, vex091_1.0_amd64.deb counts and
    // vex091_1.0.1_amd64.deb does not.
    if (name.starts_with("vex091_" + kVersion + "_") && name.ends_with(".deb")) found.push_back(entry.path());
  }
  // Several matches count as none, so that a test cannot pick a leftover package by chance.
  return found.size() == 1 ? found.front() : fs::path();
}

// Unpacks the package anew for each test into a temporary folder. Tests put their games beside
// root() and not in it, so that root() holds only what the package brought.
class PackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    package_ = packageFile();
    ASSERT_FALSE(package_.empty()) << "no single vex091_" << kVersion << "_*.deb in " << kBuildDir / "package";
    std::string pattern = (fs::temp_directory_path() / "vex-package-XXXXXX").string();
    // mkdtemp writes the final name over the X letters in place, which is why pattern is a string
    // that can be changed.
    folder_ = mkdtemp(pattern.data());
    const ProgramResult unpacked = run({tool("dpkg-deb"), "-x", package_, root()});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  }
  // GoogleTest calls this after a failed SetUp too, so a package that does not unpack leaves no
  // folder behind.
  void TearDown() override { fs::remove_all(folder_); }

  fs::path root() const { return folder_ / "root"; }
  std::string program(const std::string& name) const { return (root() / "usr/bin" / name).string(); }

  fs::path package_;
  fs::path folder_;
};

// The starter, the demo's sources and the script that makes the demo's
// pictures, as "examples/..." paths.
std::vector<fs::path> examplesInTheSourceTree() {
  const fs::path examples = fs::path(VEX_SOURCE_DIR) / "examples";
  std::vector<fs::path> files{"examples/make_assets.py"};
  // The two folders are read one level deep. Whatever lies in them is expected in the package, so
  // a stray file there makes the listing test fail.
  for (const char* folder : {"starter", "demo"}) {
    for (const auto& entry : fs::directory_iterator(examples / folder))
      files.push_back(fs::path("examples") / folder / entry.path().filename());
  }
  return files;
}

TEST_F(PackageTest, HoldsTheProgramsTheirPagesAndWhatTheDesktopShows) {
  std::set<std::string> expected;
  for (const std::string name : {"vex091", "vexrun", "sclm2", "razodize", "bmp2blp"}) {
    expected.insert("usr/bin/" + name);
    expected.insert("usr/share/man/man1/" + name + ".1.gz");
    expected.insert("usr/share/bash-completion/completions/" + name);
  }
  for (const std::string name : {"copyright", "changelog.gz", "README.md", "authoring.md"})
    expected.insert("usr/share/doc/vex091/" + name);
  // The player looks for the library in ../libexec/vex091 from its own folder, so this path and
  // usr/bin have to move together.
  expected.insert("usr/libexec/vex091/vex091-library");
  for (const fs::path& example : examplesInTheSourceTree()) expected.insert("usr/share/doc/vex091/" + example.string());
  expected.insert({"usr/share/applications/" + kAppId + ".desktop", "usr/share/metainfo/" + kAppId + ".metainfo.xml",
                   "usr/share/icons/hicolor/scalable/apps/vex091.svg",
                   "usr/share/icons/hicolor/48x48/apps/vex091.png",
                   "usr/share/icons/hicolor/256x256/apps/vex091.png",
                   "usr/share/locale/en/LC_MESSAGES/vex091.mo"});

  std::set<std::string> held;
  for (const auto& entry : fs::recursive_directory_iterator(root())) {
    // is_directory follows links, so the completion links, which lead to a file, are listed under
    // their own names.
    if (!entry.is_directory()) held.insert(entry.path().lexically_relative(root()).string());
  }
  // Equal sets mean that an extra file fails the test just as a missing one does; a newly
  // installed file has to be added to expected.
  EXPECT_EQ(held, expected);
  // bash-completion finds a file by the command's name, so four names link to the one real file.
  // The relative target makes the link work in the unpacked tree too.
  for (const std::string name : {"vexrun", "sclm2", "razodize", "bmp2blp"}) {
    EXPECT_EQ(fs::read_symlink(root() / "usr/share/bash-completion/completions" / name), "vex091");
  }
}

TEST_F(PackageTest, ControlFieldsNameTheVersionTheMachineAndWhatThePlayerNeeds) {
  const ProgramResult fields = run({tool("dpkg-deb"), "-f", package_, "Package", "Version", "Architecture"});
  const ProgramResult architecture = run({tool("dpkg"), "--print-architecture"});
  // No line end is added after the architecture, because the output of dpkg already brings one.
  EXPECT_EQ(fields.out, "Package: vex091\nVersion: " + kVersion + "\nArchitecture: " + architecture.out);

  const std::string depends = run({tool("dpkg-deb"), "-f", package_, "Depends"}).out;
  // The libraries from shlibdeps, SDL2_mixer, SDL2_image, libwebsockets and
  // libspeechd that the player opens itself, and the fonts and soundfont it looks for.
  for (const std::string package : {"libc6", "libsdl2-2.0-0", "libsdl2-image-2.0-0", "libfreetype6", "libfontconfig1",
                                    "libharfbuzz0b", "libicu72", "libqt6widgets6", "libgvc6", "libsdl2-mixer-2.0-0",
                                    "libwebsockets17", "libspeechd2", "fonts-ipafont-mincho", "fonts-ipafont-gothic",
                                    "timgm6mb-soundfont"}) {
    // The characters around the name keep longer names out: "libc6 (>= 2.36)" matches libc6,
    // "libc6-dev" does not. A dot in a name matches any character here.
    EXPECT_TRUE(std::regex_search(depends, std::regex("(^|[ ,|])" + package + "($|[ ,(])")))
        << package << " missing from " << depends;
  }
  // The fonts of translated text.
  const std::string recommends = run({tool("dpkg-deb"), "-f", package_, "Recommends"}).out;
  for (const std::string package : {"fonts-dejavu-core", "fonts-wqy-microhei"}) {
    EXPECT_TRUE(std::regex_search(recommends, std::regex("(^|[ ,|])" + package + "($|[ ,(])")))
        << package << " missing from " << recommends;
  }
}

TEST_F(PackageTest, DesktopEntryAndAppStreamDataValidate) {
  const fs::path desktop = root() / "usr/share/applications" / (kAppId + ".desktop");
  const ProgramResult entry = run({tool("desktop-file-validate"), desktop});
  EXPECT_EQ(entry.status, 0) << entry.out << entry.err;
  // The validator can print warnings and still exit with 0, so its output has to be empty as well.
  EXPECT_EQ(entry.out + entry.err, "");
  // It opens the game library, and claims no kind of file: a folder opened
  // on the desktop stays the file manager's.
  const std::string text = readFile(desktop);
  // The line ends on both sides pin the whole line, so a further argument after --library would
  // fail.
  EXPECT_NE(text.find("\nExec=vex091 --library\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("MimeType="), std::string::npos) << text;

  const fs::path metainfo = root() / "usr/share/metainfo" / (kAppId + ".metainfo.xml");
  // With --no-net the addresses in the metainfo are not fetched, and the result does not depend on
  // a connection.
  const ProgramResult file = run({tool("appstreamcli"), "validate", "--no-net", metainfo});
  EXPECT_EQ(file.status, 0) << file.out << file.err;
  // The whole tree: the metainfo's launchable and icon are the installed ones.
  const ProgramResult tree = run({tool("appstreamcli"), "validate-tree", "--no-net", root()});
  EXPECT_EQ(tree.status, 0) << tree.out << tree.err;
}

// The pictures the metainfo shows are the project's own screenshots of the
// demo (scripts/take-screenshots.sh), at the size it gives.
TEST_F(PackageTest, MetainfoScreenshotsAreThoseTakenFromTheDemo) {
  const std::string metainfo = readFile(root() / "usr/share/metainfo" / (kAppId + ".metainfo.xml"));
  // The groups are width, height and file name. The pattern itself contains a parenthesis followed
  // by a quote, which would end a raw string without the re delimiter.
  const std::regex image(R"re(<image type="source" width="(\d+)" height="(\d+)">[^<]*/screenshots/([a-z_]+\.png)</image>)re");
  int count = 0;
  for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image); it != std::sregex_iterator(); ++it) {
    ++count;
    const std::string png = readFile(kSourceDir / "packaging/screenshots" / (*it)[3].str());
    // A PNG has its width at byte 16 and its height at byte 20, after the signature and the first
    // chunk's length and type, so 24 bytes are needed. A missing picture reads as empty and stops
    // here, before bytes are indexed.
    ASSERT_GE(png.size(), 24u) << (*it)[3];
    auto bigEndian = [&](std::size_t at) {
      // The highest byte comes first: 00 00 02 80 gives 640.
      return std::to_string((std::uint8_t(png[at]) << 24) | (std::uint8_t(png[at + 1]) << 16) |
                            (std::uint8_t(png[at + 2]) << 8) | std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(bigEndian(16) + "x" + bigEndian(20), (*it)[1].str() + "x" + (*it)[2].str()) << (*it)[3];
  }
  // If the pattern matched nothing, the loop would check nothing and the test would pass.
  EXPECT_GT(count, 0);
}

TEST_F(PackageTest, LintianReportsNoError) {
  const ProgramResult lintian = run({tool("lintian"), "--fail-on", "error", package_});
  EXPECT_EQ(lintian.status, 0) << lintian.out << lintian.err;
  EXPECT_EQ(lintian.out.find("E: "), std::string::npos) << lintian.out;
}

TEST_F(PackageTest, UnpackedProgramsConvertCompileAndPlayAGame) {
  // The steps build on each other in this folder: start.txt names room.blp, which bmp2blp has to
  // make first, and vexrun and the player need the script that sclm2 compiles.
  const fs::path game = folder_ / "game";
  fs::create_directory(game);
  writeFile(game / "room.bmp", bitmap24());
  writeFile(game / "bell.wav", wave());
  writeFile(game / "start.txt",
            "wnd_title 小さなゲーム:\nload_image room.blp:\nshow_image:\nwave_play bell.wav:\n'こんにちは。'\nend:\n");

  const ProgramResult converted = run({program("bmp2blp"), "room.bmp"}, game);
  ASSERT_EQ(converted.status, 0) << converted.out << converted.err;
  ASSERT_TRUE(fs::exists(game / "room.blp"));
  const ProgramResult reduced = run({program("razodize"), "-o", "reduced", "start.txt"}, game);
  EXPECT_EQ(reduced.status, 0) << reduced.out << reduced.err;
  // The player takes the first compiled script it finds and prints a note when there are several,
  // so only the one from sclm2 may remain.
  fs::remove(game / "reduced.asm");
  const ProgramResult compiled = run({program("sclm2"), "-o", "script", "start.txt"}, game);
  ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;

  const ProgramResult checked = run({program("vexrun"), "--check", "."}, game);
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  const ProgramResult traced = run({program("vexrun"), "."}, game);
  EXPECT_EQ(traced.status, 0) << traced.err;
  EXPECT_NE(traced.out.find("message \"こんにちは。\""), std::string::npos) << traced.out;

  // The player itself, on SDL's dummy video and sound drivers: it types the
  // message out, plays the wave and ends, writing its settings.
  const fs::path runtime = folder_ / "runtime";
  // A runtime folder of the test's own keeps this run apart from a player open in the user's
  // session.
  fs::create_directory(runtime);
  const ProgramResult played = run({program("vex091"), "."}, game,
                                   {{"SDL_VIDEODRIVER", "dummy"},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"XDG_RUNTIME_DIR", runtime.string()}});
  EXPECT_EQ(played.status, 0) << played.err;
  // The status alone does not show that the game ran, since the player also returns 0 when another
  // copy holds its lock; the settings file does.
  EXPECT_TRUE(fs::exists(game / "Savedata/system.dat"));
}

// The guide's first commands, from the installed package alone.
TEST_F(PackageTest, TheGuidesFirstGameCompilesAndChecksFromTheInstalledExamples) {
  const fs::path game = folder_ / "mygame";
  // The game is compiled in a copy, so that the output does not land in the unpacked package.
  fs::copy(root() / "usr/share/doc/vex091/examples/starter", game, fs::copy_options::recursive);
  const ProgramResult compiled = run({program("sclm2"), "start.txt"}, game);
  ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
  const ProgramResult checked = run({program("vexrun"), "--check"}, game);
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_EQ(run({program("vexrun"), "--choose", "2"}, game).status, 0);

  const fs::path demo = folder_ / "demo";
  fs::copy(root() / "usr/share/doc/vex091/examples/demo", demo, fs::copy_options::recursive);
  const std::string makeAssets = (root() / "usr/share/doc/vex091/examples/make_assets.py").string();
  // The pictures are made in the demo's copy before vexrun checks the game there. The script comes
  // from the package, only the interpreter from the system.
  ASSERT_EQ(run({tool("python3"), makeAssets, "."}, demo).status, 0);
  ASSERT_EQ(run({program("sclm2"), "-o", "script", "start.txt", "scene2.txt"}, demo).status, 0);
  const ProgramResult demoChecked = run({program("vexrun"), "--check"}, demo);
  EXPECT_EQ(demoChecked.status, 0) << demoChecked.out << demoChecked.err;
}

// Searches the raw bytes of the files, programs included, because a path of the build machine
// would lead nowhere on the machine where the package is installed.
TEST_F(PackageTest, NothingInItNamesTheSourceOrBuildTree) {
  for (const auto& entry : fs::recursive_directory_iterator(root())) {
    // Links are followed here, so the linked completion file is read once under each of its names.
    if (!entry.is_regular_file()) continue;
    const std::string bytes = readFile(entry.path());
    for (const fs::path& tree : {kSourceDir, kBuildDir}) {
      EXPECT_EQ(bytes.find(tree.string()), std::string::npos) << entry.path() << " names " << tree;
    }
  }
}

}  // namespace
}  // namespace vex::testing
