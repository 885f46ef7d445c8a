/*
 * Checks how Shift-JIS names with either kind of slash become paths below a game's folder, how a
 * folder is listed by pattern, and the pattern matching itself. The fixture builds a small real
 * tree for each test, and a derived one adds entries named in raw Shift-JIS bytes. Resolving takes
 * an existing entry where one matches and otherwise keeps the given spelling, so a name can also
 * stand for a file yet to be written. The tree holds both "Data" and "data" and so needs a
 * case-sensitive file system.
 */
#include "common/game_path.h"

#include "common/sjis.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <set>

namespace vex {
namespace {

namespace fs = std::filesystem;

// A game folder:
//   Savedata/system.dat   script.asm   b.ASM   old.asm/ (a folder)
//   ソフト/readme.txt      Data/  data/
class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vexgame-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    // Folders are made before the files, because an output stream does not create missing parent
    // folders.
    for (const char* folder : {"Savedata", "ソフト", "Data", "data", "old.asm"}) {
      fs::create_directory(root / folder);
    }
    for (const char* file : {"Savedata/system.dat", "script.asm", "b.ASM", "ソフト/readme.txt", "notes.txt"}) {
      std::ofstream(root / file) << "x";
    }
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path root;
};

TEST_F(GameFolder, ResolvesComponentsToExistingEntriesIgnoringAsciiCase) {
  const GamePath game(root);
  const std::string soft = Cp932Text{"ソフト"}.str();  // its second byte is 0x5C, a backslash
  struct Case {
    std::string name;
    const char* expected;
  };
  // Empty parts and single dots drop out, so "savedata\\.\system.dat" has two components. A double
  // dot removes the component before it by name alone: "notes.txt\..\savedata" resolves although
  // notes.txt is a file, which the system itself would not walk through. Parts without an entry,
  // such as "newdir", keep their spelling, and an exact match comes before a case-blind one.
  const std::vector<Case> cases{
      {"savedata\\system.dat", "Savedata/system.dat"},
      {"SAVEDATA/SYSTEM.DAT", "Savedata/system.dat"},
      {"Savedata\\AutoSave.dat", "Savedata/AutoSave.dat"},
      {"newdir\\Save01.dat", "newdir/Save01.dat"},
      {"savedata\\\\.\\system.dat", "Savedata/system.dat"},
      {"notes.txt\\..\\savedata", "Savedata"},
      {soft + "\\README.TXT", "ソフト/readme.txt"},
      {"data", "data"},
      {"Data", "Data"},
  };
  for (const Case& c : cases) EXPECT_EQ(game.resolve(c.name), root / c.expected) << c.name;

  // With no exact entry the first case-blind match of the listing is taken.
  const auto folder = game.resolve("DATA");
  // The order of a directory listing is unspecified, so either folder is a correct answer.
  EXPECT_TRUE(folder == root / "Data" || folder == root / "data");
}

TEST_F(GameFolder, RefusesNamesThatLeaveTheFolder) {
  const GamePath game(root);
  // Refused are the empty name, names that start at a root, a server or a drive, and names that
  // climb out: "savedata\..\..\a.bmp" goes down one level and up two. The name with a zero byte is
  // given its length of 3, since a plain literal would end after the "a".
  const std::vector<std::string> refused{
      "",          "\\savedata\\system.dat",  "/etc/passwd",          "\\\\server\\share", "C:\\game\\a.bmp", "c:a.bmp",
      "..\\a.bmp", "savedata\\..\\..\\a.bmp", std::string("a\0b", 3),
      "\x82",  // no UTF-8 form
  };
  for (const std::string& name : refused) EXPECT_EQ(game.resolve(name), std::nullopt) << name;
}

TEST_F(GameFolder, ListsMatchingFilesInListingOrder) {
  const GamePath game(root);
  const auto asm_ = game.listFiles("", "*.asm");
  std::vector<std::string> names;
  for (const auto& file : asm_) names.push_back(file.sjisName);
  // Compared as a set first, so that a wrong selection is reported apart from a wrong order.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"script.asm", "b.ASM"}))
      << "case ignored, folders left out";

  // Lists the folder a second time to learn the expected order, relying on an unchanged folder
  // being listed the same way twice.
  std::vector<std::string> listingOrder;
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (name == "script.asm" || name == "b.ASM") listingOrder.push_back(name);
  }
  EXPECT_EQ(names, listingOrder);
  // The stored name can be joined to the root directly because ASCII names have the same bytes in
  // Shift-JIS and UTF-8.
  EXPECT_EQ(asm_.front().path, root / asm_.front().sjisName);

