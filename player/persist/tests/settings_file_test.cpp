/*
 * Holds the settings codec to its byte layout and to the corrections it makes on reading, then
 * checks the rule that brings a stray window back. changedSettings and changedSettingsFile
 * describe the same record twice, once as a struct and once as bytes, so a mistake shared by
 * encoder and decoder still shows. The reading tests encode factory settings, overwrite a field at
 * a known offset and look at what the decoder returns. Offsets past the face name depend on its
 * length, so they are functions of it.
 */
#include "player/persist/settings_file.h"

#include "common/binary_io.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every setting away from its factory value.
Settings changedSettings() {
  Settings settings;
  settings.windowX = -5;
  settings.windowY = 300;
  settings.fullScreen = true;
  settings.messageSpeed = MessageSpeed::Slow;
  settings.antialias = true;
  settings.screenEffects = false;
  settings.hideMessages = true;
  settings.continueAfterChoice = true;
  settings.autoSkipRead = true;
  settings.skipUnread = true;
  settings.pauseWhenInactive = false;
  settings.confirmMessages = false;
  settings.antialiasMethod = AntialiasMethod::SystemGlyphs;
  settings.transitionStepping = true;
  settings.transitionTime = 3000;
  settings.fontFace = Cp932Text("ＭＳ ゴシック").str();
  settings.fontDecoration = 2;
  settings.imageCacheSize = 32;
  // Has to be off here: with it on, the decoder would turn transitionStepping off and the round
  // trip would not give these settings back.
  settings.transitionRenderer = false;
  return settings;
}

void appendText(Bytes& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// The file of changedSettings(), field by field.
Bytes changedSettingsFile() {
  Bytes file{'V', 'S', 'F', '2'};
  // As an unsigned 16-bit value -5 is 65531, stored as the bytes FB FF.
  appendU16(file, std::uint16_t(-5));
  appendU16(file, 300);
  file.push_back(1);
  // The byte that MessageSpeed::Slow is stored as.
  file.push_back(96);
  // The ten four-byte fields from antialias to transitionStepping, in file order. The ninth is
  // antialiasMethod, where SystemGlyphs is 1. The eleventh, transitionTime, follows on its own.
  for (std::uint32_t flag : {1, 0, 1, 1, 1, 1, 0, 0, 1, 1}) appendU32(file, flag);
  appendU32(file, 3000);
  const Cp932Text face("ＭＳ ゴシック");
  file.push_back(std::uint8_t(face.size()));
  appendText(file, face);
  // Little-endian order puts the decoration in the first byte and zeros in the other three, as the
  // layout asks.
  appendU32(file, 2);
  file.push_back(32);
  appendU32(file, 0);
  return file;
}

// Offsets in a file whose face name has n bytes.
constexpr std::size_t kSkipUnreadOffset = 30;
// The four-byte fields start at 10, after the magic, the window position and two single bytes.
// This is the tenth of them: 10 + 9 × 4 = 46. antialiasMethod lies 4 bytes before it and
// transitionTime 4 bytes after.
constexpr std::size_t kTransitionSteppingOffset = 46;
// Just past the eleven four-byte fields: 10 + 11 × 4 = 54. It is the last offset that does not
// depend on the face name.
constexpr std::size_t kFaceLengthOffset = 54;
std::size_t decorationOffset(std::size_t n) { return kFaceLengthOffset + 1 + n; }
// Skips the 4 bytes of the decoration and the single byte of imageCacheSize.
std::size_t transitionRendererOffset(std::size_t n) { return decorationOffset(n) + 5; }

TEST(SettingsFileTest, WritesEveryFieldInItsPlaceAndReadsItBack) {
  const auto file = encodeSettingsFile(changedSettings());
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, changedSettingsFile());
  // The 64 bytes are all but the name: 55 up to and including its length, then 4 + 1 + 4 behind
  // it.
  EXPECT_EQ(file->size(), 64 + Cp932Text("ＭＳ ゴシック").size());
  EXPECT_EQ(decodeSettingsFile(*file), changedSettings());
}

TEST(SettingsFileTest, FactorySettingsWriteTheMinchoFaceAndReadBackAsThemselves) {
  const auto file = encodeSettingsFile(Settings{});
  ASSERT_TRUE(file);
  const std::string_view mincho = Settings::defaultFontFace();
  EXPECT_EQ(mincho, Cp932Text("ＭＳ 明朝").view());
  EXPECT_EQ((*file)[kFaceLengthOffset], mincho.size());
  EXPECT_EQ(getU32(*file, kTransitionSteppingOffset + 4), 1000u);
  EXPECT_EQ(decodeSettingsFile(*file), Settings{});
}

