// A game played in a translation of its folder: the page drawn from the
// translation, the translation's own pictures, a page too long for the
// window going on after a click, another language chosen mid-game, and the
// files the game writes, which are the original's byte for byte.

#include "player/core/tests/play_records_fixture.h"
#include "player/locale/interface_language.h"
#include "player/persist/save_slots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

// Must differ from the fixture's greys, or a pixel could not tell the translated picture from the
// original.
constexpr std::uint8_t kTranslatedGrey = 0xC0;

// Builds a catalogue with a header, the window title under its own context, and the first two
// pages. The second page's text is pasted in unescaped, so it must hold no quotes, backslashes or
// line breaks.
std::string englishPo(std::string_view secondPage) {
  return "msgid \"\"\nmsgstr \"\"\n\"Language: en\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
         "msgctxt \"window title\"\nmsgid \"三頁\"\nmsgstr \"Three Pages\"\n\n"
         "msgid \"一頁目。\"\nmsgstr \"The first page.\"\n\n"
         "msgid \"二頁目。\"\nmsgstr \"" +
         std::string(secondPage) + "\"\n";
}

class TranslatedPlayTest : public PlayRecordsFixture {
 protected:
  // The folders come first, because opening a file for writing does not create them. The picture's
  // name is in capitals while the script asks for "b.bmp", so finding it must not depend on case.
  TranslatedPlayTest() {
    fs::create_directories(folder_ / "translations" / "en");
    writeFile("translations/en/B.BMP", greyBmp(640, 480, kTranslatedGrey));
    writePo(englishPo("The second page."));
  }
  // Replaces the whole catalogue. The temporary stream closes it at the end of the statement, so a
  // game started next reads it complete.
  void writePo(const std::string& text) { std::ofstream(folder_ / "translations" / "en.po") << text; }
  // The language has to be set before start(), while the settings are changed on the started game.
  // An empty language plays the original.
  Game& startIn(std::string language, bool interfaceFollowsLanguage = false) {
    makeGame(false);
    game_->setInterfaceFollowsLanguage(interfaceFollowsLanguage);
    game_->setStartLanguage(std::move(language));
    game_->start();
    game_->changeSettings([](Settings& s) {
      s.messageSpeed = MessageSpeed::NoWait;
      s.screenEffects = false;
    });
    runUntilWait();
    return *game_;
  }
  // A file that cannot be opened gives an empty string, so two missing files would compare equal.
  std::string fileText(const fs::path& relative) const {
    std::ifstream in(folder_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Pixels of the message window's text area that are the text's white.
  std::size_t textPixels() {
    // Counts pure white only, so the blended edge pixels of smoothed glyphs are left out.
    std::size_t count = 0;
    for (std::int32_t y = 25; y < 440; ++y)
      for (std::int32_t x = 25; x < 615; ++x) count += headless_.window().pixel(x, y) == 0xFFFFFF;
    return count;
  }
  const TranslatedPage& page() const { return game_->messageWindow().translatedPage(); }
};

TEST_F(TranslatedPlayTest, ThePageTitleAndPicturesAreTheTranslationsWhileTheScriptsPageStaysTheOriginal) {
  startIn("en");
  EXPECT_EQ(headless_.window().utf8Title(), "Three Pages");
  EXPECT_EQ(page().text(), "The first page.");
  // The text above is only state; this shows that something was drawn from it.
  EXPECT_GT(textPixels(), 100u);
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("一頁目。")) << "the script's own page";
  nextPage();
  EXPECT_EQ(windowPixel(), grey(kTranslatedGrey)) << "translations/en/B.BMP for b.bmp";
  EXPECT_EQ(game_->images().currentPicture().name(), "b.bmp") << "the name the saves keep";

  // Back in the original the window draws the script's own page, so the translated page has to be
  // empty.
  game_->chooseLanguage("");
  EXPECT_TRUE(page().empty());
  EXPECT_EQ(headless_.window().title(), cp932("三頁"));
}

TEST_F(TranslatedPlayTest, ASaveMadeInTheTranslationIsTheOriginalsFileAndLoadsThereOnTheSamePage) {
  startIn("en");
  nextPage();
  game_->records().saveToSlot(1);
  const std::string english = fileText(SaveSlots::slotFileName(1));
  const std::string englishReadFlags = fileText("Savedata/Yonda.dat");
  // Guards the comparison further down, which two missing files would pass.
  ASSERT_FALSE(english.empty());
  // The first game must be gone before another starts in the same folder, so that only the files
  // carry anything over.
  game_.reset();

  startIn("");
  game_->records().loadFromSlot(1);
  runUntilWait();
  EXPECT_EQ(game_->records().autoSaveRecord().position, secondPageAt_);
  EXPECT_EQ(game_->messageWindow().pageText().view(), cp932("二頁目。"));
  // Saving the loaded page again from the original must give the same bytes, although slot 1 was
  // written in English.
  game_->records().saveToSlot(2);
  EXPECT_EQ(fileText(SaveSlots::slotFileName(2)), english);
  EXPECT_EQ(fileText("Savedata/Yonda.dat"), englishReadFlags);
}

TEST_F(TranslatedPlayTest, APageTooLongForTheWindowGoesOnAfterAClickWithoutPassingAReadUnit) {
  startIn("");
  nextPage();
  // The counter at the second page's click wait in the original, which the translated play must
  // reach only after its extra click.
  const std::uint16_t originalUnits = game_->scriptRunner().unitCounter();
  game_.reset();

  std::string longPage;
  // The sentence has 44 characters with its final space, so the page is 40 × 44 = 1760 characters
  // long. All are ASCII, so byte positions and characters agree.
  for (int sentence = 0; sentence < 40; ++sentence) longPage += "The wind was strong on the hill that night. ";
  writePo(englishPo(longPage));
  startIn("en");
  nextPage();
  ASSERT_TRUE(page().overflows());
  EXPECT_TRUE(waitsForAClick());
  const std::uint16_t units = game_->scriptRunner().unitCounter();
  EXPECT_LT(units, originalUnits) << "the script's click wait is still to come";
  // No line ends inside a word: each ends at a space, or where the text does.
  for (const LaidOutLine& line : page().layout().lines) {
    if (line.end < page().text().size()) {
      // A line's end is exclusive, so the character before it is the line's last one.
      EXPECT_EQ(page().text()[line.end - 1], ' ') << line.end;
    }
  }
  // Read before the click, because the same page object then holds the remaining text.
  const std::size_t firstPageEnd = page().fittingClusters();

  nextPage();
  EXPECT_TRUE(waitsForAClick());
  EXPECT_FALSE(page().overflows());
  EXPECT_LT(page().text().size(), longPage.size()) << "the fresh page holds the rest";
  // If n characters are left, they must be the last n of the long text, so the fresh page runs
  // through to its end unaltered.
  EXPECT_EQ(page().text(), longPage.substr(longPage.size() - page().text().size()));
  EXPECT_GT(firstPageEnd, 0u);
  EXPECT_EQ(game_->scriptRunner().unitCounter(), originalUnits) << "at the script's click wait, as in the original";
}

TEST_F(TranslatedPlayTest, TheLanguageMenusChoiceIsCheckedKeptInItsOwnFileAndPlayedAtTheNextStart) {
  startIn("");
  EXPECT_TRUE(game_->menu().isChecked(MenuModel::languageId(0)));
  const std::string settingsBefore = fileText("Savedata/system.dat");
  game_->chooseLanguageFromMenu(1);  // the original first, then en
  EXPECT_TRUE(game_->menu().isChecked(MenuModel::languageId(1)));
  EXPECT_FALSE(game_->menu().isChecked(MenuModel::languageId(0)));
  EXPECT_EQ(page().text(), "The first page.");
  // Eight bytes of name, one of \x02, two of "en" and the final zero make 12. The length is passed
  // because the string would otherwise stop at the zero. The literal is split because the e would
  // be read as another hex digit of \x02.
  EXPECT_EQ(fileText("Savedata/Language.dat"), std::string("VXLANG01\x02" "en\x00", 12));
  EXPECT_EQ(fileText("Savedata/system.dat"), settingsBefore) << "the settings file is not touched";
  game_.reset();

  // No start language is set this time, so the "en" below can only come from what the menu's
  // choice left in the folder.
  makeGame(false);
  game_->start();
  EXPECT_EQ(game_->language().code(), "en");
  EXPECT_TRUE(game_->menu().isChecked(MenuModel::languageId(1)));
}

TEST_F(TranslatedPlayTest, TheQuickButtonsFollowTheInterfaceLanguageWhenTheMenuChangesIt) {
  // Copies the strip of the quick button bar row by row, 22 rows of 415 pixels, so that two bars
  // compare pixel by pixel.
  const auto barStrip = [this] {
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = 458; y < 480; ++y)
      for (std::int32_t x = 15; x < 430; ++x) pixels.push_back(headless_.window().pixel(x, y));
    return pixels;
  };
  startIn("en", true);
  const std::vector<std::uint32_t> english = barStrip();
  game_.reset();
  startIn("", true);
  const std::vector<std::uint32_t> japanese = barStrip();
  // If both languages drew the same bar, the comparisons below would pass without any change
  // having happened.
  ASSERT_NE(english, japanese) << "the build writes build/locale/en";

