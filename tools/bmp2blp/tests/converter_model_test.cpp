/*
 * Exercises the converter from single-file conversion up to the command line, against real files
 * in a temporary folder. Each fixture test gets a fresh folder, a reporter that records boxes
 * instead of showing them, and a model tied to both. Tests write synthetic bitmaps, run a command,
 * then compare the output bytes, the listed names and the exact sequence of boxes. The last test
 * swaps the recorder for the console reporter and checks its two streams and the exit status.
 */
#include "tools/bmp2blp/converter_model.h"
#include "common/binary_io.h"
#include "common/sjis.h"
#include "tools/bmp2blp/bitmap_converter.h"
#include "tools/bmp2blp/command_line.h"
#include "boxes/console_box_reporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vex::bmp2blp {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// One recorded call of show. The defaulted equality compares title, text and kind, so a whole
// vector of boxes can be checked for content and order at once.
struct Box {
  std::string title, text;
  BoxKind kind;
  bool operator==(const Box&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The stored
// bytes are CP932, so they are converted for a UTF-8 terminal, with "?" where the conversion gives
// nothing.
void PrintTo(const Box& box, std::ostream* out) {
  *out << cp932ToUtf8(box.title).value_or("?") << " / " << cp932ToUtf8(box.text).value_or("?")
       << (box.kind == BoxKind::Success ? " (success)" : " (failure)");
}

class RecordingBoxes : public BoxReporter {
 public:
  void show(std::string_view title, std::string_view text, BoxKind kind) override {
    // The views are copied into strings because the record is read long after the call that
    // supplied them has returned.
    boxes.push_back({std::string(title), std::string(text), kind});
  }
  std::vector<Box> boxes;
};

Box oops(const char* utf8) { return {Cp932Text("おおっと").str(), Cp932Text(utf8).str(), BoxKind::Failure}; }
const Box kFinished{Cp932Text("結果報告").str(), Cp932Text("ファイルの変換が終了しました。").str(), BoxKind::Success};
// Not built with oops: this box has the title of the success report but the kind of a failure.
const Box kNothingSelected{Cp932Text("結果報告").str(), Cp932Text("選択されていません。").str(), BoxKind::Failure};
const Box kFailed = oops("変換に失敗しました。");
const Box kTrueColourOnly = oops("24ビットカラーのビットマップファイル以外は使用できません。");

// A BMP whose pixel data starts at 60 (after 6 spare bytes) and runs to the
// end of the file, trailing bytes included.
Bytes bitmap(std::uint32_t width, std::uint32_t height, std::uint16_t bitCount, std::uint32_t compression = 0) {
  Bytes file(60, 0);
  file[0] = 'B';
  file[1] = 'M';
  // The pixel offset is 60, although the headers end at 14 + 40 = 54. A converter that assumed 54
  // would be caught by the comparison of output bytes.
  putU32(file, 10, 60);
  putU32(file, 14, 40);
  putU32(file, 18, width);
  putU32(file, 22, height);
  putU16(file, 26, 1);
  putU16(file, 28, bitCount);
  putU32(file, 30, compression);
  // Bytes 54 to 59 get a value that is easy to spot if the gap is copied by mistake.
  for (int i = 0; i < 6; ++i) file[54 + i] = 0xEE;
  // A 3 by 2 image at 24 bits needs 2 rows of 12 bytes (9 padded to a multiple of 4), so 27 bytes
  // leave 3 trailing ones. The file is 87 bytes long.
  for (int i = 0; i < 27; ++i) file.push_back(std::uint8_t(i * 5));
  return file;
}

class ConverterTest : public ::testing::Test {
 protected:
  static fs::path makeFolder() {
    // mkdtemp replaces the X characters in place, so the pattern has to be a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "vex-bmp2blp-XXXXXX").string();
    return mkdtemp(pattern.data());
  }
  ~ConverterTest() override { fs::remove_all(folder); }
  // ASSERT_TRUE returns from this helper only; after a failed write the test is marked as failed
  // but runs on.
  void write(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(writeFileAtomically(folder / name, bytes)); }
  Bytes read(const std::string& name) { return readWholeFile(folder / name, 1 << 20).value_or(Bytes{}); }
  std::vector<std::string> names() const {
    std::vector<std::string> listed;
    for (const fs::path& name : model.names()) listed.push_back(name.string());
    return listed;
  }

  // Declaration order matters: the folder and the recorder must exist before the model, which is
  // constructed from both.
  fs::path folder = makeFolder();
  RecordingBoxes boxes;
  ConverterModel model{folder, boxes};
};

TEST_F(ConverterTest, WritesHeaderAndEverythingFromThePixelOffset) {
  // The width does not fit in 16 bits: 0x10003 is expected to be stored as its low half, the bytes
  // 03 00.
  const Bytes source = bitmap(0x10003, 2, 24);
  write("bg01.bmp", source);
  EXPECT_EQ(convertBitmap(folder / "bg01.bmp"), ConversionResult::Converted);
  Bytes expected{'B', 'L', 0x03, 0x00, 0x02, 0x00, 24};
  expected.insert(expected.end(), source.begin() + 60, source.end());
  EXPECT_EQ(read("bg01.blp"), expected);
}

TEST_F(ConverterTest, OutputNameIsCutAtTheFirstDot) {
  // The cut is at the first dot, not the last, so "a.b.bmp" loses its middle part too. The folder
  // stays, and the new extension is lower case whatever the input's was.
  for (const auto& [input, output] :
       {std::pair{"bg01.bmp", "bg01.blp"}, {"a.b.bmp", "a.blp"}, {"SCENE.BMP", "SCENE.blp"}}) {
    EXPECT_EQ(blpNameFor(fs::path("dir") / input), fs::path("dir") / output) << input;
  }
}

TEST_F(ConverterTest, RefusedInputs) {
  Bytes cut = bitmap(3, 2, 24);
  // Fifty bytes keep the size, depth and compression fields intact but end before the 54 bytes of
  // headers do.
  cut.resize(50);
  Bytes offsetBeyond = bitmap(3, 2, 24);
  putU32(offsetBeyond, 10, 1000);
  struct Case {
    const char* what;
    Bytes file;
    ConversionResult result;
  };
  // The compressed rows also have a depth other than 24, yet expect Failed, so compression has to
  // be judged before depth.
  const Case cases[] = {
      {"8-bit", bitmap(3, 2, 8), ConversionResult::NotTrueColour},
      {"32-bit", bitmap(3, 2, 32), ConversionResult::NotTrueColour},
      {"run-length", bitmap(3, 2, 8, 1), ConversionResult::Failed},
      {"bit fields", bitmap(3, 2, 32, 3), ConversionResult::Failed},
      {"cut header", cut, ConversionResult::Failed},
      {"pixel offset beyond the file", offsetBeyond, ConversionResult::Failed},
  };
  for (const Case& c : cases) {
    write("in.bmp", c.file);
    EXPECT_EQ(convertBitmap(folder / "in.bmp"), c.result) << c.what;
    EXPECT_FALSE(fs::exists(folder / "in.blp")) << c.what;
  }
  EXPECT_EQ(convertBitmap(folder / "missing.bmp"), ConversionResult::Failed);
  EXPECT_EQ(convertBitmap(""), ConversionResult::Failed);
}

TEST_F(ConverterTest, ConvertStopsAtTheFirstFailureWithItsBoxes) {
  write("a.bmp", bitmap(3, 2, 24));
  write("b.bmp", bitmap(3, 2, 8));
  write("c.bmp", bitmap(3, 2, 24));
  // The 8-bit file sits in the middle, which shows both sides of the stop: a.blp stays, c.bmp is
  // not reached, and the list keeps its three names. The reason is reported before the general
  // failure.
  for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) model.add(name);
  EXPECT_FALSE(model.convert());
  EXPECT_EQ(boxes.boxes, (std::vector<Box>{kTrueColourOnly, kFailed}));
  EXPECT_TRUE(fs::exists(folder / "a.blp"));
  EXPECT_FALSE(fs::exists(folder / "c.blp"));
  EXPECT_EQ(model.names().size(), 3u);
}

TEST_F(ConverterTest, ConvertingTwiceGivesTheSameFiles) {
  write("a.bmp", bitmap(3, 2, 24));
  model.add("a.bmp");
  EXPECT_TRUE(model.convert());
  const Bytes first = read("a.blp");
  EXPECT_TRUE(model.convert());
  EXPECT_EQ(read("a.blp"), first);
  EXPECT_EQ(boxes.boxes, (std::vector<Box>{kFinished, kFinished}));
}

TEST_F(ConverterTest, SearchListsOnlyBitmapsAndSaysWhenThereAreNone) {
  model.search();
  EXPECT_TRUE(model.names().empty());
  EXPECT_EQ(boxes.boxes, (std::vector<Box>{oops("*.bmpファイルは発見できませんでした。")}));
  write("one.bmp", bitmap(3, 2, 24));
  write("TWO.BMP", bitmap(3, 2, 24));
  write("three.blp", {});
  fs::create_directory(folder / "dir.bmp");
  // A name already in the list must vanish, since search replaces the list instead of adding to
  // it.
  model.add("stale.bmp");
  model.search();
  std::vector<std::string> listed = names();
  // Directory iteration has no specified order, so the names are sorted first; upper case sorts
  // before lower case.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"TWO.BMP", "one.bmp"}));
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(ConverterTest, EmptyListBoxes) {
  EXPECT_FALSE(model.convert());
  // Index 0 is a selection, but past the end of an empty list: nothing is removed and no second
  // box appears.
  model.remove(0);
  EXPECT_EQ(boxes.boxes, (std::vector<Box>{oops("変換するファイルがありません。")}));
}

TEST_F(ConverterTest, DeleteAndMoveTheSelectedName) {
  for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) model.add(name);
  model.remove(std::nullopt);
  EXPECT_EQ(boxes.boxes, (std::vector<Box>{kNothingSelected}));
  // The list goes a b c, then b a c, then b c a. A move past either end returns the position
  // unchanged, and an index outside the list, such as 7, comes back as it was given.
  EXPECT_EQ(model.moveUp(0), 0u);
  EXPECT_EQ(model.moveDown(0), 1u);
  EXPECT_EQ(names(), (std::vector<std::string>{"b.bmp", "a.bmp", "c.bmp"}));
  EXPECT_EQ(model.moveDown(2), 2u);
  EXPECT_EQ(model.moveUp(2), 1u);
  EXPECT_EQ(names(), (std::vector<std::string>{"b.bmp", "c.bmp", "a.bmp"}));
  EXPECT_EQ(model.moveUp(std::nullopt), std::nullopt);
  EXPECT_EQ(model.moveDown(7), 7u);
  model.remove(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"b.bmp", "a.bmp"}));
}

