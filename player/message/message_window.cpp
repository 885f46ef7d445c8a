#include "player/message/message_window.h"

#include "player/host/scene_host.h"
#include "player/host/text_settings.h"

#include <algorithm>

namespace vex {
namespace {

constexpr std::int32_t kTextHeight = 22;
constexpr std::int32_t kSpacing = 1;
constexpr std::int32_t kLineSpacing = 2;
constexpr Colour kMainColour = 0xFFFFFF;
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
  renderer.setLimits(panel.x + panel.width, panel.y + panel.height);
}

}  // namespace

TextRenderer MessageWindow::pageRenderer(std::int32_t screenWidth, std::int32_t screenHeight) {
  TextRenderer renderer;
  styleMainRenderer(renderer);
  placeAtTextOrigin(renderer, panelOn(screenWidth, screenHeight));
  return renderer;
}

MessageWindow::MessageWindow(SceneHost& host) : host_(host) {
  styleMainRenderer(mainRenderer_);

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
  windowImage_.create(width_, height_, 24);
  savedBackground_.create(width_, height_, 24);
  pageText_.clear();
}

void MessageWindow::rebuild() {
  const Surface& screen = host_.displayScreen();
  screen.copyRect(savedBackground_, x_, y_, width_, height_, 0, 0);
  savedBackground_.copyTo(windowImage_);
  windowImage_.tintRect(0, 0, width_, height_, kTintColour, kTintStrength);
}

void MessageWindow::invalidate() {
  needsRebuild_ = true;
  shown_ = false;
}

void MessageWindow::show() {
  captureIfNeeded();
  if (shown_) return;
  windowImage_.copyRect(host_.displayScreen(), 0, 0, width_, height_, x_, y_);
  markShown();
}

void MessageWindow::markShown() {
  host_.present(x_, y_, width_, height_);
  shown_ = true;
}

bool MessageWindow::hide() {
  captureIfNeeded();
  if (!shown_) return false;
  savedBackground_.copyRect(host_.displayScreen(), 0, 0, width_, height_, x_, y_);
  shown_ = false;
  return true;
}

void MessageWindow::newPage() {
  const std::int32_t lastLineY = activeRenderer_->cursorY;
  moveCursorToOrigin();
  captureIfNeeded();
  if (!shown_) return;
  const std::int32_t strip = std::clamp(lastLineY + kEraseBelowCursor, 0, height_);
  windowImage_.copyRect(host_.displayScreen(), 0, 0, width_, strip, x_, y_);
  host_.present(x_, y_, width_, strip);
}

void MessageWindow::newLine() { activeRenderer_->newLine(); }

void MessageWindow::drawText(std::string_view text) {
  show();
  TextRenderer& renderer = *activeRenderer_;
  const std::int32_t startX = renderer.cursorX;
  const std::int32_t startY = renderer.cursorY;
  applyAntialiasSettings(renderer, host_.settings());
  const TextPosition end = renderer.continueText(host_.displayScreen(), text);
  presentText(startX, startY, end);
  host_.flushInput();
}

void MessageWindow::redrawPage() {
  if (pageText_.empty()) return;
  moveCursorToOrigin();
  drawText(pageText_.view());
}

void MessageWindow::useRenderer(RendererChoice choice) {
  if (choice == RendererChoice::Main) {
    activeRenderer_ = &mainRenderer_;
    markShown();
    return;
  }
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
  const std::int32_t lines = (end.y - startY) / lineHeight() + 1;
  Rect area{startX, startY, end.x - startX, lineHeight()};
  if (lines > 1) area = {activeRenderer_->lineStartX, startY, width_, lineHeight() * lines};
  host_.present(area.x - kDecorationReach, area.y - kDecorationReach, area.width + 2 * kDecorationReach,
                area.height + 2 * kDecorationReach);
}

}  // namespace vex
