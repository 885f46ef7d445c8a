/*
 * Draws the settings page and drives it from the keyboard. The static page goes to the display
 * first; the rows' pictures are then captured from it once and kept for later entries. A key
 * changes current_ or page_, moves the hovered flags to match and redraws the rows concerned, so
 * those two members are the state and the flags merely mirror it. The settings themselves stay
 * untouched until leave applies the page, writes the file and restarts.
 */
#include "player/ui/system_settings_scene.h"

#include "common/sjis.h"
#include "player/graphics/glyphs/text_style.h"
#include "player/graphics/surface.h"
#include "player/host/scene_host.h"
#include "player/locale/ui_text.h"
#include "player/platform/virtual_key.h"
#include "player/widgets/label_text.h"

#include <vector>

namespace vex {

namespace {

struct ItemText {
  Cp932Text name;
  std::vector<Cp932Text> values;
  Cp932Text description;
};

// Built on the first call and kept until the program ends, which lets the descriptions in items_
// be views into these texts. The order must follow SystemSettingsPage::Setting, because the same
// index selects the texts here and the chosen value in the page.
const std::vector<ItemText>& itemTexts() {
  static const std::vector<ItemText> kItems = [] {
    std::vector<ItemText> items;
    const auto add = [&items](Cp932Text name, std::vector<Cp932Text> values, Cp932Text description) {
      items.push_back({std::move(name), std::move(values), std::move(description)});
    };
    add(uiText("非アクティブ時の動作"), {uiText("停止する"), uiText("停止しない")},
        uiText("ウィンドウが非アクティブの時の動作を設定します．\n"
               "停止する：アクティブではない時には動作を停止します．\n"
               "停止しない：アクティブでなくても動作を続けます．"));
    add(uiText("確認メッセージ"), {uiText("表示する"), uiText("表示しない")},
        uiText("終了時などに確認のメッセージを表示するかを設定します．\n"
               "表示する：終了時などに確認してから動作させます．\n"
               "表示しない：確認しないで動作させます．"));
    add(uiText("アンチエイリアスフォント"), {uiText("Win32API"), uiText("ｵｰﾊﾞｰｻﾝﾌﾟﾘﾝｸﾞ")},
        uiText("アンチエイリアスフォントの描写方法を設定します．\n"
               "Win32API：高速ですが環境によっては正しく表示されません．\n"
               "ｵｰﾊﾞｰｻﾝﾌﾟﾘﾝｸﾞ：低速ですが大抵の環境で表示されます．"));
    add(uiText("画面効果描写方法"), {uiText("ステップ"), uiText("簡易"), uiText("指定時間内")},
        uiText("画面効果の表示方法を設定します．\n"
               "ステップ：決められた段階に区切って表示します．\n"
               "指定時間内：指定時間内に画面効果を完了させます．"));
    add(uiText("画面効果時間"), {uiText("0.5秒"), uiText("１秒"), uiText("３秒")},
        uiText("画面効果を完了させる時間を設定します．\n"
               "各秒数：指定した時間内に画面効果を完了させます．\n"
               "描写方法を指定時間内にしていないと効果はありません．"));
    add(uiText("画像キャッシュ"), {uiText("なし"), uiText("８枚"), uiText("16枚"), uiText("32枚"), uiText("64枚")},
        uiText("読み込んだ画像をメモリに残しておく枚数を設定します。\n"
               "枚数を増やせば読み込むデータがメモリ上に残っている可能性が高くなり高速に動作しますが、"
               "メモリの使用量は増えます。"));
    // The last item has no values, so its valueCount stays 0 and there is nothing to the right of
    // its name.
    add(uiText("終了"), {}, uiText("-VEX- システム設定メニューを終了します．"));
    return items;
  }();
  return kItems;
}

const Cp932Text kCaption = uiText("-VEX- システム設定メニュー");
const Cp932Text kKeyHelp = uiText("↑↓ｷｰ:選択,←→ｷｰ設定:,BSｷｰ:出荷時設定,ESCｷｰ:ﾒﾆｭｰ終了");
const Cp932Text kVersionLine{"-VEX- 091  Version 1.00"};
// The settings file is written when the menu is left (see leave).
const Cp932Text kNoticeLine = uiText("設定はメニュー終了時に保存されます");

// A framed area with its caption over a gap cut into the frame's top edge.
struct Frame {
  Rect area;
  Cp932Text caption;
  Point captionAt;
};

const std::vector<Frame>& frames() {
  static const std::vector<Frame> kFrames{
      {{40, 60, 560, 220}, uiText("システム設定"), {290, 52}},
      {{40, 290, 560, 40}, uiText("操作方法"), {332, 285}},
      {{40, 340, 560, 100}, uiText("説明"), {366, 335}},
  };
  return kFrames;
}

constexpr std::int32_t kFrameWidth = 2;
// Text ends before the frames' right edge.
constexpr std::int32_t kPageRight = 590;
// The gap starts this far left of the caption.
constexpr std::int32_t kGapLead = 2;
constexpr std::int32_t kSmallHeight = 16;
constexpr std::int32_t kCaptionHeight = 20;
constexpr std::int32_t kItemHeight = 18;
constexpr std::int32_t kWideSpacing = 2;
constexpr std::int32_t kItemX = 70;
constexpr std::int32_t kFirstItemY = 75;
// Seven rows from y 75 put the last one at 75 + 6 * 30 = 255. It ends at 273, inside the first
// frame, which reaches down to 280; another row would not fit.
constexpr std::int32_t kItemPitch = 30;
constexpr std::int32_t kFirstValueX = 340;
// Values are this far apart: the row height less one.
constexpr std::int32_t kValueGap = kItemHeight - 1;

TextRenderer pageFont(std::int32_t height, std::int32_t charSpacing = 0) {
  TextRenderer font;
  font.setFaceName(TextStyle::minchoFace());
  font.weight = 600;
  font.antiAlias = 0;
  font.height = height;
  font.charSpacing = charSpacing;
  font.textColour = SystemSettingsScene::kTextColour;
  return font;
}

// The row's pictures: its name or value in white on the panel (Normal, from
// the panel under it) and in the panel's colour on white (Highlighted).
void paintRow(Row& row, const Surface& page, TextRenderer& font, std::string_view text) {
  row.enabled = true;
  // Copies what the page shows at row.area, so the area must be set and the static page drawn
  // before this is called.
  row.capture(RowImage::Background, page);
  row.paintLabel(RowImage::Normal, RowImage::Background, font, text, SystemSettingsScene::kTextColour);
  // The spare image serves as the white ground from which the highlighted picture is made.
  Surface& white = row.image(RowImage::Spare);
  if (white.create(row.area.width, row.area.height, 24))
    white.fillRect(0, 0, row.area.width, row.area.height, 0xFFFFFF, 0, true);
  row.paintLabel(RowImage::Highlighted, RowImage::Spare, font, text, SystemSettingsScene::kPanelColour);
}

}  // namespace

void SystemSettingsScene::enter() {
  Scene::enter();
  drawStaticPage();
  // The pictures are built on the first entry alone, after the static page is on the display and
  // before any row is drawn over it. Later entries redraw the same static page, so the captured
  // backgrounds still match.
  if (!built_) {
    page_ = SystemSettingsPage::of(host().settings());
    buildItems();
    built_ = true;
  }
  current_ = 0;
  markFromPage();
  drawItems();
  drawDescription();
  host().presentAll();
}

void SystemSettingsScene::drawStaticPage() {
  const auto [width, height] = host().screenSize();
  Surface page;
  // The page is composed on its own surface and copied to the display at the end; if the surface
  // cannot be created, the display keeps what it had.
  if (!page.create(width, height, 24)) return;
  page.tintRect(0, 0, width, height, kPanelColour, 255);
  for (const Frame& frame : frames())
    page.fillRect(frame.area.x, frame.area.y, frame.area.width, frame.area.height, kFrameColour, kFrameWidth, false);
  page.drawLine(40, 10, 600, 10, kFrameColour, 1);
  page.drawLine(40, 42, 600, 42, kFrameColour, 1);
  TextRenderer small = pageFont(kSmallHeight);
  small.drawText(page, kVersionLine, 40, 450);
  fitLabel(small, kNoticeLine, kPageRight - 335);
  drawLabel(page, small, kNoticeLine, 335, 450);
  TextRenderer caption = pageFont(kCaptionHeight, kWideSpacing);
  drawLabel(page, caption, kCaption, 170, 16);
  TextRenderer help = pageFont(kSmallHeight, kWideSpacing);
  // Fitting may alter the font it is given, so the key help gets a copy and the frame captions
  // below are still drawn with the unfitted one.
  TextRenderer keyHelp = help;
  fitLabel(keyHelp, kKeyHelp, kPageRight - 70);
  drawLabel(page, keyHelp, kKeyHelp, 70, 305);
  for (const Frame& frame : frames()) {
    const std::int32_t gapX = frame.captionAt.x - kGapLead;
    // Paints the panel's colour over the top edge, exactly as high as the edge is thick. For the
    // first frame the gap starts at x 288, two left of its caption at 290.
    page.fillRect(gapX, frame.area.y, labelWidth(help, frame.caption), kFrameWidth, kPanelColour, 0, true);
    drawLabel(page, help, frame.caption, frame.captionAt.x, frame.captionAt.y);
  }
  page.copyTo(host().displayScreen());
}

void SystemSettingsScene::buildItems() {
  for (int index = 0; index < kItemCount; ++index) buildItem(index);
}

void SystemSettingsScene::buildItem(int index) {
  const ItemText& text = itemTexts()[std::size_t(index)];
  Item& item = items_[std::size_t(index)];
  const Surface& page = host().displayScreen();
  TextRenderer nameFont = pageFont(kItemHeight);
  // The name may take 340 - 70 - 17 = 253 pixels, which leaves one value gap before the first
  // column of values.
  fitLabel(nameFont, text.name, kFirstValueX - kItemX - kValueGap);
  const std::int32_t y = kFirstItemY + kItemPitch * index;
  item.name.area = {kItemX, y, labelWidth(nameFont, text.name), kItemHeight};
  paintRow(item.name, page, nameFont, text.name);
  item.description = text.description;
  item.valueCount = 0;
  TextRenderer font = pageFont(kItemHeight);
  const std::vector<std::string_view> values(text.values.begin(), text.values.end());
  // One font is fitted to the whole set of values, 250 pixels with the gaps between them, so that
  // the values of a row share one size.
  fitLabels(font, values, kValueGap, kPageRight - kFirstValueX);
  std::int32_t x = kFirstValueX;
  for (const Cp932Text& label : text.values) {
    // Item holds kMaxValues rows, and further labels are dropped. The image cache fills all five
    // places.
    if (item.valueCount == kMaxValues) break;
    Row& value = item.values[std::size_t(item.valueCount++)];
    value.area = {x, y, labelWidth(font, label), kItemHeight};
    paintRow(value, page, font, label);
    // Values are packed by their own widths rather than set in columns: one 50 wide at x 340 puts
    // the next at 407.
    x = value.area.right() + kValueGap;
  }
}

void SystemSettingsScene::markFromPage() {
  for (int index = 0; index < kItemCount; ++index) {
    Item& item = items_[std::size_t(index)];
    item.name.hovered = index == current_;
    // The finish row has no entry in the page, and indexing it would run past the array; -1
    // matches no value.
    const int chosen = index < kFinishItem ? page_.chosen[std::size_t(index)] : -1;
    for (int value = 0; value < item.valueCount; ++value) item.values[std::size_t(value)].hovered = value == chosen;
  }
}

// Changes the display surface only; the callers present it afterwards.
void SystemSettingsScene::drawItems() {
  Surface& screen = host().displayScreen();
  for (const Item& item : items_) {
    item.name.draw(screen);
    for (int value = 0; value < item.valueCount; ++value) item.values[std::size_t(value)].draw(screen);
  }
}

void SystemSettingsScene::drawDescription() {
  Surface box;
  if (!box.create(kDescriptionArea.width, kDescriptionArea.height, 24)) return;
  // Fills the whole box, so that copying it also wipes the previous description where the new one
  // is shorter.
  box.tintRect(0, 0, box.width(), box.height(), kPanelColour, 255);
  TextRenderer font = pageFont(kItemHeight);
  const std::string_view description = items_[std::size_t(current_)].description;
  fitLabelBlock(font, description, box.width(), box.height());
  drawLabel(box, font, description, 0, 0);
  box.copyRect(host().displayScreen(), 0, 0, box.width(), box.height(), kDescriptionArea.x, kDescriptionArea.y);
}

void SystemSettingsScene::onKeyDown(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  switch (virtualKey) {
    case vk::Up:
      moveCursor(-1);
      return;
    case vk::Down:
      moveCursor(1);
      return;
    case vk::Left:
      stepValue(-1);
      return;
    case vk::Right:
      stepValue(1);
      return;
    case vk::Back:
      setFactorySettings();
      return;
    case vk::Escape:
      leave();
      return;
    case vk::Return:
      if (current_ == kFinishItem) leave();
      return;
    default:
      return;
  }
}

void SystemSettingsScene::onClose() { host().endGame(); }

// Takes the mark off the old row before current_ changes, since the row is found through it. The
// cursor wraps: up from row 0 gives (0 - 1 + 7) % 7 = 6, the finish row. Just the two names and
// the description are presented.
void SystemSettingsScene::moveCursor(int direction) {
  Surface& screen = host().displayScreen();
  Row& from = items_[std::size_t(current_)].name;
  from.hovered = false;
  presentRect(from.draw(screen));
  current_ = (current_ + direction + kItemCount) % kItemCount;
  Row& to = items_[std::size_t(current_)].name;
  to.hovered = true;
  presentRect(to.draw(screen));
  drawDescription();
  presentRect(kDescriptionArea);
}

void SystemSettingsScene::stepValue(int direction) {
  if (current_ == kFinishItem) return;
  const auto setting = SystemSettingsPage::Setting(current_);
  Item& item = items_[std::size_t(current_)];
  Surface& screen = host().displayScreen();
  // Looked up before the step, because afterwards the page no longer tells which value was marked.
  // The places index item.values, so kValueCounts must agree with the number of labels in
  // itemTexts.
  Row& from = item.values[std::size_t(page_.chosen[setting])];
  from.hovered = false;
  presentRect(from.draw(screen));
  page_.step(setting, direction);
  Row& to = item.values[std::size_t(page_.chosen[setting])];
  to.hovered = true;
  presentRect(to.draw(screen));
}

// Resets the page and the cursor but not the settings, which follow when the menu is left. Any row
// may have changed, so everything is redrawn.
void SystemSettingsScene::setFactorySettings() {
  page_ = SystemSettingsPage::factory();
  current_ = 0;
  markFromPage();
  drawItems();
  drawDescription();
  host().presentAll();
}

// The settings file is written at once, so that what was chosen here
// survives a process that is killed before the game ends.
void SystemSettingsScene::leave() {
  // The change has to come before the write, or the file would get the old values; the restart
  // comes last.
  host().changeSettings([this](Settings& settings) { page_.applyTo(settings); });
  host().writeSystemSettings();
  host().restart();
}

void SystemSettingsScene::presentRect(const Rect& area) { host().present(area.x, area.y, area.width, area.height); }

}  // namespace vex