  // The folder name contains the byte 0x5C as the second half of a character, and splitting there
  // would look for a folder that does not exist.
  const auto inside = game.listFiles(Cp932Text{"ソフト"}.str(), "*.TXT");
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0].path, root / "ソフト" / "readme.txt");
  EXPECT_TRUE(game.listFiles("missing", "*").empty());
}

// Names as an archive unpacked without conversion leaves them: the raw
// Shift-JIS bytes, mostly not UTF-8, but some half-width katakana are:
// "ﾃｽ" is C3 BD, "ý" in UTF-8, and "ﾃｽﾄｱ" is "ýı".
class RawShiftJisNames : public GameFolder {
 protected:
  void SetUp() override {
    // The base class has to run first, as it creates the root that the raw entries go into.
    GameFolder::SetUp();
    sunset = Cp932Text{"夕焼け.bmp"}.str();
    pictures = Cp932Text{"画像"}.str();
    test = Cp932Text{"ﾃｽ.png"}.str();
    longerTest = Cp932Text{"ﾃｽﾄｱ.png"}.str();
    fs::create_directory(root / pictures);
    for (const std::string& file :
         {sunset, "Bg" + sunset, pictures + "/" + Cp932Text{"空.BMP"}.str(), test, longerTest}) {
      std::ofstream(root / file) << "raw";
    }
  }

  std::string sunset;
  std::string pictures;
  std::string test;
  std::string longerTest;
};

TEST_F(RawShiftJisNames, ANameMatchesTheEntryOfItsShiftJisBytesWhenNoUtf8EntryDoes) {
  const GamePath game(root);
  struct Case {
    std::string name;
    std::string expected;  // below the root
  };
  // ASCII case is ignored in raw names too, so "BG" finds "Bg". Below a raw folder, a new file
  // keeps the folder's raw bytes, so it is placed in the existing folder and not in a second one
  // with a UTF-8 name.
  const std::vector<Case> cases{
      {sunset, sunset},
      {"BG" + sunset, "Bg" + sunset},
      {pictures + "\\" + Cp932Text{"空.bmp"}.str(), pictures + "/" + Cp932Text{"空.BMP"}.str()},
      {pictures + "\\new.dat", pictures + "/new.dat"},
      {Cp932Text{"ﾃｽ.PNG"}.str(), test},
      {longerTest, longerTest},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game.resolve(c.name), root / c.expected) << c.expected;
  }
  EXPECT_EQ(game.findFile(sunset), root / sunset);

  // Differs from the wanted name in the case of its ending, while the raw entry matches byte for
  // byte; the encoding is therefore decided before the exactness of the match.
  std::ofstream(root / "夕焼け.BMP") << "utf-8";
  EXPECT_EQ(game.findFile(sunset), root / "夕焼け.BMP") << "the UTF-8 entry wins";
}

TEST_F(RawShiftJisNames, AreListedUnderTheirOwnBytes) {
  const auto files = GamePath(root).listFiles(pictures, "*.bmp");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].sjisName, Cp932Text{"空.BMP"}.str());
  EXPECT_EQ(files[0].path, root / pictures / Cp932Text{"空.BMP"}.str());

  std::vector<std::string> names;
  for (const auto& file : GamePath(root).listFiles("", "*.png")) names.push_back(file.sjisName);
  // Sorted because the listing order is unspecified. The shorter name comes first: after C3 BD it
  // has a dot, 0x2E, where the longer one has 0xC4.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{test, longerTest}));
}

TEST(MatchesPattern, HandlesStarsQuestionMarksAndDoubleByteCharacters) {
  const std::string a = Cp932Text{"ア"}.str();   // 0x83 0x41
  const std::string di = Cp932Text{"ヂ"}.str();  // 0x83 0x61
  struct Case {
    std::string name;
    std::string pattern;
    bool matches;
  };
  // A question mark takes one character, not one byte, so it covers the two bytes of "ア". The
  // bytes 0x41 and 0x61 differ like "A" and "a" but are second bytes here and are compared
  // exactly. In "a.asm.asm" the star has to give up the first ".asm" and reach on to the last one.
  const std::vector<Case> cases{
      {"script.asm", "*.asm", true},
      {"SCRIPT.ASM", "*.asm", true},
      {".asm", "*.asm", true},
      {"script.asm.bak", "*.asm", false},
      {"a.asm.asm", "*.asm", true},
      {"scriptasm", "*.asm", false},
      {"a.txt", "?.txt", true},
      {a + ".txt", "?.txt", true},
      {"ab.txt", "?.txt", false},
      {a + ".txt", di + ".txt", false},
      {"anything", "*", true},
      {"", "*", true},
      {"", "?", false},
      {"abc", "a*c*", true},
      {"abc", "abc", true},
      {"abcd", "abc", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

}  // namespace
}  // namespace vex
