/*
 * Builds the menu bar's tree of items, keeps their check marks and has their labels painted.
 * windowMenu puts the whole tree together once, in the constructor; afterwards only labels and
 * check marks change, and items are reached by a search for their id. With a bar, repaintLabels
 * paints every label and gives the bar the address of the tree, which the destructor takes back.
 * Without one, the check marks work just the same and nothing is painted.
 */
#include "player/core/menu_model.h"

#include "common/sjis.h"
#include "player/core/menu_label_painter.h"
#include "player/locale/ui_text.h"

#include <algorithm>
#include <string_view>

namespace vex {

namespace {

MenuBarItem item(const Cp932Text& text, std::uint16_t id, std::vector<MenuBarItem> children = {}) {
  MenuBarItem result;
  result.id = id;
  result.text = text.str();
  result.children = std::move(children);
  return result;
}

// A heading has id 0, which is no command's id, so a search for a command passes over it and goes
// on into its children.
MenuBarItem list(const Cp932Text& text, std::vector<MenuBarItem> children) {
  return item(text, 0, std::move(children));
}

// ウィンドウ, フルスクリーン, the window sizes ×1 up to ×`windowSizes`,
// then the list of scalings.
std::vector<MenuBarItem> screenModes(int windowSizes) {
  std::vector<MenuBarItem> modes{item(uiText("ウィンドウ(&W)"), menu_id::Window),
                                 item(uiText("フルスクリーン(&F)"), menu_id::FullScreen)};
  constexpr std::string_view kSizeTexts[] = {"×1(&1)", "×2(&2)", "×3(&3)"};
  // kSizeTexts has three entries, so `windowSizes` must not exceed 3; the constructor's clamp sees
  // to that. A value of 2 adds the ids 40022 and 40023.
  for (int scale = 1; scale <= windowSizes; ++scale)
    modes.push_back(item(Cp932Text(kSizeTexts[scale - 1]), MenuModel::windowSizeId(scale)));
  modes.push_back(list(uiText("拡大のしかた(&Z)"), {item(uiText("整数倍(&I)"), menu_id::ScaleInteger),
                                                     item(uiText("くっきり(&P)"), menu_id::ScaleSharp),
                                                     item(uiText("なめらか(&O)"), menu_id::ScaleSmooth)}));
  return modes;
}

// 読み上げ補助, with one switch for each reading aid (their texts in
// Shift-JIS); nothing without any.
std::vector<MenuBarItem> readingAidsMenu(const std::vector<std::string>& labels) {
  std::vector<MenuBarItem> switches;
  // The ids 40030 to 40039 leave room for ten switches: the label at index 9 gets 40039, and one
  // at index 10 would need 40040 and is left out.
  for (std::size_t aid = 0; aid < labels.size() && menu_id::FirstReadingAid + aid <= menu_id::LastReadingAid; ++aid) {
    MenuBarItem entry;
    entry.id = std::uint16_t(menu_id::FirstReadingAid + aid);
    entry.text = labels[aid];
    switches.push_back(std::move(entry));
  }
  // An empty vector instead of a heading without children, so that windowMenu's loop adds nothing.
  if (switches.empty()) return {};
  return {list(uiText("読み上げ補助(&A)"), std::move(switches))};
}

// 言語: the languages, their labels painted apart (each in its own name,
// see MenuModel's constructor); their texts are the codes.
MenuBarItem languageMenu(const std::vector<AvailableLanguage>& languages) {
  std::vector<MenuBarItem> items;
  // At most 40199 - 40100 + 1 = 100 languages get an item; further ones are left out.
  const std::size_t count = std::min<std::size_t>(languages.size(), menu_id::LastLanguage - menu_id::FirstLanguage + 1);
  for (std::size_t position = 0; position < count; ++position) {
    MenuBarItem entry;
    entry.id = MenuModel::languageId(position);
    entry.text = languages[position].code.empty() ? std::string(GameLanguage::kOriginalCode) : languages[position].code;
    items.push_back(std::move(entry));
  }
  return list(uiText("言語(&L)"), std::move(items));
}

std::vector<MenuBarItem> windowMenu(int windowSizes, const std::vector<std::string>& readingAids,
                                   const std::vector<AvailableLanguage>& languages) {
  std::vector<MenuBarItem> menu{
      list(uiText("ゲーム(&G)"), {item(uiText("終了する(&X)"), menu_id::Exit)}),
      list(uiText("設定(&C)"),
           {
               list(uiText("画面モード(V)"), screenModes(windowSizes)),
               list(uiText("画面効果(&E)"), {item(uiText("画面効果あり"), menu_id::ScreenEffects)}),
               list(uiText("メッセージ(&M)"),
                    {list(uiText("速度(&S)"),
                          {item(uiText("速い"), menu_id::SpeedFast), item(uiText("普通"), menu_id::SpeedNormal),
                           item(uiText("遅い"), menu_id::SpeedSlow),
                           item(uiText("ウェイトなし"), menu_id::SpeedNoWait)}),
                     item(uiText("アンチエイリアス"), menu_id::Antialias)}),
               list(uiText("メッセージスキップ(&S)"), {item(uiText("選択後も継続"), menu_id::ContinueAfterChoice),
                                                       item(uiText("既読自動スキップ"), menu_id::AutoSkipRead),
                                                       item(uiText("未読もスキップする"), menu_id::SkipUnread),
                                                       item(uiText("メッセージを非表示"), menu_id::HideMessages)}),
           }),
      item(uiText("選択肢まで進む(&S)"), menu_id::SkipToChoice),
      item(Cp932Text(""), menu_id::Empty),
  };
  // menu[1] is 設定, so the order of the top level matters here. The returned vector lives until the
  // loop ends, which lets its entry be moved out.
  for (MenuBarItem& entry : readingAidsMenu(readingAids)) menu[1].children.push_back(std::move(entry));
  // Goes in right after 設定, at index 2, and pushes 選択肢まで進む and the empty item one place on. A
  // single language offers no choice and gets no menu.
  if (languages.size() > 1) menu.insert(menu.begin() + 2, languageMenu(languages));
  return menu;
}

// The item with this id in a level or below it, for const and mutable trees.
template <typename Level>
auto findIn(Level& level, std::uint16_t id) -> decltype(&level.front()) {
  // Depth first, an item before its children, and the first match wins, so a command's id must
  // occur only once in the tree.
  for (auto& entry : level) {
    if (entry.id == id) return &entry;
    if (auto* found = findIn(entry.children, id)) return found;
  }
  return nullptr;
}

// Headings are painted as well as commands; the recursion ends at items without children.
void paintLabels(std::vector<MenuBarItem>& level, MenuLabelPainter& painter) {
  for (MenuBarItem& entry : level) {
    entry.label = painter.paint(entry.text);
    paintLabels(entry.children, painter);
  }
}

}  // namespace

MenuModel::MenuModel(MenuBar* bar, int windowSizes, const std::vector<std::string>& readingAids,
                     const std::vector<AvailableLanguage>& languages)
    : bar_(bar), items_(windowMenu(std::clamp(windowSizes, 1, kMostWindowSizes), readingAids, languages)) {
  // Kept in the order of `languages`, so that a name's index here gives its item's id through
  // languageId.
  for (const AvailableLanguage& language : languages) languageNames_.push_back(language.name);
  repaintLabels();
}

void MenuModel::repaintLabels() {
  if (!bar_) return;
  MenuLabelPainter painter;
  paintLabels(items_, painter);
  // The languages in their own names, whatever the interface's language.
  for (std::size_t position = 0; position < languageNames_.size(); ++position) {
    // paintLabels has just painted the language codes; this puts the names in their place, so it
    // must come second. A position without an item, as when there is only one language, is
    // skipped.
    if (MenuBarItem* entry = findIn(items_, languageId(position))) entry->label = painter.paintUtf8(languageNames_[position]);
  }
  bar_->setItems(&items_);
}

MenuModel::~MenuModel() {
  // The bar was given the address of items_, which is about to be destroyed.
  if (bar_) bar_->setItems(nullptr);
}

// Counts on the three size ids being consecutive: scale 1 gives 40022, scale 3 gives 40024.
std::uint16_t MenuModel::windowSizeId(int scale) { return std::uint16_t(menu_id::WindowSize1 + scale - 1); }

// Scaling's enumerators must keep the order of the three scaling ids, since both directions only
// add or subtract ScaleInteger.
std::uint16_t MenuModel::scalingId(Scaling scaling) { return std::uint16_t(menu_id::ScaleInteger + int(scaling)); }

std::optional<Scaling> MenuModel::scalingOf(std::uint16_t id) {
  // The range is checked before the cast, so no other command turns into a Scaling; 40026 gives
  // the enumerator of value 1.
  if (id < menu_id::ScaleInteger || id > menu_id::ScaleSmooth) return std::nullopt;
  return Scaling(id - menu_id::ScaleInteger);
}

std::uint16_t MenuModel::languageId(std::size_t position) {
  return std::uint16_t(menu_id::FirstLanguage + position);
}

void MenuModel::setChecked(std::uint16_t id, bool checked) {
  MenuBarItem* entry = findIn(items_, id);
  // A mark that already stands as asked does not trouble the bar, so callers may set marks again
  // freely.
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
