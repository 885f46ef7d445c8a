/*
 * Shows the settings page over the game's picture and turns pointer and keys into choices on a
 * ConfigPage, which reach the settings only through apply(). One group number indexes
 * groupTexts(), options_ and, except for the bar, page_.selected, so the three must keep the same
 * order. enter() saves the screen before it draws, because close() puts that copy back. From then
 * on the state on show lies in each Row's enabled and hovered flags, and a change to them is
 * followed by a redraw. Pointer and keyboard share the hovered flag; there is no separate cursor.
 */
#include "player/ui/config_menu_scene.h"

#include "common/sjis.h"
#include "player/graphics/surface.h"
#include "player/graphics/text/text_renderer.h"
#include "player/host/scene_host.h"
#include "player/host/text_settings.h"
#include "player/locale/ui_text.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"
#include "player/widgets/label_text.h"

#include <vector>

namespace vex {

namespace {

struct GroupText {
  Cp932Text label;  // empty for the bar
  std::vector<Cp932Text> options;
  std::int32_t y;
};

// The groups in page order with their rows' y; the bar's last.
const std::vector<GroupText>& groupTexts() {
  // Built on the first call and kept, so the references and text views handed out stay valid.
  static const std::vector<GroupText> kGroups = [] {
    std::vector<GroupText> groups;
    const auto add = [&groups](Cp932Text label, std::vector<Cp932Text> options, std::int32_t y) {
      groups.push_back({std::move(label), std::move(options), y});
    };
    // The order of these calls is that of ConfigPage::Group, and the order of the options is that
    // of the positions it stores: "普通" in the third call is group TextSpeed (2), position 1.
    // Moving an entry here alone would make the page change the wrong setting.
    add(uiText("画面モード"), {uiText("フルスクリーン"), uiText("ウィンドウ")}, 70);
    add(uiText("画面効果"), {uiText("あり"), uiText("なし")}, 100);
    add(uiText("文字速度"), {uiText("速い"), uiText("普通"), uiText("遅い"), uiText("ノーウェイト")}, 170);
    add(uiText("フォント"), {uiText("明朝"), uiText("ゴシック")}, 200);
    add(uiText("フォント飾り"), {uiText("なし"), uiText("影付き"), uiText("縁取り")}, 230);
    add(uiText("アンチエイリアス"), {uiText("あり"), uiText("なし")}, 260);
    add(uiText("選択後も継続"), {uiText("する"), uiText("しない")}, 330);
    add(uiText("既読自動スキップ"), {uiText("する"), uiText("しない")}, 360);
    add(uiText("未読もスキップ"), {uiText("する"), uiText("しない")}, 390);
    add(uiText("メッセージウィンドウ"), {uiText("表示する"), uiText("表示しない")}, 420);
    // Comes last so that its index is kActionGroup; its two options stand at kApply (0) and
    // kCancel (1).
    add(Cp932Text(""), {uiText("決定"), uiText("取り消し")}, 450);
    return groups;
  }();
  return kGroups;
}

struct Heading {
  Cp932Text text;
  std::int32_t y;
};

const std::vector<Heading>& headings() {
  static const std::vector<Heading> kHeadings{
      {uiText("画面モード"), 40}, {uiText("文字設定"), 140}, {uiText("メッセージスキップ"), 300}};
  return kHeadings;
}

constexpr std::int32_t kHeadingHeight = 24;
constexpr std::int32_t kRowHeight = 20;
constexpr std::int32_t kOptionGap = 20;
constexpr std::int32_t kBarY = 445;
constexpr std::int32_t kBarHeight = 30;
constexpr std::int32_t kBarStrength = 128;

// The bar's options start at three quarters of the width; the others at half.
std::int32_t firstOptionX(int group, std::int32_t screenWidth) {
  // On a screen 640 wide the bar's options start at 480 and the others at 320.
  return group == ConfigMenuScene::kActionGroup ? screenWidth / 4 * 3 : screenWidth / 2;
}

}  // namespace

void ConfigMenuScene::enter() {
  MenuScene::enter();
  // Forgets the options of an earlier visit; addOption() then fills each group from position 0
  // again.
  optionCount_.fill(0);
  page_ = ConfigPage::of(host().settings(), host().isFullScreen());
  // Must come before the picture is copied over the display: close() restores what is saved here.
  saveScreen();
  showImageScreen();
  drawPage();
  host().presentAll();
  host().refreshPointer();
  host().flushInput();
}

// The order of the steps matters, because every option captures its background from the display as
// it is at that moment. Darkening has to be done before the settings groups are added, and the
// bar's tint before the bar's own options, or their rows would later be drawn over an untinted
// patch.
void ConfigMenuScene::drawPage() {
  const auto [width, height] = host().screenSize();
  Surface& screen = host().displayScreen();
  screen.tintRect(0, 0, width, height, 0x000000, kDarkening);
  drawHeadingsAndLabels();
  for (int group = 0; group < kActionGroup; ++group) {
    addOptions(group);
    markGroup(group);
    drawGroup(group);
  }
  screen.tintRect(0, kBarY, width, kBarHeight, 0xFFFFFF, kBarStrength);
  addOptions(kActionGroup);
  // markGroup() cannot serve the bar, since page_.selected has no entry for it. Nothing there is
  // ever "in force", so its options are simply enabled.
  for (Row& action : options_[kActionGroup]) action.enabled = true;
  drawGroup(kActionGroup);
}

void ConfigMenuScene::drawHeadingsAndLabels() {
  const std::int32_t width = host().screenSize().first;
  Surface& screen = host().displayScreen();
  TextRenderer heading = menuFont(kCaptionColour);
  heading.height = kHeadingHeight;
  for (const Heading& line : headings())
    drawLabel(screen, heading, line.text, (width - labelWidth(heading, line.text)) >> 1, line.y);
  TextRenderer label = menuFont(0xFFFFFF);
  label.height = kRowHeight;
  label.decoration = TextDecoration::Outline;
  for (int group = 0; group < kActionGroup; ++group) {
    const GroupText& text = groupTexts()[std::size_t(group)];
    // Each label is fitted with its own copy of the font, so that what is changed for a long one
    // does not carry over to the next.
    TextRenderer fitted = label;
    // The room from the label's left edge to the first option, less a gap: on a screen 640 wide,
    // 320 - 80 - 20 = 220.
    fitLabel(fitted, text.label, firstOptionX(group, width) - width / 8 - kOptionGap);
    drawLabel(screen, fitted, text.label, width / 8, text.y);
  }
}

// A group's options share one height, as large as lets them all fit
// before the screen's right edge.
void ConfigMenuScene::addOptions(int group) {
  const GroupText& text = groupTexts()[std::size_t(group)];
  const std::int32_t width = host().screenSize().first;
  const std::int32_t x = firstOptionX(group, width);
  TextRenderer font = menuFont(kOptionColour);
  font.height = kRowHeight;
  font.decoration = TextDecoration::Outline;
  std::vector<std::string_view> options(text.options.begin(), text.options.end());
  // Keeps half a gap free at the right edge: options starting at 320 on a screen 640 wide get 310.
  fitLabels(font, options, kOptionGap, width - x - kOptionGap / 2);
  for (const Cp932Text& option : text.options) addOption(group, option, font, x, text.y);
}

void ConfigMenuScene::addOption(int group, std::string_view text, TextRenderer& font, std::int32_t x, std::int32_t y) {
  int& count = optionCount_[std::size_t(group)];
  // A group that is full ignores further options, which would lie outside its array.
  if (count == kMaxOptions) return;
  // The x passed in counts only for the group's first option; later ones follow their left
  // neighbour. One that ends at 380 puts the next at 400.
  if (count > 0) x = optionAt({group, count - 1}).area.right() + kOptionGap;
  Row& row = optionAt({group, count});
  row.reset();
  row.area = {x, y, labelWidth(font, text), font.height + font.lineSpacing};
  // Needs the area set above and a display without this label, as the three pictures below are
  // each painted over this background.
  row.capture(RowImage::Background, host().displayScreen());
  row.paintLabel(RowImage::Highlighted, RowImage::Background, font, text, kPointedOptionColour);
  row.paintLabel(RowImage::Normal, RowImage::Background, font, text, kOptionColour);
  row.paintLabel(RowImage::Disabled, RowImage::Background, font, text, kSelectedOptionColour);
  ++count;
}

void ConfigMenuScene::markGroup(int group) {
  const int selected = page_.selected[std::size_t(group)];
  for (int position = 0; position < optionCount(group); ++position) {
    Row& row = optionAt({group, position});
    // With nothing selected, `selected` is kNone (-1), which equals no position, so the whole
    // group can be chosen.
    row.enabled = position != selected;
    row.hovered = false;
  }
}

void ConfigMenuScene::drawGroup(int group) {
  for (int position = 0; position < optionCount(group); ++position) redraw(optionAt({group, position}));
}

void ConfigMenuScene::redraw(Row& row) {
  const Rect area = row.draw(host().displayScreen());
  host().present(area.x, area.y, area.width, area.height);
}

// The coordinates are not used: the hovered flags, set by pointer or keys, say what is meant. The
// search ends with the first hit, as choosing may close the page and one click must not choose
// twice.
void ConfigMenuScene::onLeftClick(std::int32_t, std::int32_t) {
  for (int group = 0; group < kGroupCount; ++group) {
    for (int position = 0; position < optionCount(group); ++position) {
      const Row& row = optionAt({group, position});
      if (row.hovered && row.enabled) {
        choose({group, position});
        return;
      }
    }
  }
}

void ConfigMenuScene::choose(Place place) {
  if (place.group == kActionGroup) {
    if (place.position == kApply)
      apply();
    else
      close();
    return;
  }
  const auto group = ConfigPage::Group(place.group);
  // Kept to find out which groups the choice has altered. "する" for read text while unread text is
  // also at "する" changes two groups, and both are marked and drawn again; choosing a bar option
  // never gets here.
  const ConfigPage before = page_;
  page_.choose(group, place.position);
  for (int other = 0; other < kActionGroup; ++other) {
    if (page_.selected[std::size_t(other)] == before.selected[std::size_t(other)]) continue;
    markGroup(other);
    // The option just chosen stays pointed at, for the keyboard; the one
    // the other skip row selects with it does not.
    if (other == place.group) optionAt(place).hovered = true;
    drawGroup(other);
  }
}

// The settings file is written at once, so that the settings confirmed here
// survive a process that is killed before the game ends.
void ConfigMenuScene::apply() {
  const ConfigPage page = page_;
  host().changeSettings([&page](Settings& settings) { page.applyTo(settings); });
  // Reads the settings after the change above, so the new choice decides whether skipping stops.
  if (!host().settings().autoSkipRead) host().setSkipState(SkipState::Off);
  // The host can only toggle the mode, so it is asked only when the page and the display differ.
  if (page.wantsFullScreen() != host().isFullScreen()) host().toggleFullScreen();
  close();
  host().writeSystemSettings();
}

void ConfigMenuScene::onSettingsChanged() {
  page_.refreshFrom(host().settings(), host().isFullScreen());
  // The font's two groups keep their choices in refreshFrom(), so their marks are still right. The
  // other groups are marked afresh and lose their pointed-at option.
  for (int group = 0; group < kActionGroup; ++group) {
    if (group != ConfigPage::Font && group != ConfigPage::FontDecoration) markGroup(group);
  }
  for (int group = 0; group < kGroupCount; ++group) drawGroup(group);
}

void ConfigMenuScene::onMouseMove(std::uint32_t position) {
  const std::int32_t x = lowSigned(position);
  const std::int32_t y = highSigned(position);
  for (int group = 0; group < kGroupCount; ++group) {
    for (int index = 0; index < optionCount(group); ++index) {
      Row& row = optionAt({group, index});
      const bool inside = row.contains(x, y, RowEdges::Included);
      // Only rows whose state flips are drawn. An option pointed at by the keyboard loses its mark
      // on the next mouse movement unless the pointer is on it.
      if (inside == row.hovered) continue;
      row.hovered = inside;
      redraw(row);
    }
  }
}

void ConfigMenuScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  switch (virtualKey) {
    case vk::Escape:
    case vk::Numpad0:
      close();
      return;
    case vk::Up:
    case vk::Numpad8:
      moveToGroup(-1);
      return;
    case vk::Down:
    case vk::Numpad2:
      moveToGroup(1);
      return;
    case vk::Right:
    case vk::Numpad6:
      moveWithinGroup(1);
      return;
    case vk::Left:
    case vk::Numpad4:
      moveWithinGroup(-1);
      return;
    default:
      return;
  }
}

