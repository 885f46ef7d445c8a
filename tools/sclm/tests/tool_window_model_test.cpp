/*
 * Exercises the logic behind the tool window without any widgets: settings files, searching,
 * reordering, deleting and converting. Each test opens a model over a temporary folder, acts on it
 * as the buttons would, and compares the file list, the written files and the recorded boxes.
 * Opening reads the settings, so files for that step come first, and closing is what writes them
 * back. Box texts are compared in UTF-8, although the model produces them in Shift-JIS.
 */
#include "tools/sclm/tool_window_model.h"

#include "boxes/testing/recording_box_reporter.h"
#include "common/testing/script_bytes.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace vex::sclm {
namespace {

using Names = std::vector<std::string>;

class ToolWindowModelTest : public testing::Test {
 protected:
  // A second call replaces the model, which ends the life of any reference returned earlier; the
  // folder and recorded boxes carry over.
  ToolWindowModel& open(ToolVariant variant = ToolVariant::Sclm2) {
    model_.emplace(variant, GamePath(folder.path()), boxes);
    model_->open();
    return *model_;
  }
  ToolWindowModel& withList(Names names, ToolVariant variant = ToolVariant::Sclm2) {
    ToolWindowModel& model = open(variant);
    // Names are added after opening, so they skip the check that drops saved files that are gone
    // and need not exist.
    for (const std::string& name : names) {
      model.fileList().append(name);
    }
    return model;
  }
  // The single box shown since the last call, as (title, text) in UTF-8.
  std::pair<std::string, std::string> onlyBox() {
    // A function that returns a value cannot use ASSERT, hence the separate check before back() is
    // called on the list.
    EXPECT_EQ(boxes.boxes.size(), 1u);
    if (boxes.boxes.empty()) {
      return {};
    }
    const RecordedBox box = boxes.boxes.back();
    // Clearing lets one test check several boxes in turn.
    boxes.boxes.clear();
    return {*cp932ToUtf8(box.title), *cp932ToUtf8(box.text)};
  }

  TempFolder folder;
  RecordingBoxReporter boxes;

