/*
 * Checks the path from a French catalogue to the texts shown: selecting a language, looking a text
 * up by its CP932 bytes, and composing texts with a number in them. The catalogue folder is set up
 * before a language is selected from it. The last test leaves the language alone and reads the .mo
 * bytes directly, whole and cut short.
 */
#include "player/locale/interface_language.h"

#include "common/sjis.h"
#include "player/locale/message_catalogue.h"
#include "player/locale/ui_text.h"
#include "player/testing/catalogue_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vex {
namespace {

using testing::CatalogueFolder;

// Each test leaves the original language behind.
class InterfaceLanguageTest : public ::testing::Test {
 protected:
  // Also runs when a failed ASSERT leaves the test body early, so the static language choice does
  // not leak into the next test.
  void TearDown() override { InterfaceLanguage::set(InterfaceLanguage::original); }
};

const std::string kFrench = R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "保存する"
msgstr "Sauvegarder"

#, c-format
msgid "%d番のファイルに書き込んでもよろしいですか？"
msgstr "Sauvegarder dans l’emplacement %d ?"

msgid "戻る"
msgstr ""
)";

std::string sjis(std::string_view utf8) { return Cp932Text(utf8).str(); }

TEST_F(InterfaceLanguageTest, TranslatesTheCatalogueTextsAndNothingElse) {
  const CatalogueFolder folder("fr", kFrench);
  // Territory and encoding are dropped to find a catalogue: "fr_CA.UTF-8" ends up as "fr".
  ASSERT_TRUE(InterfaceLanguage::set("fr_CA.UTF-8"));
  EXPECT_EQ(InterfaceLanguage::current(), "fr");
  ASSERT_NE(InterfaceLanguage::translationOf(sjis("保存する")), nullptr);
  EXPECT_EQ(*InterfaceLanguage::translationOf(sjis("保存する")), "Sauvegarder");
  EXPECT_EQ(InterfaceLanguage::translationOf(sjis("戻る")), nullptr) << "an empty msgstr is no translation";
  EXPECT_EQ(InterfaceLanguage::translationOf(sjis("ゲームのテキスト")), nullptr);

  // The original language needs no catalogue, so this succeeds although the folder holds only
  // French.
  EXPECT_TRUE(InterfaceLanguage::set("ja"));
  EXPECT_TRUE(InterfaceLanguage::isOriginal());
  EXPECT_EQ(InterfaceLanguage::translationOf(sjis("保存する")), nullptr);
}

TEST_F(InterfaceLanguageTest, ALanguageWithoutACatalogueLeavesTheOriginal) {
  const CatalogueFolder folder("fr", kFrench);
  ASSERT_TRUE(InterfaceLanguage::set("fr"));
  // A refused language also drops the French chosen before it; the old choice is not kept.
  EXPECT_FALSE(InterfaceLanguage::set("xx"));
  EXPECT_TRUE(InterfaceLanguage::isOriginal());
  EXPECT_EQ(InterfaceLanguage::translationOf(sjis("保存する")), nullptr);
}

TEST_F(InterfaceLanguageTest, NumberedTextsAreComposedInBothLanguages) {
  const Cp932Text question = uiText("%d番のファイルに書き込んでもよろしいですか？");
  EXPECT_EQ(numberedUiText(question, 12), sjis("12番のファイルに書き込んでもよろしいですか？")) << "the seed's bytes";

  const CatalogueFolder folder("fr", kFrench);
  ASSERT_TRUE(InterfaceLanguage::set("fr"));
  const std::string shown = numberedUiText(question, 3);
  EXPECT_EQ(shown, sjis("3番のファイルに書き込んでもよろしいですか？"));
  // The catalogue knows only the "%d" form. The text with the 3 in it is found because
  // numberedUiText registered it together with its French counterpart.
  ASSERT_NE(InterfaceLanguage::translationOf(shown), nullptr);
  EXPECT_EQ(*InterfaceLanguage::translationOf(shown), "Sauvegarder dans l’emplacement 3 ?");
}

TEST(MessageCatalogueTest, ReadsEitherByteOrderAndRefusesACutFile) {
  for (const char* endianness : {"little", "big"}) {
    SCOPED_TRACE(endianness);
    const CatalogueFolder folder("fr", kFrench, endianness);
    const std::optional<MessageCatalogue> catalogue = MessageCatalogue::read(folder.mo("fr"));
    ASSERT_TRUE(catalogue);
    // Only the two messages with both a text and a translation count, not the header or the empty
    // msgstr.
    EXPECT_EQ(catalogue->entries().size(), 2u);
    std::ifstream in(folder.mo("fr"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last byte is the terminator after the last string; one more cuts into it.
    for (const std::size_t cut : {std::size_t(3), std::size_t(20), bytes.size() - 2}) {
      // Three bytes do not even hold the four-byte magic number, and 20 end inside the 28-byte
      // header.
      EXPECT_FALSE(MessageCatalogue::parse(std::string_view(bytes).substr(0, cut))) << cut;
    }
  }
  EXPECT_FALSE(MessageCatalogue::parse("not a catalogue at all"));
}

}  // namespace
}  // namespace vex