  game_->chooseLanguageFromMenu(1);
  EXPECT_EQ(barStrip(), english);
  game_->chooseLanguageFromMenu(0);
  EXPECT_EQ(barStrip(), japanese);
  // The interface language is set without going through the game, so it is put back here for the
  // tests that run after this one.
  InterfaceLanguage::set(InterfaceLanguage::original);
}

TEST_F(TranslatedPlayTest, TheBacklogShowsItsPagesInTheLanguagePlaying) {
  // Looks only at the top 35 rows of the text area and counts the backlog's colour, so white text
  // does not count.
  const auto backlogPixels = [this] {
    std::size_t count = 0;
    for (std::int32_t y = 25; y < 60; ++y)
      for (std::int32_t x = 25; x < 615; ++x) count += headless_.window().pixel(x, y) == 0x4080FF;
    return count;
  };
  std::size_t shown[2] = {};
  for (const bool english : {false, true}) {
    game_.reset();
    startIn(english ? "en" : "");
    // The first page has to be left behind before the backlog can show it.
    nextPage();
    game_->backlogScene().enter();
    ASSERT_EQ(game_->currentScene(), &game_->backlogScene());
    // The bool serves as the index: 0 for the original, 1 for English.
    shown[english] = backlogPixels();
    EXPECT_GT(shown[english], 20u) << "the first page in the backlog's colour";
  }
  EXPECT_NE(shown[0], shown[1]) << "The first page. is not 一頁目。";
}