// A fresh Settings already holds the longer default face. A decoder that only wrote over its first
// 5 bytes would leave the rest of that name behind "Osaka".
TEST(SettingsFileTest, AFaceNameShorterThanTheDefaultReadsBackExactly) {
  Settings settings;
  settings.fontFace = "Osaka";
  const auto decoded = decodeSettingsFile(*encodeSettingsFile(settings));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->fontFace, "Osaka");
}

// One stored value and a check of what the decoder makes of it. The check is a plain function
// pointer, so the lambdas given for it cannot capture anything.
struct StoredValue {
  const char* what;
  std::size_t offset;  // in a file with the default face name
  Bytes bytes;         // written over the file there
  void (*expect)(const Settings&);
};

class SettingsFileReadingTest : public ::testing::TestWithParam<StoredValue> {};

TEST_P(SettingsFileReadingTest, NormalisesWhatItReads) {
  Bytes file = *encodeSettingsFile(Settings{});
  const StoredValue& stored = GetParam();
  // Overwrites in place without growing the file. Cases that give one byte of a four-byte field
  // change its lowest byte and leave the other three as encoded.
  std::copy(stored.bytes.begin(), stored.bytes.end(), file.begin() + std::ptrdiff_t(stored.offset));
  const auto settings = decodeSettingsFile(file);
  ASSERT_TRUE(settings);
  stored.expect(*settings);
}

const std::size_t kMinchoLength = Settings::defaultFontFace().size();

// The effect times are little-endian: B8 0B is 3000, the longest one kept, and B9 0B is 3001,
// which falls back to the factory 1000. D0 07 is 2000, kept although no screen offers it.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsFileReadingTest,
    ::testing::Values(
        StoredValue{"skipUnread 5 is on", kSkipUnreadOffset, {5}, [](const Settings& s) { EXPECT_TRUE(s.skipUnread); }},
        StoredValue{"timed effects stay on without the simple routine",
                    kTransitionSteppingOffset,
                    {1},
                    [](const Settings& s) { EXPECT_TRUE(s.transitionStepping); }},
        StoredValue{"antialiasMethod 7 is the system glyphs",
                    kTransitionSteppingOffset - 4,
                    {7},
                    [](const Settings& s) { EXPECT_EQ(s.antialiasMethod, AntialiasMethod::SystemGlyphs); }},
        StoredValue{"only the decoration's first byte counts",
                    decorationOffset(kMinchoLength),
                    {1, 0xAA, 0xBB, 0xCC},
                    [](const Settings& s) { EXPECT_EQ(s.fontDecoration, 1); }},
        StoredValue{"an unknown message speed is kept",
                    9,
                    {50},
                    [](const Settings& s) { EXPECT_EQ(s.messageSpeed, MessageSpeed(50)); }},
        StoredValue{"an effect time of -1 is the factory one",
                    kTransitionSteppingOffset + 4,
                    {0xFF, 0xFF, 0xFF, 0xFF},
                    [](const Settings& s) { EXPECT_EQ(s.transitionTime, 1000); }},
        StoredValue{"an effect time of 2^31 - 1 is the factory one",
                    kTransitionSteppingOffset + 4,
                    {0xFF, 0xFF, 0xFF, 0x7F},
                    [](const Settings& s) { EXPECT_EQ(s.transitionTime, 1000); }},
        StoredValue{"an effect time just past the longest offered is the factory one",
                    kTransitionSteppingOffset + 4,
                    {0xB9, 0x0B, 0, 0},
                    [](const Settings& s) { EXPECT_EQ(s.transitionTime, 1000); }},
        StoredValue{"an effect time between those offered is kept",
                    kTransitionSteppingOffset + 4,
                    {0xD0, 0x07, 0, 0},
                    [](const Settings& s) { EXPECT_EQ(s.transitionTime, 2000); }},
        StoredValue{"the longest effect time offered is kept",
                    kTransitionSteppingOffset + 4,
                    {0xB8, 0x0B, 0, 0},
                    [](const Settings& s) { EXPECT_EQ(s.transitionTime, 3000); }}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a test name, so "2^31 - 1"
      // becomes "2_31___1". Two descriptions that differ only in punctuation would clash. The cast
      // is needed because isalnum is undefined for a negative char.
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(SettingsFileTest, TheSimpleEffectRoutineTurnsTimedEffectsOff) {
  Bytes file = *encodeSettingsFile(Settings{});
  // Setting the lowest byte is enough to make each field nonzero. When both are on, the simple
  // routine wins and stays on.
  file[kTransitionSteppingOffset] = 1;
  file[transitionRendererOffset(kMinchoLength)] = 1;
  const auto settings = decodeSettingsFile(file);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->transitionRenderer);
  EXPECT_FALSE(settings->transitionStepping);
}

