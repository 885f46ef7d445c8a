/*
 * Puts script messages into a tinted panel by one of two paths: a renderer types Shift-JIS text at
 * a moving cursor, or, while a translation plays, a laid out UTF-8 page is painted line by line up
 * to a typed count. Both draw over savedBackground_, the bare picture copied from the display
 * screen before the panel covers it. Copying it back with the tint erases text; copying it back
 * without the tint hides the panel. needsRebuild_ puts the capture off until the panel is next
 * used, and shown_ lets show() skip a panel already there. init() must run first, since it sets
 * the geometry.
 */
#include "player/message/message_window.h"

#include "common/sjis.h"
#include "player/host/scene_host.h"
#include "player/host/text_settings.h"
#include "player/graphics/text/text_layout_painter.h"
#include "player/language/game_language.h"
#include "player/locale/ui_text.h"

#include <algorithm>

namespace vex {
namespace {

constexpr std::int32_t kTextHeight = 22;
constexpr std::int32_t kSpacing = 1;
constexpr std::int32_t kLineSpacing = 2;
constexpr Colour kMainColour = 0xFFFFFF;
// The lowest byte is red, as in the button bar's colours, so this is an orange.
constexpr Colour kBacklogColour = 0x4080FF;
// The panel is 610 x 440 at (15, 15) on the 640 x 480 screen.
constexpr std::int32_t kPanelX = 15;
constexpr std::int32_t kPanelY = 15;
constexpr std::int32_t kWidthReduction = 30;
constexpr std::int32_t kHeightReduction = 40;
// A new page erases the panel from its top down to this far below the
// cursor's line, measured from the panel's top: 30 pixels below the top of
// the last line on the screen.
constexpr std::int32_t kEraseBelowCursor = 15;
// Shadows and outlines reach this far beyond a character's cell.
constexpr std::int32_t kDecorationReach = 2;

void styleMainRenderer(TextRenderer& renderer) {
  renderer.setFaceName(TextStyle::minchoFace());
  renderer.height = kTextHeight;
  renderer.weight = Font::boldWeight;
  renderer.textColour = kMainColour;
  renderer.antiAlias = 1;
  // Kinsoku is the Japanese line breaking rule that keeps characters such as closing brackets and
  // full stops from starting a line.
  renderer.kinsoku = 1;
  renderer.charSpacing = kSpacing;
  renderer.lineSpacing = kLineSpacing;
  renderer.decoration = TextDecoration::None;
}

// The panel's place on a screen of that size.
Rect panelOn(std::int32_t screenWidth, std::int32_t screenHeight) {
  return {kPanelX, kPanelY, screenWidth - kWidthReduction, screenHeight - kHeightReduction};
}

// Limits at the panel's edges, the cursor at its text origin.
void placeAtTextOrigin(TextRenderer& renderer, const Rect& panel) {
  renderer.setLeft(panel.x + MessageWindow::kTextMargin);
  renderer.cursorY = std::int16_t(panel.y + MessageWindow::kTextMargin);
  // The limits are screen positions, not sizes: 15 + 610 = 625 and 15 + 440 = 455 on a 640 x 480
  // screen.
  renderer.setLimits(panel.x + panel.width, panel.y + panel.height);
}

// The bars' buttons lie in one row this far below the panel's top edge.
constexpr std::int32_t kBarBelowPanel = 18;
constexpr std::int32_t kButtonWidth = 60;
constexpr std::int32_t kButtonHeight = 20;
constexpr std::int32_t kButtonStep = 70;

struct BarButton {
  Cp932Text label;
  std::int32_t command;
};

const BarButton kClickWaitButtons[] = {
    // TRANSLATORS: the quick buttons under the message window, each about
    // two Japanese characters wide: a longer label is set smaller.
    {uiText("書込"), quick_command::Save},       {uiText("読込"), quick_command::Load},
    {uiText("消枠"), quick_command::HideWindow}, {uiText("環設"), quick_command::Config},
    {uiText("巻戻"), quick_command::Backlog},    {uiText("早送"), quick_command::FastForward},
};
const BarButton kBacklogButtons[] = {{Cp932Text("▲"), quick_command::Backlog},
                                     {Cp932Text("▼"), quick_command::Forward}};

template <std::size_t N>
void layOut(QuickButtonBar& bar, const BarButton (&buttons)[N], std::int32_t x, std::int32_t y) {
  bar.clear();
  for (const BarButton& button : buttons) {
    const std::int32_t width = bar.widthFor(button.label, kButtonWidth, kButtonHeight);
    bar.addButton(button.label, {x, y, width, kButtonHeight}, button.command);
    // The gap stays at 10 pixels whatever the width: a button of 60 moves x on by 70, one grown to
    // 75 moves it on by 85.
    x += width + kButtonStep - kButtonWidth;
  }
}

}  // namespace

TextRenderer MessageWindow::pageRenderer(std::int32_t screenWidth, std::int32_t screenHeight) {
  TextRenderer renderer;
  styleMainRenderer(renderer);
  placeAtTextOrigin(renderer, panelOn(screenWidth, screenHeight));
  return renderer;
}

MessageWindow::MessageWindow(SceneHost& host)
    : host_(host), clickWaitBar_(host, kTintColour, kTintStrength), backlogBar_(host, kTintColour, kTintStrength) {
  styleMainRenderer(mainRenderer_);

  // Height and line spacing match the main renderer's, so lineHeight() gives 22 + 2 = 24 whichever
  // renderer is active.
  backlogRenderer_.height = mainRenderer_.height;
  backlogRenderer_.weight = mainRenderer_.weight;
  backlogRenderer_.textColour = kBacklogColour;
  backlogRenderer_.antiAlias = 1;
  backlogRenderer_.kinsoku = 1;
  backlogRenderer_.charSpacing = kSpacing;
  backlogRenderer_.lineSpacing = kLineSpacing;
  backlogRenderer_.decoration = TextDecoration::Outline;
  backlogRenderer_.decorationColour = 0;
}

void MessageWindow::init() {
  shown_ = false;
  needsRebuild_ = true;
  activeRenderer_ = &mainRenderer_;
  const auto [screenWidth, screenHeight] = host_.screenSize();
  const Rect panel = panelOn(screenWidth, screenHeight);
  x_ = panel.x;
  y_ = panel.y;
  width_ = panel.width;
  height_ = panel.height;
  for (TextRenderer* renderer : {&mainRenderer_, &backlogRenderer_}) placeAtTextOrigin(*renderer, panel);
  savedBackground_.create(width_, height_, 24);
  clearPageText();
  layOutTranslatedPage();
  // The bars need the height set above. The pictures they take here are provisional: needsRebuild_
  // is set, so they are taken again at the next capture.
  layOutBars();
}

void MessageWindow::layOutBars() {
  // This starts from the panel's height and leaves y_ out: on a 480-line screen 440 + 18 = 458,
  // three pixels under the panel's bottom edge at 455, and the buttons end at 478.
  const std::int32_t barY = height_ + kBarBelowPanel;
  layOut(clickWaitBar_, kClickWaitButtons, x_, barY);
  layOut(backlogBar_, kBacklogButtons, x_, barY);
}

bool MessageWindow::cursorAtTextOrigin() const {
  // Painting a translation does not move the renderer's cursor, so only the page's being empty
  // tells that nothing has been written yet.
  if (showsTranslation() && activeRenderer_ == &mainRenderer_) return translatedPage_.empty();
  const Point origin = textOrigin();
  return activeRenderer_->cursorX == origin.x && activeRenderer_->cursorY == origin.y;
}

void MessageWindow::rebuild() {
  if (!host_.drawsPixels()) return;
  const Surface& screen = host_.displayScreen();
  // The panel and the bars must be off the display screen at this moment, or their own tint and
  // labels would become part of the picture kept as the background.
  screen.copyRect(savedBackground_, x_, y_, width_, height_, 0, 0);
  clickWaitBar_.rebuildImages();
  backlogBar_.rebuildImages();
}

void MessageWindow::invalidate() {
  needsRebuild_ = true;
  // If shown_ stayed set, show() would return early after the new capture and the panel would
  // never be drawn over the changed picture.
  shown_ = false;
}

void MessageWindow::show() {
  // The capture has to come before the panel is drawn, because the panel is made from the captured
  // picture.
  captureIfNeeded();
  if (shown_) return;
  drawEmptyPanel(height_);
  markShown();
}

void MessageWindow::drawEmptyPanel(std::int32_t rows) {
  if (!host_.drawsPixels()) return;
  // The tint is applied to the bare copy, not to what is on the screen, so drawing the panel
  // repeatedly does not darken it further.
  savedBackground_.copyTintedRect(host_.displayScreen(), 0, 0, width_, rows, x_, y_, kTintColour, kTintStrength);
}

void MessageWindow::markShown() {
  host_.present(x_, y_, width_, height_);
  activeBar().draw();
  activeBar().presentBar();
  shown_ = true;
}

bool MessageWindow::hide() {
  // A pending capture is done even when there is nothing to hide. invalidate() clears shown_ as
  // well, so after it this call only captures and returns false.
  captureIfNeeded();
  if (!shown_) return false;
  if (host_.drawsPixels()) savedBackground_.copyRect(host_.displayScreen(), 0, 0, width_, height_, x_, y_);
  activeBar().remove();
  shown_ = false;
  return true;
}

void MessageWindow::newPage() {
  // The cursor's line is read before the cursor moves, since it tells how far down the old page
  // reaches.
  const std::int32_t lastLineY = activeRenderer_->cursorY;
  moveCursorToOrigin();
  captureIfNeeded();
  if (!shown_) return;
  // With the cursor at y 73 the strip is 88 rows, which ends at screen row 103, below the line's
  // own end at 95. A translated page leaves the renderer's cursor behind, so there the whole panel
  // is erased.
  const std::int32_t strip = showsTranslation() ? height_ : std::clamp(lastLineY + kEraseBelowCursor, 0, height_);
  drawEmptyPanel(strip);
  host_.present(x_, y_, width_, strip);
}

void MessageWindow::newLine() { activeRenderer_->newLine(); }

void MessageWindow::drawText(std::string_view text) {
  show();
  TextRenderer& renderer = *activeRenderer_;
  const std::int32_t startX = renderer.cursorX;
  const std::int32_t startY = renderer.cursorY;
  applyAntialiasSettings(renderer, host_.settings());
  // Without pixels the text is still measured, so the cursor ends where drawing would have left it
  // and later text and page checks agree.
  const TextPosition end = host_.drawsPixels() ? renderer.continueText(host_.displayScreen(), text)
                                               : renderer.moveOverText(host_.displayScreen(), text);
  presentText(startX, startY, end);
  host_.flushInput();
}

void MessageWindow::redrawPage() {
  // The translated page keeps its typed count, so painting from cluster 0 restores just what had
  // been typed out, not the untyped rest.
  if (showsTranslation() && activeRenderer_ == &mainRenderer_) {
    if (translatedPage_.typed() > 0) paintTranslatedLines(0);
    return;
  }
  if (pageText_.empty()) return;
  moveCursorToOrigin();
  drawText(pageText_.view());
}

void MessageWindow::appendPageText(std::string_view text) {
  pageText_.append(text);
  // The part is kept whole up to its first NUL, while pageText_ stops at its byte limit; a long
  // page can therefore be translated again in full.
  pageParts_.emplace_back(text.substr(0, text.find('\0')));
}

void MessageWindow::pageControl(int code) {
  pageText_.control(code);
  if (code == PageText::kNewPageCode) {
    pageParts_.clear();
    translatedPage_.clear();
  } else if (code == PageText::kNewLineCode) {
    // A break is a part of its own, so that translatedParts() can tell it from a message and pass
    // it on without looking it up.
    pageParts_.emplace_back("\n");
    if (showsTranslation()) translatedPage_.append("\n");
  }
}

void MessageWindow::clearPageText() {
  pageText_.clear();
  pageParts_.clear();
  translatedPage_.clear();
}

bool MessageWindow::showsTranslation() const { return language_ && language_->translates(); }

std::string MessageWindow::translatedText(sclm::TextKind kind, std::string_view shiftJis) const {
  // The text is cut at its first NUL, as the page's parts are, so a message is looked up by the
  // same key when it arrives and when the page is translated again.
  shiftJis = shiftJis.substr(0, shiftJis.find('\0'));
  const std::string* translated = language_ ? language_->find(kind, shiftJis) : nullptr;
  return translated ? *translated : cp932ToUtf8Lossy(shiftJis);
}

void MessageWindow::addTranslatedMessage(std::string_view shiftJis) {
  const std::size_t typed = translatedPage_.typed();
  // When append() returns false, the lines already on the panel are no longer relied on: the panel
  // is emptied and the typed clusters are painted again from the start.
  if (!translatedPage_.append(translatedText(sclm::TextKind::Message, shiftJis)) && shown_) {
    drawEmptyPanel(height_);
    paintTranslatedLines(0);
  }
  // The count from before the append is put back, so the new message stays unseen until
  // typeTranslation() reaches it.
  translatedPage_.setTyped(typed);
}

void MessageWindow::typeTranslation(std::size_t clusters) {
  show();
  // The old count marks where painting starts: going from 5 to 8 repaints the lines holding
  // clusters 5, 6 and 7. A count at or below the old one touches no line.
  const std::size_t from = translatedPage_.typed();
  translatedPage_.setTyped(std::min(clusters, translatedPage_.clusterCount()));
  paintTranslatedLines(from);
  host_.flushInput();
}

void MessageWindow::continueTranslatedPage() {
  translatedPage_.continueOnFreshPage();
  if (!shown_) return;
  drawEmptyPanel(height_);
  host_.present(x_, y_, width_, height_);
}

// A language must be set before this call. Nothing is erased here except by show(), so a page
// already on the panel has to be cleared with newPage() first.
void MessageWindow::drawTranslatedParts(const std::vector<std::string>& parts) {
  show();
  const std::string text = translatedParts(parts);
  TextRenderer& renderer = *activeRenderer_;
  applyAntialiasSettings(renderer, host_.settings());
  const LayoutRequest request =
      LayoutRequest::forStyle(renderer, language_->textLanguage(), width_ - 2 * kTextMargin);
  const Point origin = textOrigin();
  paintLines(host_.displayScreen(), layoutParagraph(text, request), origin.x, origin.y, renderer,
             {x_, y_, x_ + width_, y_ + height_});
  host_.present(x_, y_, width_, height_);
}

std::string MessageWindow::translatedParts(const std::vector<std::string>& parts) const {
  std::string text;
  for (const std::string& part : parts) text += part == "\n" ? part : translatedText(sclm::TextKind::Message, part);
  return text;
}

void MessageWindow::passTranslatedText() {
  while (translatedPage_.overflows()) translatedPage_.continueOnFreshPage();
  // The count is taken after the loop, because continuing on a fresh page changes which clusters
  // the page holds.
  translatedPage_.setTyped(translatedPage_.clusterCount());
}

Point MessageWindow::textCursor() const {
  if (!showsTranslation() || activeRenderer_ != &mainRenderer_) return {activeRenderer_->cursorX, activeRenderer_->cursorY};
  const Point origin = textOrigin();
  // A line running right to left ends at its left edge: what follows goes
  // before it, a cell to the left.
  const std::int32_t before = translatedPage_.layout().rightToLeft ? mainRenderer_.height + mainRenderer_.charSpacing : 0;
  // For text running right to left the shift is 22 + 1 = 23 pixels; otherwise it is 0.
  return {origin.x + translatedPage_.endX() - before, origin.y + translatedPage_.endY()};
}

std::pair<LayoutRequest, std::size_t> MessageWindow::translatedPageLayout(std::int32_t screenWidth,
                                                                           std::int32_t screenHeight,
                                                                           std::string_view language) {
  const TextRenderer renderer = pageRenderer(screenWidth, screenHeight);
  const Rect panel = panelOn(screenWidth, screenHeight);
  // As many lines as the renderer's bottom limit, the panel's edge, lets it draw.
  const std::int32_t lineHeight = renderer.height + renderer.lineSpacing;
  // On a 480-line screen (440 - 10 - 22) / 24 + 1 = 18 lines. The last starts at 10 + 17 * 24 =
  // 418 and its 22 pixels end exactly at the panel's 440. The 1 is added because the last line
  // needs no spacing under it.
  const std::int32_t lines = (panel.height - kTextMargin - renderer.height) / lineHeight + 1;
  return {LayoutRequest::forStyle(renderer, language, panel.width - 2 * kTextMargin), std::size_t(std::max(lines, 1))};
}

void MessageWindow::layOutTranslatedPage() {
  if (!language_) return;
  const auto [screenWidth, screenHeight] = host_.screenSize();
  auto [request, lines] = translatedPageLayout(screenWidth, screenHeight, language_->textLanguage());
  translatedPage_.setLayout(std::move(request), lines);
}

void MessageWindow::retranslatePage() {
  translatedPage_.clear();
  layOutTranslatedPage();
  if (!showsTranslation()) return;
  translatedPage_.append(translatedPageText());
  // The page is rebuilt from all its messages at once, so it may overflow; this moves on to its
  // last fresh page and counts that as fully typed.
  passTranslatedText();
}

void MessageWindow::languageChanged() {
  retranslatePage();
  // The page has been translated again by now even if it is hidden or the backlog covers it, so a
  // later redraw finds it in the new language.
  if (!shown_ || activeRenderer_ != &mainRenderer_) return;
  drawEmptyPanel(height_);
  host_.present(x_, y_, width_, height_);
  // redrawPage() returns before moving the cursor when the page is empty or translated, so it is
  // moved here for those cases.
  moveCursorToOrigin();
  redrawPage();
}

void MessageWindow::interfaceLanguageChanged() {
  // Before init() has placed the window, init() lays the bars out itself.
  if (width_ == 0) return;
  if (shown_) {
    // The old buttons must leave the screen before the new layout: it discards their areas, and
    // the new buttons take their background from the display screen.
    activeBar().remove();
    activeBar().presentBar();
  }
  layOutBars();
  if (!shown_) return;
  activeBar().draw();
  activeBar().presentBar();
}

void MessageWindow::paintTranslatedLines(std::size_t from) {
  captureIfNeeded();
  const TextLayout& layout = translatedPage_.layout();
  const std::size_t typed = translatedPage_.typed();
  applyAntialiasSettings(mainRenderer_, host_.settings());
  const Point origin = textOrigin();
  // These start crossed over, so if no line is touched bottom stays below top and nothing is
  // presented.
  std::int32_t top = height_, bottom = 0;
  for (const LaidOutLine& line : layout.lines) {
    const bool touched = std::any_of(line.glyphs.begin(), line.glyphs.end(), [&](const PositionedGlyph& glyph) {
      return glyph.cluster >= from && glyph.cluster < typed;
    });
    if (!touched) continue;
    // The line's band of the panel, from its top to the next line's.
    const std::int32_t bandTop = std::clamp(origin.y - y_ + line.top, 0, height_);
    const std::int32_t bandBottom = std::clamp(bandTop + lineHeight(), 0, height_);
    // The whole band is wiped before its line is painted again, since blending smoothed glyphs
    // over themselves would make their edges heavier.
    savedBackground_.copyTintedRect(host_.displayScreen(), 0, bandTop, width_, bandBottom - bandTop, x_,
                                    y_ + bandTop, kTintColour, kTintStrength);
    const ClipRect band{x_, y_ + bandTop, x_ + width_, y_ + bandBottom};
    paintLines(host_.displayScreen(), layout, origin.x, origin.y, mainRenderer_, band, typed);
    top = std::min(top, bandTop);
    bottom = std::max(bottom, bandBottom);
  }
  if (bottom > top) host_.present(x_, y_ + top, width_, bottom - top);
}

void MessageWindow::useRenderer(RendererChoice choice) {
  if (choice == RendererChoice::Main) {
    activeRenderer_ = &mainRenderer_;
    // No panel is painted here: the area is presented as it stands on the display screen, and a
    // show() that follows leaves it so.
    markShown();
    return;
  }
  // Hiding comes before the switch because activeBar() follows activeRenderer_; afterwards it
  // would remove the backlog's bar and leave the click wait's on the screen. The panel is then
  // hidden, so newPage() only resets the backlog's cursor.
  hide();
  activeRenderer_ = &backlogRenderer_;
  newPage();
}

void MessageWindow::captureIfNeeded() {
  if (!needsRebuild_) return;
  rebuild();
  needsRebuild_ = false;
}

void MessageWindow::moveCursorToOrigin() {
  activeRenderer_->setLeft(textOrigin().x);
  activeRenderer_->cursorY = std::int16_t(textOrigin().y);
}

void MessageWindow::presentText(std::int32_t startX, std::int32_t startY, TextPosition end) {
  // From y 25 to 73 this gives 48 / 24 + 1 = 3 lines.
  const std::int32_t lines = (end.y - startY) / lineHeight() + 1;
  Rect area{startX, startY, end.x - startX, lineHeight()};
  // Wrapped text may end left of where it began, so the strip runs from the line start at the
  // panel's full width. Text on one line presents just its own span: from x 25 to 71 that is 46
  // pixels, 50 with the reach on both sides.
  if (lines > 1) area = {activeRenderer_->lineStartX, startY, width_, lineHeight() * lines};
  host_.present(area.x - kDecorationReach, area.y - kDecorationReach, area.width + 2 * kDecorationReach,
                area.height + 2 * kDecorationReach);
}

}  // namespace vex