std::optional<ConfigMenuScene::Place> ConfigMenuScene::current() const {
  for (int group = kGroupCount - 1; group >= 0; --group) {
    for (int position = 0; position < optionCount(group); ++position) {
      if (option(group, position).hovered) return Place{group, position};
    }
  }
  return std::nullopt;
}

void ConfigMenuScene::moveToGroup(int direction) {
  const std::optional<Place> from = current();
  // With nothing pointed at, Up goes straight to "決定".
  if (!from && direction < 0) {
    setPointed({kActionGroup, kApply}, true);
    return;
  }
  // With nothing pointed at, Down counts from the bar and so wraps to the first group.
  const int group = from ? from->group : kActionGroup;
  if (from) setPointed(*from, false);
  // Adding kGroupCount keeps the sum from going negative: with 11 groups, Up from group 0 gives (0
  // - 1 + 11) % 11 = 10, the bar, and Down from there gives 22 % 11... which is 0.
  pointAtFirstIn((group + direction + kGroupCount) % kGroupCount);
}

void ConfigMenuScene::pointAtFirstIn(int group) {
  // Starting from -1 makes position 0 the first one tried; if that is the option in force,
  // position 1 follows.
  if (const std::optional<int> found = nextOption(group, -1, 1)) setPointed({group, *found}, true);
}

