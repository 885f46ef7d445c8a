/*
 * Checks that one code can hold a separate entry for each mode, that a failure is told apart from
 * an absent entry, and that the size stays bounded.
 */
#include "player/graphics/glyphs/glyph_cache.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(GlyphCacheTest, KeepsModesApartRemembersFailuresAndStaysWithinItsCapacity) {
  GlyphCache cache(3);
  cache.insert(0x82A0, GlyphMode::Grey65, GlyphBitmap{1, 2, 0, 0, {}});
  cache.insert(0x82A0, GlyphMode::Mono, std::nullopt);
  ASSERT_NE(cache.find(0x82A0, GlyphMode::Grey65), nullptr);
  EXPECT_EQ((*cache.find(0x82A0, GlyphMode::Grey65))->top, 2);
  ASSERT_NE(cache.find(0x82A0, GlyphMode::Mono), nullptr);
  EXPECT_FALSE(cache.find(0x82A0, GlyphMode::Mono)->has_value());
  EXPECT_EQ(cache.find(0x82A0, GlyphMode::Oversampled), nullptr);

  // Two entries are present, so A fills the cache and B, E and H each empty it. J must survive,
  // since clearing comes before storing.
  for (std::uint16_t code = 'A'; code < 'A' + 10; ++code) cache.insert(code, GlyphMode::Mono, GlyphBitmap{});
  EXPECT_LE(cache.size(), 3u);
  EXPECT_NE(cache.find('A' + 9, GlyphMode::Mono), nullptr);
}

}  // namespace
}  // namespace vex