TEST(CommandLine, ParsesTheThreeForms) {
  using Mode = CommandLine::Mode;
  struct Case {
    std::vector<std::string> arguments;
    Mode mode;
  };
  const Case cases[] = {
      {{}, Mode::Dialog},
      {{"--all"}, Mode::All},
      {{"a.bmp", "b.bmp"}, Mode::Files},
      {{"--help"}, Mode::Help},
      {{"--all", "a.bmp"}, Mode::Wrong},
      {{"a.bmp", "--bogus"}, Mode::Wrong},
  };
  for (const Case& c : cases) {
    const CommandLine parsed = parseCommandLine(c.arguments);
    EXPECT_EQ(parsed.mode, c.mode) << ::testing::PrintToString(c.arguments);
    // The file list is compared in this mode only; for the others the table makes no promise about
    // it.
    if (c.mode == Mode::Files) {
      EXPECT_EQ(parsed.files, c.arguments);
    }
  }
}

TEST_F(ConverterTest, CommandLinePrintsBoxesAndExitsWithTheirOutcome) {
  std::ostringstream out, err;
  ConsoleBoxReporter console(out, err);
  // Two boxes are expected from an empty folder: the search finds nothing, and the conversion that
  // still follows has nothing to convert.
  EXPECT_EQ(runConversion(parseCommandLine({"--all"}), folder, console), 1);
  EXPECT_EQ(err.str(), "おおっと\n*.bmpファイルは発見できませんでした。\nおおっと\n変換するファイルがありません。\n");

  write("a.bmp", bitmap(3, 2, 24));
  write("p.bmp", bitmap(3, 2, 8));
  // Only the error stream is cleared. The exact comparison of the output stream below therefore
  // also proves that the first run printed nothing there.
  err.str("");
  EXPECT_EQ(runConversion(parseCommandLine({"a.bmp"}), folder, console), 0);
  EXPECT_EQ(out.str(), "結果報告\nファイルの変換が終了しました。\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(runConversion(parseCommandLine({"p.bmp"}), folder, console), 1);
  EXPECT_EQ(err.str(),
            "おおっと\n24ビットカラーのビットマップファイル以外は使用できません。\nおおっと\n変換に失敗しました。\n");
}

}  // namespace
}  // namespace vex::bmp2blp
