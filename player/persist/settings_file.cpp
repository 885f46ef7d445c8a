/*
 * Turns the player's settings into a record and back, and reads and writes it as a file. Decoding
 * has two levels: the stored values just as they are, or the same values with unusable ones
 * replaced, which is what reading the settings file gives. A short file or another magic refuses
 * the whole record, while a bad single value costs only that value. Fitting the window to the
 * desktop is a separate step for the caller, since it needs the desktop's size.
 */
#include "player/persist/settings_file.h"

#include "common/binary_io.h"
#include "player/persist/record_codec.h"

#include <string_view>

namespace vex {

namespace {

constexpr std::string_view kFileName = "savedata\\system.dat";
constexpr std::string_view kMagic = "VSF2";
// The decoration takes four bytes, of which only the first counts.
constexpr std::size_t kDecorationPadding = 3;
// At least this much of the window stays on the desktop.
constexpr std::int32_t kMinimumVisibleWidth = 320;
constexpr std::int32_t kMinimumVisibleHeight = 240;

// The coordinate is compared as unsigned, so a negative one counts as very large: -5 becomes 65531
// and gives 0. On a desktop 1920 wide with 320 to stay visible, 1600 is kept and 1601 gives 0.
std::int16_t onDesktop(std::int16_t coordinate, std::int32_t desktopSize, std::int32_t minimumVisible) {
  return std::int32_t(std::uint16_t(coordinate)) > desktopSize - minimumVisible ? 0 : coordinate;
}

}  // namespace

// The calls follow the file byte for byte; moving one, or changing its width, shifts every field
// after it and makes existing files read wrongly under the same magic.
template <class Archive, RecordOf<Settings> R>
void serialize(Archive& archive, R& settings) {
  archive.magic(kMagic);
  archive.field(settings.windowX);
  archive.field(settings.windowY);
  archive.flag8(settings.fullScreen);
  archive.field(settings.messageSpeed);
  archive.flag32(settings.antialias);
  archive.flag32(settings.screenEffects);
  archive.flag32(settings.hideMessages);
  archive.flag32(settings.continueAfterChoice);
  archive.flag32(settings.autoSkipRead);
  archive.flag32(settings.skipUnread);
  archive.flag32(settings.pauseWhenInactive);
  archive.flag32(settings.confirmMessages);
  archive.field(settings.antialiasMethod);
  archive.flag32(settings.transitionStepping);
  archive.field(settings.transitionTime);
  archive.text8(settings.fontFace);
  archive.field(settings.fontDecoration);
  archive.padding(kDecorationPadding);
  archive.field(settings.imageCacheSize);
  archive.flag32(settings.transitionRenderer);
}

std::optional<std::vector<std::uint8_t>> encodeSettingsFile(const Settings& settings) { return encodeRecord(settings); }

std::optional<Settings> decodeStoredSettings(std::span<const std::uint8_t> bytes) {
  return decodeRecord<Settings>(bytes);
}

// Both ends of the range, 0 and the longest time, are still valid.
bool isDamagedTransitionTime(std::int32_t milliseconds) {
  return milliseconds < 0 || milliseconds > Settings::kLongestTransitionTime;
}

std::optional<Settings> decodeSettingsFile(std::span<const std::uint8_t> bytes) {
  auto settings = decodeStoredSettings(bytes);
  if (!settings) return std::nullopt;
  // The length byte lets a name of up to 255 bytes through, so the setting's own limit is applied
  // here.
  if (settings->fontFace.empty() || settings->fontFace.size() > Settings::kMaxFontFaceLength)
    settings->fontFace = Settings::defaultFontFace();
  // The reader casts the stored number to the enumeration unchecked; any unknown number ends up as
  // SystemGlyphs.
  if (settings->antialiasMethod != AntialiasMethod::Oversampling)
    settings->antialiasMethod = AntialiasMethod::SystemGlyphs;
  // The two flags exclude each other, and the renderer wins when a file has both set.
  if (settings->transitionRenderer) settings->transitionStepping = false;
  if (isDamagedTransitionTime(settings->transitionTime)) settings->transitionTime = Settings{}.transitionTime;
  return settings;
}

void keepWindowOnDesktop(Settings& settings, std::int32_t desktopWidth, std::int32_t desktopHeight) {
  settings.windowX = onDesktop(settings.windowX, desktopWidth, kMinimumVisibleWidth);
  settings.windowY = onDesktop(settings.windowY, desktopHeight, kMinimumVisibleHeight);
}

std::string_view settingsFileName() { return kFileName; }

// Hands out the raw bytes, so a caller can decode them either way.
std::optional<std::vector<std::uint8_t>> readSettingsFileBytes(const GamePath& folder) {
  const auto path = folder.resolve(kFileName);
  if (!path) return std::nullopt;
  return readFileRange(*path, 0, kSettingsFileLongest);
}

std::optional<Settings> readSettingsFile(const GamePath& folder) {
  const auto bytes = readSettingsFileBytes(folder);
  if (!bytes) return std::nullopt;
  return decodeSettingsFile(*bytes);
}

bool writeSettingsFile(const GamePath& folder, const Settings& settings) {
  const auto path = folder.resolve(kFileName);
  const auto bytes = encodeSettingsFile(settings);
  // Path and bytes are tested before they are dereferenced; a font name over 255 bytes fails the
  // encoding, and nothing is written.
  return path && bytes && writeFileAtomically(*path, *bytes);
}

}  // namespace vex
