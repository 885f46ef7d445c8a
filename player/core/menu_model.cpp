#include "player/core/menu_model.h"

#include "common/sjis.h"
#include "player/core/menu_label_painter.h"

#include <algorithm>
#include <string_view>

namespace vex {

namespace {

MenuBarItem item(std::string_view utf8, std::uint16_t id, std::vector<MenuBarItem> children = {}) {
  MenuBarItem result;
  result.id = id;
  result.text = Cp932Text(utf8).str();
  result.children = std::move(children);
  return result;
}

MenuBarItem list(std::string_view utf8, std::vector<MenuBarItem> children) {
  return item(utf8, 0, std::move(children));
}

// ウィンドウ, フルスクリーン, then the window sizes ×1 up to ×`windowSizes`.
std::vector<MenuBarItem> screenModes(int windowSizes) {
  std::vector<MenuBarItem> modes{item("ウィンドウ(&W)", menu_id::Window), item("フルスクリーン(&F)", menu_id::FullScreen)};
  constexpr std::string_view kSizeTexts[] = {"×1(&1)", "×2(&2)", "×3(&3)"};
  for (int scale = 1; scale <= windowSizes; ++scale)
    modes.push_back(item(kSizeTexts[scale - 1], MenuModel::windowSizeId(scale)));
  return modes;
}

// 言語: each language named as it names itself, in Shift-JIS where it has
// that form and by its code where it has not.
MenuBarItem languageMenu(const std::vector<AvailableLanguage>& languages) {
  std::vector<MenuBarItem> items;
  const std::size_t count = std::min<std::size_t>(languages.size(), menu_id::LastLanguage - menu_id::FirstLanguage + 1);
  for (std::size_t position = 0; position < count; ++position) {
    MenuBarItem entry;
    entry.id = MenuModel::languageId(position);
    const AvailableLanguage& language = languages[position];
    entry.text = utf8ToCp932(language.name).value_or(language.code);
    items.push_back(std::move(entry));
  }
  return list("言語(&L)", std::move(items));
}

std::vector<MenuBarItem> windowMenu(int windowSizes, const std::vector<AvailableLanguage>& languages) {
  std::vector<MenuBarItem> items{
      list("ゲーム(&G)", {item("終了する(&X)", menu_id::Exit)}),
      list("設定(&C)",
           {
               list("画面モード(V)", screenModes(windowSizes)),
               list("画面効果(&E)", {item("画面効果あり", menu_id::ScreenEffects)}),
               list("メッセージ(&M)",
                    {list("速度(&S)", {item("速い", menu_id::SpeedFast), item("普通", menu_id::SpeedNormal),
                                       item("遅い", menu_id::SpeedSlow), item("ウェイトなし", menu_id::SpeedNoWait)}),
                     item("アンチエイリアス", menu_id::Antialias)}),
               list("メッセージスキップ(&S)",
                    {item("選択後も継続", menu_id::ContinueAfterChoice),
                     item("既読自動スキップ", menu_id::AutoSkipRead), item("未読もスキップする", menu_id::SkipUnread),
                     item("メッセージを非表示", menu_id::HideMessages)}),
           }),
      item("選択肢まで進む(&S)", menu_id::SkipToChoice),
      item("", menu_id::Empty),
  };
  if (languages.size() > 1) items.insert(items.begin() + 2, languageMenu(languages));
  return items;
}

// The item with this id in a level or below it, for const and mutable trees.
template <typename Level>
auto findIn(Level& level, std::uint16_t id) -> decltype(&level.front()) {
  for (auto& entry : level) {
    if (entry.id == id) return &entry;
    if (auto* found = findIn(entry.children, id)) return found;
  }
  return nullptr;
}

void paintLabels(std::vector<MenuBarItem>& level, MenuLabelPainter& painter) {
  for (MenuBarItem& entry : level) {
    entry.label = painter.paint(entry.text);
    paintLabels(entry.children, painter);
  }
}

}  // namespace

MenuModel::MenuModel(MenuBar* bar, int windowSizes, const std::vector<AvailableLanguage>& languages)
    : bar_(bar), items_(windowMenu(std::clamp(windowSizes, 1, kMostWindowSizes), languages)) {
  if (!bar_) return;
  MenuLabelPainter painter;
  paintLabels(items_, painter);
  bar_->setItems(&items_);
}

MenuModel::~MenuModel() {
  if (bar_) bar_->setItems(nullptr);
}

std::uint16_t MenuModel::windowSizeId(int scale) { return std::uint16_t(menu_id::WindowSize1 + scale - 1); }

std::uint16_t MenuModel::languageId(std::size_t position) {
  return std::uint16_t(menu_id::FirstLanguage + position);
}

void MenuModel::setChecked(std::uint16_t id, bool checked) {
  MenuBarItem* entry = findIn(items_, id);
  if (!entry || entry->checked == checked) return;
  entry->checked = checked;
  if (bar_) bar_->itemsChanged();
}

bool MenuModel::isChecked(std::uint16_t id) const {
  const MenuBarItem* entry = find(id);
  return entry && entry->checked;
}

const MenuBarItem* MenuModel::find(std::uint16_t id) const { return findIn(items_, id); }

}  // namespace vex