// A file with this face name and image cache size 64 after it.
Bytes fileWithFace(const std::string& face) {
  // The face may have at most 255 bytes, since the encoder's result is used without a check. The
  // cache size serves as a marker that shows whether reading went on at the right place after the
  // name.
  Settings settings;
  settings.fontFace = face;
  settings.imageCacheSize = 64;
  return *encodeSettingsFile(settings);
}

TEST(SettingsFileTest, AnEmptyFaceNameOrOneTooLongForAFontKeepsTheDefaultFace) {
  // The encoder writes both names as given; the default face comes in only on reading. The decoder
  // must still step over the stored name by its stored length, or imageCacheSize would come from
  // inside it.
  for (const std::string& face : {std::string(), std::string(Settings::kMaxFontFaceLength + 1, 'f')}) {
    const auto settings = decodeSettingsFile(fileWithFace(face));
    ASSERT_TRUE(settings) << face.size();
    EXPECT_EQ(settings->fontFace, Settings::defaultFontFace()) << face.size();
    EXPECT_EQ(settings->imageCacheSize, 64) << "the fields after the name are read, " << face.size();
  }
  const std::string longest(Settings::kMaxFontFaceLength, 'f');
  EXPECT_EQ(decodeSettingsFile(fileWithFace(longest))->fontFace, longest);
}

TEST(SettingsFileTest, AFileOfAnotherVersionOrCutShortIsRefusedAndExtraBytesAreNot) {
  const Bytes file = changedSettingsFile();
  for (const char* magic : {"VSF1", "VSF3", "vsf2", "VXF2"}) {
    Bytes other = file;
    std::copy(magic, magic + 4, other.begin());
    EXPECT_EQ(decodeSettingsFile(other), std::nullopt) << magic;
  }
  // Tries each shorter length, from the empty file to one byte short, so a cut inside a field is
  // covered as well as one between fields.
  for (std::size_t size = 0; size < file.size(); ++size)
    EXPECT_EQ(decodeSettingsFile(std::span(file).first(size)), std::nullopt) << size;
  Bytes longer = file;
  longer.push_back(0);
  EXPECT_EQ(decodeSettingsFile(longer), changedSettings());
}

TEST(SettingsFileTest, AFaceNameLongerThanAFileTextCannotBeWritten) {
  Settings settings;
  // One more than the 255 that the one-byte length can express.
  settings.fontFace = std::string(256, 'f');
  EXPECT_EQ(encodeSettingsFile(settings), std::nullopt);
}

struct Placement {
  std::int16_t x, y;
  std::int32_t desktopWidth, desktopHeight;
  std::int16_t expectedX, expectedY;
};

// On a 1024 × 768 desktop the last corner kept is 1024 - 320 = 704 by 768 - 240 = 528, so 705 and
// 529 go back to 0. Each axis is judged alone: (-1, 10) becomes (0, 10). A 300 × 200 desktop is
// too small to show that much, so any position ends at 0.
TEST(WindowPlacementTest, AWindowThatWouldShowLessThan320By240GoesBackTo0) {
  for (const Placement& p :
       {Placement{1000, 700, 1024, 768, 0, 0}, Placement{700, 500, 1024, 768, 700, 500},
        Placement{704, 528, 1024, 768, 704, 528}, Placement{705, 529, 1024, 768, 0, 0},
        Placement{-1, 10, 1024, 768, 0, 10}, Placement{0, 0, 300, 200, 0, 0}, Placement{10, 10, 300, 200, 0, 0}}) {
    Settings settings;
    settings.windowX = p.x;
    settings.windowY = p.y;
    keepWindowOnDesktop(settings, p.desktopWidth, p.desktopHeight);
    EXPECT_EQ(settings.windowX, p.expectedX) << p.x << "," << p.y << " on " << p.desktopWidth;
    EXPECT_EQ(settings.windowY, p.expectedY) << p.x << "," << p.y << " on " << p.desktopWidth;
  }
}

}  // namespace
}  // namespace vex
