/*
 * Checks the codec and the file access for a pair of language codes, the game's and the
 * interface's, against bytes that fileOf lays out by hand: a magic, then each code after a
 * one-byte length. The codec tests work on such bytes in memory, so encoder and decoder are each
 * held to the layout and not just to each other. The last two tests use a temporary game folder
 * with a save folder in it. The steps of the last one share one file, so their order matters.
 */
#include "player/persist/language_file.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes fileOf(std::string_view magic, std::string_view game, std::string_view interface) {
  Bytes bytes(magic.begin(), magic.end());
  for (const std::string_view code : {game, interface}) {
    bytes.push_back(std::uint8_t(code.size()));
    bytes.insert(bytes.end(), code.begin(), code.end());
  }
  return bytes;
}

TEST(LanguageFileTest, WritesTheMagicThenEachCodeAfterItsLength) {
  EXPECT_EQ(encodeLanguageFile({"zh_CN", ""}), fileOf("VXLANG01", "zh_CN", ""));
  EXPECT_EQ(decodeLanguageFile(fileOf("VXLANG01", "sr@latin", "fr")), (LanguageChoice{"sr@latin", "fr"}));
  EXPECT_EQ(decodeLanguageFile(fileOf("VXLANG01", "", "")), (LanguageChoice{}));
}

TEST(LanguageFileTest, RefusesAnotherMagicAFileCutShortAndWhatNamesNoLanguage) {
  Bytes cutShort = fileOf("VXLANG01", "fr", "");
  // The byte lost is the zero length of the empty interface code, so even an empty code needs its
  // length byte.
  cutShort.pop_back();
  Bytes overlong = fileOf("VXLANG01", "fr", "");
  // Index 8 is the first byte after the eight of the magic. The file has 12 bytes, so only 3
  // follow this length.
  overlong[8] = 200;  // the length runs past the end
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"another version", fileOf("VXLANG02", "fr", "")},
      {"cut short", cutShort},
      {"a length past the end", overlong},
      {"empty", {}},
      {"a path", fileOf("VXLANG01", "../fr", "")},
      {"a hidden name", fileOf("VXLANG01", ".po", "")},
      {"a space", fileOf("VXLANG01", "", "f r")},
      {"too long", fileOf("VXLANG01", std::string(kLongestLanguageCode + 1, 'a'), "")},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeLanguageFile(c.bytes), std::nullopt) << c.what;
  // The encoder refuses a bad code too, so one cannot reach the disk and be refused only at the
  // next start.
  EXPECT_EQ(encodeLanguageFile({"fr/../x", ""}), std::nullopt);
}

TEST(LanguageFileTest, GoesToTheSaveFolderWhateverItsLetterCaseAndReadsBack) {
  const sclm::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "Savedata");
  EXPECT_EQ(readLanguageFile(GamePath(folder.path())), std::nullopt) << "no file yet";
  ASSERT_TRUE(writeLanguageFile(GamePath(folder.path()), {"ar", "ar"}));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Savedata" / "Language.dat"));
  EXPECT_EQ(readLanguageFile(GamePath(folder.path())), (LanguageChoice{"ar", "ar"}));
  folder.write("Savedata/Language.dat", "VXLANG01");
  EXPECT_EQ(readLanguageFile(GamePath(folder.path())), std::nullopt) << "a broken file";
}

TEST(LanguageFileTest, KeepsTheInterfaceLanguageAskedForBesideTheGamesAndPlaysItWhenNoneIsAsked) {
  const sclm::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "Savedata");
  const GamePath game(folder.path());
  ASSERT_TRUE(writeLanguageFile(game, {"fr", ""}));
  const struct {
    std::string_view asked;
    std::string played;
    LanguageChoice kept;
  } steps[] = {
      {"", "", {"fr", ""}},                          // nothing kept: follows the game's language
      {"en", "en", {"fr", "en"}},                    // asked for: played and kept
      {"", "en", {"fr", "en"}},                      // the next start plays the kept one
      {"ja", "ja", {"fr", "ja"}},                    // the original's interface over a translation
      {kFollowGameLanguage, "", {"fr", ""}},         // following the game's language again
      {"", "", {"fr", ""}},
  };
  // The call itself updates the file, and each step starts from what the step before left. The
  // third plays "en" only because the second stored it. The game's code has to stay "fr"
  // throughout.
  for (const auto& step : steps) {
    EXPECT_EQ(interfaceLanguageToPlay(game, step.asked).language, step.played) << step.asked;
    EXPECT_EQ(readLanguageFile(game), step.kept) << step.asked;
  }
}

}  // namespace
}  // namespace vex