void ConfigMenuScene::moveWithinGroup(int direction) {
  const std::optional<Place> from = current();
  if (!from) {
    // Right starts before the first option of the first group, Left before
    // the first option of the bar, so that it wraps to its last.
    const int group = direction > 0 ? 0 : kActionGroup;
    if (const std::optional<int> found = nextOption(group, direction > 0 ? -1 : 0, direction))
      setPointed({group, *found}, true);
    return;
  }
  const std::optional<int> found = nextOption(from->group, from->position, direction);
  // The old mark is removed only once a new place is known, so the keyboard keeps its place in a
  // group that offers no other option.
  if (!found) return;
  setPointed(*from, false);
  setPointed({from->group, *found}, true);
}

std::optional<int> ConfigMenuScene::nextOption(int group, int from, int direction) const {
  const int count = optionCount(group);
  // An empty group never enters the loop, so there is no division by a count of zero.
  for (int step = 1; step <= count; ++step) {
    // The remainder of a negative number is negative in C++, hence the second addition: one step
    // left from 0 among four options is -1, then 3.
    const int position = ((from + direction * step) % count + count) % count;
    if (position == from) return std::nullopt;
    const Row& row = option(group, position);
    if (row.enabled && !row.hovered) return position;
  }
  return std::nullopt;
}

void ConfigMenuScene::setPointed(Place place, bool pointed) {
  Row& row = optionAt(place);
  row.hovered = pointed;
  redraw(row);
}

}  // namespace vex
