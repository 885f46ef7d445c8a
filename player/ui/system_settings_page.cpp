/*
 * Translates between the settings and the row places that the system settings screen shows. A page
 * is made from the settings or from the factory values, changed one step at a time, and written
 * back as a whole. Values that the screen does not offer are replaced by a fallback place when the
 * page is made.
 */
#include "player/ui/system_settings_page.h"

#include <algorithm>
#include <iterator>

namespace vex {

namespace {

constexpr std::array<std::int32_t, 3> kEffectTimes{500, 1000, Settings::kLongestTransitionTime};
constexpr std::array<std::uint8_t, 5> kImageCacheSizes{0, 8, 16, 32, 64};
// The drawing of screen effects.
constexpr int kSteps = 0;
constexpr int kSimple = 1;
constexpr int kTimed = 2;

// 0 for on, 1 for off: the screen lists the "yes" value first.
int onFirst(bool on) { return on ? 0 : 1; }

// The renderer flag wins when both flags are set; applying such a page then clears the stepping
// flag.
int effectDrawingOf(const Settings& settings) {
  if (settings.transitionRenderer) return kSimple;
  return settings.transitionStepping ? kTimed : kSteps;
}

// The place of `value` in `values`; `otherwise` when it is not there.
template <typename Value, std::size_t N>
int placeOf(const std::array<Value, N>& values, Value value, int otherwise) {
  const auto found = std::find(values.begin(), values.end(), value);
  return found == values.end() ? otherwise : int(std::distance(values.begin(), found));
}

}  // namespace

SystemSettingsPage SystemSettingsPage::of(const Settings& settings) {
  SystemSettingsPage page;
  page.chosen[WhenInactive] = onFirst(settings.pauseWhenInactive);
  page.chosen[Confirmations] = onFirst(settings.confirmMessages);
  page.chosen[AntialiasFont] = onFirst(settings.antialiasMethod == AntialiasMethod::SystemGlyphs);
  page.chosen[EffectDrawing] = effectDrawingOf(settings);
  // A time of 700 is not in the table and shows as place 2, so applying the untouched page stores
  // the longest time instead of 700.
  page.chosen[EffectTime] = placeOf(kEffectTimes, settings.transitionTime, int(kEffectTimes.size()) - 1);
  page.chosen[ImageCache] = placeOf(kImageCacheSizes, settings.imageCacheSize, 0);
  return page;
}

SystemSettingsPage SystemSettingsPage::factory() {
  SystemSettingsPage page;
  page.chosen = {0, 0, 1, kSteps, 1, 0};
  return page;
}

// The chosen places index the tables unchecked, so they must stay within kValueCounts.
void SystemSettingsPage::applyTo(Settings& settings) const {
  settings.pauseWhenInactive = chosen[WhenInactive] == 0;
  settings.confirmMessages = chosen[Confirmations] == 0;
  settings.antialiasMethod = chosen[AntialiasFont] == 0 ? AntialiasMethod::SystemGlyphs : AntialiasMethod::Oversampling;
  settings.transitionRenderer = chosen[EffectDrawing] == kSimple;
  settings.transitionStepping = chosen[EffectDrawing] == kTimed;
  settings.transitionTime = kEffectTimes[std::size_t(chosen[EffectTime])];
  settings.imageCacheSize = kImageCacheSizes[std::size_t(chosen[ImageCache])];
}

void SystemSettingsPage::step(Setting setting, int direction) {
  const int count = kValueCounts[setting];
  // Adding the count keeps the sum from going negative: from place 0 of 5, a step of -1 gives (0 -
  // 1 + 5) % 5 = 4.
  chosen[setting] = (chosen[setting] + direction + count) % count;
}

}  // namespace vex
