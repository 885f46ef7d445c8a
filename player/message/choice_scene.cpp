/*
 * Collects the script's captions, lays them out as rows after the page's text and sends the script
 * on at the chosen one's target. Captions, commands and targets are parallel arrays, and rows are
 * added in the same order, so one index serves them all. Rows are built either from the page's
 * renderer or, while a translation plays, through the text engine. A click on a row and choose
 * both end in onCommand, which also empties the scene for the next choice.
 */
#include "player/message/choice_scene.h"

#include "player/host/scene_host.h"
#include "player/host/script_progress.h"
#include "player/host/text_settings.h"
#include "player/message/message_window.h"
#include "player/message/page_text.h"
#include "player/message/quick_button_bar.h"
#include "player/message/quick_menus.h"
#include "player/message/text_cut.h"
#include "player/language/game_language.h"

#include <algorithm>

namespace vex {

// The caption is stored as the script gave it; translation happens only when rows are built, so
// the backlog receives the original text.
void ChoiceScene::addItem(std::string_view caption, std::int32_t command, std::uint32_t target) {
  if (count_ == captions_.size()) return;
  captions_[count_] = cutText(caption, kMaxCaptionLength);
  commands_[count_] = command;
  targets_[count_] = target;
  ++count_;
}

void ChoiceScene::enter() {
  MenuScene::enter();
  if (count_ == 0) {
    finish();
    return;
  }
  // The page has to be drawn before buildRows, which takes the rows' position from the text cursor
  // and copies their background from the screen.
  if (!window_.isShown()) {
    window_.newPage();
    window_.redrawPage();
  }
  window_.show();
  buildRows();
  drawItems();
  enableSkipButtons(false);
  // A pointer resting where a row appears highlights it, as in every menu.
  host().refreshPointer();
}

// The items stay as they are, so each new row still matches its command and target.
void ChoiceScene::showRowsAgain() {
  if (count_ == 0) return;
  buildRows();
  drawItems();
}

QuickButtonBar& ChoiceScene::bar() { return window_.clickWaitBar(); }

// With the cursor at (100, 200), lines starting at x 40, a first caption 24 high and a line
// spacing of 4, the first row lies at (100, 200) and the second at (40, 228).
std::vector<Rect> ChoiceScene::rowAreas(const TextRenderer& page, std::int32_t panelX,
                                        std::span<const std::string> captions) {
  const std::int32_t maxWidth = page.rightLimit - panelX;
  std::vector<Rect> areas;
  Point at{page.cursorX, page.cursorY};
  for (const std::string& caption : captions) {
    const TextSize size = page.measureBlock(caption, maxWidth);
    areas.push_back({at.x, at.y, size.width, size.height});
    at = {page.lineStartX, at.y + size.height + page.lineSpacing};
  }
  return areas;
}

void ChoiceScene::buildRows() {
  const TextRenderer& page = window_.activeRenderer();
  TextRenderer font;
  // Copies only the style part of the page's renderer, so the antialias settings applied next do
  // not change the window's own renderer.
  static_cast<TextStyle&>(font) = page;
  applyAntialiasSettings(font, host().settings());
  if (window_.showsTranslation()) {
    buildTranslatedRows(font);
    return;
  }
  const Surface& screen = host().displayScreen();

  items().clear();
  const std::vector<Rect> areas = rowAreas(page, window_.panel().x, std::span(captions_.data(), count_));
  for (std::size_t item = 0; item < count_; ++item) {
    Row& row = *items().add(areas[item], commands_[item], true);
    // The background is captured first because both label images are painted over it.
    row.capture(RowImage::Background, screen);
    row.paintLabel(RowImage::Normal, RowImage::Background, font, captions_[item], kCaptionColour);
    row.paintLabel(RowImage::Highlighted, RowImage::Background, font, captions_[item], kHighlightedCaptionColour);
  }
}

void ChoiceScene::buildTranslatedRows(const TextRenderer& font) {
  const Surface& screen = host().displayScreen();
  const std::int32_t lineStart = window_.textOrigin().x;
  const std::int32_t right = window_.panel().x + window_.panel().width - MessageWindow::kTextMargin;
  Point at = window_.textCursor();
  items().clear();
  for (std::size_t item = 0; item < count_; ++item) {
    const std::string caption = window_.translatedText(sclm::TextKind::Caption, captions_[item]);
    // The line runs from the cursor to the right margin but is never narrower than the font
    // height: with 10 pixels left and a font 24 high, 24 is used.
    const LayoutRequest request =
        LayoutRequest::forStyle(font, window_.language()->textLanguage(), std::max(right - at.x, font.height));
    const TextLayout layout = layoutParagraph(caption, request);
    // A right-to-left caption takes the whole line as its row; other captions are only as wide as
    // their text, and at least 1.
    const std::int32_t width = layout.rightToLeft ? request.lineWidth : std::max(layout.width, 1);
    // One line spacing is taken off the layout's height and added again between rows: a height of
    // 64 with a spacing of 4 gives a row of 60, and the next row starts 64 lower.
    const Rect area{at.x, at.y, width, std::max(layout.height - request.lineSpacing, 1)};
    Row& row = *items().add(area, commands_[item], true);
    row.capture(RowImage::Background, screen);
    row.paintLayout(RowImage::Normal, RowImage::Background, layout, font, kCaptionColour);
    row.paintLayout(RowImage::Highlighted, RowImage::Background, layout, font, kHighlightedCaptionColour);
    at = {lineStart, area.y + area.height + font.lineSpacing};
  }
}

void ChoiceScene::enableSkipButtons(bool enabled) {
  bar().setEnabled(quick_command::FastForward, enabled);
  bar().setEnabled(quick_command::Backlog, enabled);
}

// The row index alone decides; the command is not used. The order matters: eraseRows walks the
// rows, so it runs before clearItems drops them, and the caption is appended before the page code
// so that it lands on the page being ended. Returning to the script comes last, when the window is
// ready for its next text.
void ChoiceScene::onCommand(std::int32_t, int row) {
  if (!host().settings().continueAfterChoice) host().cancelSkip();
  host().announcePlayerMovedOn();
  script_.continueAt(targets_[std::size_t(row)]);
  eraseRows();
  script_.appendMessageText(captions_[std::size_t(row)]);
  script_.messageControl(PageText::kNewPageCode);
  clearItems();
  window_.newPage();
  script_.returnToScript();
}

void ChoiceScene::clearItems() {
  items().clear();
  // The old captions and targets stay in the arrays, but count_ hides them until addItem
  // overwrites them.
  count_ = 0;
  // A message window off the screen has no bar to draw: its buttons are made
  // afresh, all enabled, when it shows again.
  if (window_.isShown()) enableSkipButtons(true);
}

void ChoiceScene::eraseRows() {
  for (const Row& row : items().rows()) {
    const Rect area = row.erase(host().displayScreen());
    host().present(area.x, area.y, area.width, area.height);
  }
}

// The index is not checked here, so it must be below choiceCount.
void ChoiceScene::choose(std::size_t item) { onCommand(commands_[item], int(item)); }

void ChoiceScene::onLeftClick(std::int32_t, std::int32_t) {
  if (const std::optional<int> row = items().hovered()) {
    onCommand(items().row(*row).command, *row);
    return;
  }
  Scene* menu = menus_.forCommand(bar().hoveredCommand());
  // Null when the pointer is on no button that opens a menu; the click then does nothing.
  if (!menu) return;
  bar().drawUnhovered();
  menu->enter();
}

void ChoiceScene::onRightClick(std::int32_t, std::int32_t) { openAbove(menus_.systemMenu); }

void ChoiceScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  // An empty optional means the key is no menu key and may move the selection. A null scene inside
  // it still counts as handled: the highlight goes, but nothing opens.
  if (const std::optional<Scene*> menu = menus_.forKey(virtualKey)) {
    openAbove(*menu);
    return;
  }
  moveSelection(virtualKey);
}

void ChoiceScene::openAbove(Scene* scene) {
  present(items().clearHovered(host().displayScreen()));
  if (scene) scene->enter();
}

void ChoiceScene::onMouseMove(std::uint32_t position) {
  // The base class follows the pointer over the rows; the bar is not one of them and is told
  // separately.
  MenuScene::onMouseMove(position);
  bar().pointerHover(position);
}

}  // namespace vex