 private:
  std::optional<ToolWindowModel> model_;
};

using Box = std::pair<std::string, std::string>;

TEST_F(ToolWindowModelTest, OpensWithDefaultsWithoutSettingsFiles) {
  ToolWindowModel& model = open();
  EXPECT_EQ(model.outputName(), "script");
  EXPECT_EQ(model.extension(), "txt");
  EXPECT_TRUE(model.fileList().empty());
  EXPECT_EQ(model.keywords(), CommandKeywords{});
}

TEST_F(ToolWindowModelTest, OpensTheSavedListWithoutFilesThatAreGone) {
  folder.write("a.txt", "");
  folder.write("c.txt", "");
  folder.write("razoDize.dat", "game\r\nsrc\r\nc.txt\r\nb.txt\r\na.txt\r\n");
  ToolWindowModel& model = open();
  EXPECT_EQ(model.outputName(), "game");
  EXPECT_EQ(model.extension(), "src");
  // The missing b.txt is dropped, and the rest keep their saved order instead of being sorted.
  EXPECT_EQ(model.fileList().names(), (Names{"c.txt", "a.txt"}));
}

TEST_F(ToolWindowModelTest, SavedLinesAreCutToTheirLimits) {
  // 251 letters and ".txt" make 255 bytes, the longest name a list line can hold.
  const std::string longName(251, 'n');
  folder.write(longName + ".txt", "");
  // The output name has 300 bytes and is cut to 254. The first list line has 256 and loses its
  // final x, so both lines end up naming the same file, and the duplicate stays.
  folder.write("razoDize.dat", std::string(300, 'o') + "\r\ntxt\r\n" + longName + ".txtx\r\n" + longName + ".txt\r\n");
  ToolWindowModel& model = open();
  EXPECT_EQ(model.outputName(), std::string(254, 'o'));
  // The first name is cut to 255 bytes, which is the existing file's name.
  EXPECT_EQ(model.fileList().names(), (Names{longName + ".txt", longName + ".txt"}));
}

TEST_F(ToolWindowModelTest, CloseWritesBothSettingsFilesForSclm2) {
  ToolWindowModel& model = withList({"b.txt", "a.txt"});
  model.setOutputName("game");
  CommandKeywords keywords;
  keywords.setKeyword(Command::End, "fin");
  model.setKeywords(keywords);
  model.close();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(folder.read("razoDize.dat"), "game\r\ntxt\r\nb.txt\r\na.txt\r\n");
  // The end command's word comes first in the file, so the changed word is followed by the
  // unchanged "p".
  EXPECT_TRUE(folder.read("sclm2cmd.dat").starts_with("fin\r\np\r\n"));

  ToolWindowModel& reopened = open();
  EXPECT_EQ(reopened.keywords().keyword(Command::End), "fin");
}

TEST_F(ToolWindowModelTest, RazodizeHasNoKeywordFile) {
  folder.write("sclm2cmd.dat", "fin\r\n");
  ToolWindowModel& model = open(ToolVariant::Razodize);
  // The saved "fin" is ignored, and the built-in word stays.
  EXPECT_EQ(model.keywords().keyword(Command::End), "end");
  folder.write("sclm2cmd.dat", "");
  // The file has to be gone before closing, so that its absence afterwards proves that closing did
  // not write it.
  std::filesystem::remove(folder.path() / "sclm2cmd.dat");
  model.close();
  EXPECT_TRUE(folder.exists("razoDize.dat"));
  EXPECT_FALSE(folder.exists("sclm2cmd.dat"));
}

TEST_F(ToolWindowModelTest, KeywordSaveFailureIsReported) {
  // A directory under the file's name makes the save fail, while razoDize.dat can still be
  // written, so one box is expected.
  std::filesystem::create_directory(folder.path() / "sclm2cmd.dat");
  open().close();
  EXPECT_EQ(onlyBox(), Box("おおっと", "コマンドの保存に失敗しました。"));
}

TEST_F(ToolWindowModelTest, SearchListsMatchingFilesOnly) {
  folder.write("a.txt", "");
  folder.write("B.TXT", "");
  folder.write("c.text", "");
  std::filesystem::create_directory(folder.path() / "dir.txt");
  ToolWindowModel& model = withList({"old.txt"});
  model.search();
  EXPECT_TRUE(boxes.boxes.empty());
  Names names = model.fileList().names();
  // The order of search results is not fixed, so they are sorted before comparing; by byte value
  // "B" comes before "a".
  std::sort(names.begin(), names.end());
  // Letter case is ignored, ".text" does not count as ".txt", the directory is skipped, and the
  // earlier entry old.txt is replaced.
  EXPECT_EQ(names, (Names{"B.TXT", "a.txt"}));
}

TEST_F(ToolWindowModelTest, SearchReportsAnEmptyExtensionOrNoMatch) {
  ToolWindowModel& model = withList({"old.txt"});
  model.setExtension("");
  model.search();
  EXPECT_EQ(onlyBox(), Box("おおっと", "検索する拡張子が入力されていない。"));
  // The old list is emptied even though the search itself could not run.
  EXPECT_TRUE(model.fileList().empty());

  model.setExtension("scn");
  model.search();
  EXPECT_EQ(onlyBox(), Box("おおっと", "*.scnファイルは発見できませんでした。"));
}

TEST_F(ToolWindowModelTest, SearchUsesElevenBytesOfTheExtension) {
  folder.write("a.abcdefghijk", "");
  ToolWindowModel& model = open();
  // Fourteen letters are cut to the first eleven, "abcdefghijk", which matches the file above.
  model.setExtension("abcdefghijklmn");
  model.search();
  EXPECT_EQ(model.fileList().names(), (Names{"a.abcdefghijk"}));
}

TEST_F(ToolWindowModelTest, MovesTheCurrentItemAndKeepsItAtTheEnds) {
  ToolWindowModel& model = withList({"a", "b", "c"});
  FileList& list = model.fileList();
  list.setCurrent(0);
  // Moving past either end changes nothing and shows no box.
  model.moveUp();
  EXPECT_EQ(list.names(), (Names{"a", "b", "c"}));
  model.moveDown();
  // The list goes from a, b, c to b, a, c and then b, c, a; the current index follows "a" from 0
  // to 2, so repeated calls move the same item.
  model.moveDown();
  EXPECT_EQ(list.names(), (Names{"b", "c", "a"}));
  EXPECT_EQ(list.current(), 2u);
  model.moveDown();
  EXPECT_EQ(list.names(), (Names{"b", "c", "a"}));
  model.moveUp();
  EXPECT_EQ(list.names(), (Names{"b", "a", "c"}));
  EXPECT_EQ(list.current(), 1u);
  EXPECT_TRUE(list.isSelected(1));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ToolWindowModelTest, MoveAndDeleteReportAnEmptyListOrNoSelection) {
  ToolWindowModel& empty = open();
  empty.moveUp();
  // An empty list is reported before a missing selection, with its own title and text.
  EXPECT_EQ(onlyBox(), Box("おおっと", "移動するファイルがありません。"));
  empty.deleteItems();
  EXPECT_EQ(onlyBox(), Box("おおっと", "削除するファイルがありません。"));
  empty.convert();
  EXPECT_EQ(onlyBox(), Box("おおっと", "変換するファイルがありません。"));

  // This replaces the model, so `empty` must not be used from here on.
  ToolWindowModel& model = withList({"a", "b"});
  model.moveDown();
  EXPECT_EQ(onlyBox(), Box("結果報告", "選択されていません。"));
  model.deleteItems();
  EXPECT_EQ(onlyBox(), Box("結果報告", "選択されていません。"));
}

TEST_F(ToolWindowModelTest, DeleteRemovesEverySelectedItem) {
  ToolWindowModel& model = withList({"a", "b", "c", "d"});
  model.fileList().setSelected(0, true);
  model.fileList().setSelected(2, true);
  model.fileList().setSelected(3, true);
  model.deleteItems();
  // Items 0, 2 and 3 go by their positions before the deletion; removing "a" must not shift the
  // later marks onto "b".
  EXPECT_EQ(model.fileList().names(), (Names{"b"}));
  EXPECT_FALSE(model.fileList().anySelected());
}

TEST_F(ToolWindowModelTest, RazodizeSelectsOneItemAndDeletesTheCurrentOne) {
  ToolWindowModel& model = withList({"a", "b", "c"}, ToolVariant::Razodize);
  FileList& list = model.fileList();
  list.setSelected(0, true);
  list.setSelected(2, true);
  // Selecting item 2 replaced the selection of item 0, as this variant holds one at a time.
  EXPECT_FALSE(list.isSelected(0));
  EXPECT_EQ(list.current(), 2u);
  model.deleteItems();
  EXPECT_EQ(list.names(), (Names{"a", "b"}));
  // The deletion left nothing current, so a second one reports this instead of removing a
  // neighbour.
  model.deleteItems();
  EXPECT_EQ(onlyBox(), Box("結果報告", "選択されていません。"));
}

TEST_F(ToolWindowModelTest, ConvertLinksEveryFileAndReportsSuccess) {
  folder.write("a.txt", "'A'p:\r\nload_script b:\r\n");
  folder.write("b.txt", "end:\r\n");
  ToolWindowModel& model = withList({"a.txt", "b.txt"});
  model.setOutputName("game");
  EXPECT_TRUE(model.convert());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // The kind is checked first because onlyBox clears the record and returns just the title and
  // text.
  EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Success);
  EXPECT_EQ(onlyBox(), Box("終了", "変換と連結が終了しました。"));
  const std::string file = folder.read("game.asm");
  EXPECT_TRUE(file.starts_with("RAZODIZE"));
  // The sum is a 14-byte header, 16 bytes for each of the two file entries, the script of a.txt,
  // and the two bytes of b.txt: its end command and the closing byte.
  EXPECT_EQ(file.size(), 14u + 16u + 16u + folder.read("a.obj").size() + 2u);
}

