/*
 * Checks the listing, the choice, the string lookup and the file replacement of GameLanguage
 * against real files in a temporary folder. Each test gets a fresh folder from the fixture, with
 * one readable translation, one broken one and a language folder holding a single picture.
 */
#include "player/language/game_language.h"

#include "common/sjis.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vex {
namespace {

// The second entry has a context, so it answers for a choice caption but not for a message with
// the same text.
constexpr std::string_view kFrench =
    "msgid \"\"\nmsgstr \"\"\n\"Language: fr\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
    "msgid \"夜になった。\"\nmsgstr \"La nuit tomba.\"\n\n"
    "msgctxt \"choice caption\"\nmsgid \"行く\"\nmsgstr \"Y aller\"\n";

class GameLanguageTest : public ::testing::Test {
 protected:
  GameLanguageTest() {
    std::filesystem::create_directories(folder_.path() / "translations" / "fr");
    folder_.write("translations/fr.po", kFrench);
    // The third line is no PO keyword, which fixes the line number in the expected problem. The
    // file is still listed, because listing looks at names and does not read the contents.
    folder_.write("translations/ar.po", "msgid \"a\"\nmsgstr \"b\"\nnonsense\n");
    folder_.write("translations/notes.txt", "");
    // Spelled unlike both the game's title.png and the name the test asks for, so that the lookup
    // has to ignore case.
    folder_.write("translations/fr/Title.png", "");
    folder_.write("title.png", "");
  }
  sclm::TempFolder folder_;
};

TEST_F(GameLanguageTest, ListsTheOriginalThenEveryTranslationByItsOwnName) {
  const GameLanguage language{GamePath(folder_.path())};
  ASSERT_EQ(language.available().size(), 3u);
  EXPECT_EQ(language.available()[0].code, "");
  EXPECT_EQ(language.available()[0].name, "日本語");
  EXPECT_EQ(language.available()[1].code, "ar");
  EXPECT_EQ(language.available()[1].name, "العربية");
  EXPECT_EQ(language.available()[2].name, "Français");
  EXPECT_TRUE(language.hasTranslations());

  // A folder without translations still lists the original, which alone does not count as a
  // translation.
  const sclm::TempFolder bare;
  EXPECT_FALSE(GameLanguage(GamePath(bare.path())).hasTranslations());
}

TEST_F(GameLanguageTest, LooksStringsUpInTheChosenTranslationOnly) {
  GameLanguage language{GamePath(folder_.path())};
  const std::string night = Cp932Text("夜になった。").str();
  EXPECT_EQ(language.find(sclm::TextKind::Message, night), nullptr) << "the original plays";
  ASSERT_TRUE(language.choose("fr"));
  EXPECT_EQ(language.textLanguage(), "fr");
  ASSERT_NE(language.find(sclm::TextKind::Message, night), nullptr);
  EXPECT_EQ(*language.find(sclm::TextKind::Message, night), "La nuit tomba.");
  EXPECT_EQ(*language.find(sclm::TextKind::Caption, Cp932Text("行く").str()), "Y aller");
  EXPECT_EQ(language.find(sclm::TextKind::Message, Cp932Text("行く").str()), nullptr);
  ASSERT_TRUE(language.choose(""));
  EXPECT_EQ(language.find(sclm::TextKind::Message, night), nullptr);
  EXPECT_EQ(language.textLanguage(), "ja");
}

TEST_F(GameLanguageTest, ATranslationThatCannotBeReadLeavesTheOriginalAndSaysWhy) {
  GameLanguage language{GamePath(folder_.path())};
  // A working translation is chosen first, to show that the failed choice drops it.
  ASSERT_TRUE(language.choose("fr"));
  EXPECT_FALSE(language.choose("ar"));
  EXPECT_EQ(language.problem(), "translations/ar.po:3: keyword \"nonsense\" unknown");
  EXPECT_FALSE(language.translates());
  EXPECT_FALSE(language.choose("de"));
  EXPECT_EQ(language.problem(), "translations/de.po: no such translation");
  // The path would lead out of the translations folder; it is no listed code.
  EXPECT_FALSE(language.choose("../fr"));
}

TEST_F(GameLanguageTest, AFileOfTheLanguagesFolderStandsInForTheGamesOwn) {
  GameLanguage language{GamePath(folder_.path())};
  EXPECT_EQ(language.fileName("TITLE.PNG"), "TITLE.PNG");
  ASSERT_TRUE(language.choose("fr"));
  // The answer keeps the spelling asked for, not that of the file on disk.
  EXPECT_EQ(language.fileName("TITLE.PNG"), "translations\\fr\\TITLE.PNG");
  EXPECT_EQ(language.fileName("bell.wav"), "bell.wav");
}

}  // namespace
}  // namespace vex
