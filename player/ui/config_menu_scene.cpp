#include "player/ui/config_menu_scene.h"

#include "common/sjis.h"
#include "player/graphics/surface.h"
#include "player/graphics/text/text_renderer.h"
#include "player/host/scene_host.h"
#include "player/host/text_settings.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"

#include <initializer_list>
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
  static const std::vector<GroupText> kGroups = [] {
    std::vector<GroupText> groups;
    const auto add = [&groups](std::string_view label, std::initializer_list<std::string_view> options,
                               std::int32_t y) {
      groups.push_back({Cp932Text(label), cp932Texts(options), y});
    };
    add("画面モード", {"フルスクリーン", "ウィンドウ"}, 70);
    add("画面効果", {"あり", "なし"}, 100);
    add("文字速度", {"速い", "普通", "遅い", "ノーウェイト"}, 170);
    add("フォント", {"明朝", "ゴシック"}, 200);
    add("フォント飾り", {"なし", "影付き", "縁取り"}, 230);
    add("アンチエイリアス", {"あり", "なし"}, 260);
    add("選択後も継続", {"する", "しない"}, 330);
    add("既読自動スキップ", {"する", "しない"}, 360);
    add("未読もスキップ", {"する", "しない"}, 390);
    add("メッセージウィンドウ", {"表示する", "表示しない"}, 420);
    add("", {"決定", "取り消し"}, 450);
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
      {Cp932Text("画面モード"), 40}, {Cp932Text("文字設定"), 140}, {Cp932Text("メッセージスキップ"), 300}};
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
  return group == ConfigMenuScene::kActionGroup ? screenWidth / 4 * 3 : screenWidth / 2;
}

}  // namespace

void ConfigMenuScene::enter() {
  MenuScene::enter();
  optionCount_.fill(0);
  page_ = ConfigPage::of(host().settings(), host().isFullScreen());
  saveScreen();
  showImageScreen();
  drawPage();
  host().presentAll();
  host().refreshPointer();
  host().flushInput();
}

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
  for (Row& action : options_[kActionGroup]) action.enabled = true;
  drawGroup(kActionGroup);
}

void ConfigMenuScene::drawHeadingsAndLabels() {
  const std::int32_t width = host().screenSize().first;
  Surface& screen = host().displayScreen();
  TextRenderer heading = menuFont(kCaptionColour);
  heading.height = kHeadingHeight;
  for (const Heading& line : headings())
    heading.drawText(screen, line.text, (width - heading.measureText(line.text)) >> 1, line.y);
  TextRenderer label = menuFont(0xFFFFFF);
  label.height = kRowHeight;
  label.decoration = TextDecoration::Outline;
  for (int group = 0; group < kActionGroup; ++group) {
    const GroupText& text = groupTexts()[std::size_t(group)];
    label.drawText(screen, text.label, width / 8, text.y);
  }
}

void ConfigMenuScene::addOptions(int group) {
  const GroupText& text = groupTexts()[std::size_t(group)];
  const std::int32_t x = firstOptionX(group, host().screenSize().first);
  for (const Cp932Text& option : text.options) addOption(group, option, x, text.y);
}

void ConfigMenuScene::addOption(int group, std::string_view text, std::int32_t x, std::int32_t y) {
  int& count = optionCount_[std::size_t(group)];
  if (count == kMaxOptions) return;
  if (count > 0) x = optionAt({group, count - 1}).area.right() + kOptionGap;
  TextRenderer font = menuFont(kOptionColour);
  font.height = kRowHeight;
  font.decoration = TextDecoration::Outline;
  Row& row = optionAt({group, count});
  row.reset();
  row.area = {x, y, font.measureText(text), font.height + font.lineSpacing};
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
  if (!host().settings().autoSkipRead) host().setSkipState(SkipState::Off);
  if (page.wantsFullScreen() != host().isFullScreen()) host().toggleFullScreen();
  close();
  host().writeSystemSettings();
}

void ConfigMenuScene::onSettingsChanged() {
  page_.refreshFrom(host().settings(), host().isFullScreen());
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
  if (!from && direction < 0) {
    setPointed({kActionGroup, kApply}, true);
    return;
  }
  const int group = from ? from->group : kActionGroup;
  if (from) setPointed(*from, false);
  pointAtFirstIn((group + direction + kGroupCount) % kGroupCount);
}

void ConfigMenuScene::pointAtFirstIn(int group) {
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
  if (!found) return;
  setPointed(*from, false);
  setPointed({from->group, *found}, true);
}

std::optional<int> ConfigMenuScene::nextOption(int group, int from, int direction) const {
  const int count = optionCount(group);
  for (int step = 1; step <= count; ++step) {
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