TEST_F(ToolWindowModelTest, ConvertStopsAtTheFirstFailure) {
  folder.write("a.txt", "oops\r\n");
  folder.write("b.txt", "end:\r\n");
  ToolWindowModel& model = withList({"a.txt", "b.txt"});
  EXPECT_FALSE(model.convert());
  EXPECT_EQ(onlyBox(), Box("処理中のファイル：a.txt", "1行目\nコマンドが理解できません。"));
  // Conversion follows list order, so b.txt is not reached after a.txt fails, and nothing is
  // linked.
  EXPECT_FALSE(folder.exists("b.obj"));
  EXPECT_FALSE(folder.exists("script.asm"));
}

TEST_F(ToolWindowModelTest, ConvertUsesTheCurrentKeywords) {
  folder.write("a.txt", "k:\r\n");
  ToolWindowModel& model = withList({"a.txt"});
  CommandKeywords keywords;
  keywords.setKeyword(Command::ClickWait, "k");
  model.setKeywords(keywords);
  EXPECT_TRUE(model.convert());
  // The word "k" compiles to op 2, followed by the closing zero; the length is given so that the
  // zero is part of the comparison.
  EXPECT_EQ(folder.read("a.obj"), std::string("\x02\x00", 2));
}

}  // namespace
}  // namespace vex::sclm
