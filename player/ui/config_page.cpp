/*
 * Converts between Settings and the positions selected on the page. of() and refreshFrom() turn
 * values into positions, and applyTo() turns them back, so both directions must agree on the order
 * of the options. choose() touches only the page.
 */
#include "player/ui/config_page.h"

#include "player/graphics/glyphs/text_style.h"

#include <algorithm>
#include <iterator>

namespace vex {

namespace {

// The text speeds in the order of the row; no wait is the last.
constexpr std::array<MessageSpeed, 4> kSpeeds{MessageSpeed::Fast, MessageSpeed::Normal, MessageSpeed::Slow,
                                              MessageSpeed::NoWait};
// The highest decoration value the page offers, and also what applyTo() writes when none is
// selected.
constexpr std::uint8_t kOutline = 2;
// The row's "yes" option ("あり", "する", "表示する") comes first.
constexpr int kYes = 0;
constexpr int kNo = 1;

int yesFirst(bool on) { return on ? kYes : kNo; }

// The position of the speed in kSpeeds, so Slow gives 2; a value not listed there gives kNone.
int speedOf(MessageSpeed speed) {
  const auto found = std::find(kSpeeds.begin(), kSpeeds.end(), speed);
  return found == kSpeeds.end() ? ConfigPage::kNone : int(std::distance(kSpeeds.begin(), found));
}

// The stored number is itself the position: 0 to 2 pass through, 3 becomes kNone.
int decorationOf(std::uint8_t decoration) { return decoration <= kOutline ? decoration : ConfigPage::kNone; }

}  // namespace

ConfigPage ConfigPage::of(const Settings& settings, bool fullScreen) {
  ConfigPage page;
  // Any face other than mincho shows as the second option, and applying the page then stores the
  // gothic face.
  page.selected[Font] = settings.fontFace == TextStyle::minchoFace() ? 0 : 1;
  page.selected[FontDecoration] = decorationOf(settings.fontDecoration);
  page.refreshFrom(settings, fullScreen);
  return page;
}

void ConfigPage::refreshFrom(const Settings& settings, bool fullScreen) {
  selected[ScreenMode] = yesFirst(fullScreen);
  selected[ScreenEffects] = yesFirst(settings.screenEffects);
  selected[TextSpeed] = speedOf(settings.messageSpeed);
  selected[Antialias] = yesFirst(settings.antialias);
  selected[ContinueAfterChoice] = yesFirst(settings.continueAfterChoice);
  selected[AutoSkipRead] = yesFirst(settings.autoSkipRead);
  selected[SkipUnread] = yesFirst(settings.skipUnread);
  // Turned round, because the first option is "表示する" while the setting says whether to hide.
  selected[MessageWindow] = yesFirst(!settings.hideMessages);
}

void ConfigPage::choose(Group group, int position) {
  selected[group] = position;
  // "しない" leaves the other skip row alone, so both may be off.
  if (position != kYes) return;
  if (group == AutoSkipRead) selected[SkipUnread] = kNo;
  if (group == SkipUnread) selected[AutoSkipRead] = kNo;
}

void ConfigPage::applyTo(Settings& settings) const {
  settings.screenEffects = selected[ScreenEffects] == kYes;
  const int speed = selected[TextSpeed];
  // kNone has to be caught before the lookup: -1 as a size_t would index far outside kSpeeds.
  settings.messageSpeed = speed == kNone ? MessageSpeed::NoWait : kSpeeds[std::size_t(speed)];
  settings.fontFace = selected[Font] == 0 ? TextStyle::minchoFace() : TextStyle::gothicFace();
  const int decoration = selected[FontDecoration];
  settings.fontDecoration = decoration == kNone ? kOutline : std::uint8_t(decoration);
  settings.antialias = selected[Antialias] == kYes;
  settings.continueAfterChoice = selected[ContinueAfterChoice] == kYes;
  settings.autoSkipRead = selected[AutoSkipRead] == kYes;
  settings.skipUnread = selected[SkipUnread] == kYes;
  settings.hideMessages = selected[MessageWindow] != kYes;
}

}  // namespace vex
