/*
 * Checks the CP932 bytes of the two built-in faces and where an overlong name is cut.
 */
#include "player/graphics/glyphs/text_style.h"

#include <gtest/gtest.h>

#include <string>

namespace vex {
namespace {

TEST(TextStyleTest, FaceNamesAreShiftJisAndGothicIsTheDefault) {
  EXPECT_EQ(TextStyle::gothicFace(), "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E");
  EXPECT_EQ(TextStyle::minchoFace(), "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9");
  TextStyle style;
  EXPECT_EQ(style.faceNameView(), TextStyle::gothicFace());
  EXPECT_FALSE(style.isMincho());
  style.setFaceName(TextStyle::minchoFace());
  EXPECT_TRUE(style.isMincho());
}

TEST(TextStyleTest, LongFaceNamesAreCutBetweenCharacters) {
  TextStyle style;
  std::string name;
  for (int i = 0; i < 20; ++i) name += "\x82\xA0";  // twenty full-width characters
  style.setFaceName(name);
  // Fifteen characters fill 30 bytes; a sixteenth would end at 32 and overwrite the terminator.
  EXPECT_EQ(style.faceNameView(), name.substr(0, 30));
  EXPECT_EQ(style.faceName[TextStyle::faceNameSize - 1], '\0');

  // One single-byte character in front shifts the cut to 1 + 15 * 2 = 31, the longest name that
  // fits.
  const std::string oddName = std::string(1, 'A').append(name);
  style.setFaceName(oddName);
  EXPECT_EQ(style.faceNameView(), oddName.substr(0, 31));
}

}  // namespace
}  // namespace vex
