/*
 * Checks which font file a Shift-JIS face name leads to, using the fonts of the machine that runs
 * it. The test of the two Windows faces needs the IPA fonts installed; the unknown face needs only
 * some font.
 */
#include "player/graphics/fonts/font_resolver.h"

#include "common/sjis.h"
#include "player/graphics/glyphs/text_style.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vex {
namespace {

TEST(FontResolverTest, WindowsFacesMapToInstalledMinchoAndGothicFamilies) {
  struct Case {
    std::string_view face;
    const char* family;
    const char* fileStem;
  };
  const Case cases[] = {{TextStyle::minchoFace(), "IPAMincho", "ipam"}, {TextStyle::gothicFace(), "IPAGothic", "ipag"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    ASSERT_FALSE(FontResolver::candidateFamilies(c.face).empty());
    EXPECT_EQ(FontResolver::candidateFamilies(c.face).front(), c.family);
    const std::optional<FontFile> file = FontResolver().resolve(c.face);
    ASSERT_TRUE(file);
    // canonical follows symbolic links, so a file reached through a link is compared by its real
    // name, without the extension.
    EXPECT_EQ(std::filesystem::canonical(file->path).stem(), c.fileStem);
  }
}

TEST(FontResolverTest, AnUnknownFaceFallsBackToAnInstalledFont) {
  const Cp932Text unknown{"存在しない書体"};
  // A name with no mapping is its own only candidate.
  EXPECT_EQ(FontResolver::candidateFamilies(unknown), std::vector<std::string>{"存在しない書体"});
  const std::optional<FontFile> file = FontResolver().resolve(unknown);
  ASSERT_TRUE(file);
  EXPECT_TRUE(std::filesystem::exists(file->path));
}

}  // namespace
}  // namespace vex