TEST_F(TranslatedPlayTest, ATranslationChosenMidGameDrawsTheCurrentPageInIt) {
  startIn("");
  const std::size_t japanese = textPixels();
  EXPECT_TRUE(page().empty());
  game_->chooseLanguage("en");
  EXPECT_EQ(page().text(), "The first page.");
  // The whole page is there at once: a page that was already read is not typed out again.
  EXPECT_EQ(page().typed(), page().clusterCount());
  EXPECT_NE(textPixels(), japanese);
  EXPECT_EQ(game_->currentScene(), &game_->clickWaitScene());
}

TEST_F(TranslatedPlayTest, EveryScriptPlaysWithItsOwnGlyphsAndDirection) {
  std::string chinese;
  for (int sentence = 0; sentence < 6; ++sentence) chinese += "八月底，我回到了出生的小镇。车站一点也没有变。";
  const struct {
    std::string code;
    std::string text;
    bool rightToLeft;
  } cases[] = {
      {"fr", "À la fin d’août, je suis revenu « chez moi » : le café était fermé.", false},
      {"ru", "В конце августа я вернулся в город, где родился.", false},
      {"zh_CN", chinese, false},
      {"ar", "في نهاية أغسطس عدت إلى المدينة التي ولدت فيها.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Only the first page is played here, so the second page's translation is left empty.
    std::string po = englishPo("");
    // The replaced lengths are those of the searched texts: 12 for "Language: en" and 15 for "The
    // first page.". Both must be present, since replace() throws when find() returns npos.
    po.replace(po.find("Language: en"), 12, "Language: " + c.code);
    po.replace(po.find("The first page."), 15, c.text);
    std::ofstream(folder_ / "translations" / (c.code + ".po")) << po;
    game_.reset();
    startIn(c.code);
    ASSERT_EQ(page().text(), c.text);
    EXPECT_EQ(page().layout().rightToLeft, c.rightToLeft);
    for (const LaidOutLine& line : page().layout().lines) {
      // Index 0 is a font's glyph for a missing character, so one of them means that no font
      // covered the text.
      for (const PositionedGlyph& glyph : line.glyphs) EXPECT_NE(glyph.glyphIndex, 0) << "a glyph no font has";
    }
    EXPECT_GT(textPixels(), 100u);
    // Chinese has no spaces: its lines end between characters.
    if (c.code == "zh_CN") {
      EXPECT_GT(page().layout().lines.size(), 1u);
    }
  }
}

}  // namespace
}  // namespace vex::testing
