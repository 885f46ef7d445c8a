/*
 * Keeps a row of buttons whose pictures are all prepared in advance, so that drawing, hovering and
 * removing only choose which picture goes on the display screen. RowSet holds the areas, commands
 * and flags, and labels_ holds the texts under the same indexes, for making the pictures again.
 * The pictures include the screen behind each button, so addButton() and rebuildImages() must run
 * while the bar is not drawn there. draw() and remove() leave presenting to the caller, while
 * hovering and enabling present their own changes.
 */
#include "player/message/quick_button_bar.h"

#include "player/graphics/surface.h"
#include "player/host/scene_host.h"
#include "player/host/text_settings.h"
#include "player/platform/message.h"
#include "player/widgets/label_text.h"

#include <algorithm>

namespace vex {
namespace {

// Labels are this much smaller than their buttons, and drawn this far down.
constexpr std::int32_t kLabelReduction = 2;
constexpr std::int32_t kLabelTop = 1;

// The tint of a button pointed at: each of red, green and blue complemented.
constexpr Colour inverse(Colour colour) { return ~colour & 0xFFFFFF; }

void drawCross(Surface& picture) {
  const std::int32_t w = picture.width();
  const std::int32_t h = picture.height();
  picture.drawLine(0, 0, w, h, QuickButtonBar::kCrossColour, QuickButtonBar::kCrossPenWidth);
  picture.drawLine(w, 0, 0, h, QuickButtonBar::kCrossColour, QuickButtonBar::kCrossPenWidth);
}

}  // namespace

QuickButtonBar::QuickButtonBar(SceneHost& host, Colour tint, std::int32_t strength)
    : host_(host), tint_(tint), strength_(strength) {
  labelFont_.weight = Font::boldWeight;
  labelFont_.charSpacing = 1;
  labelFont_.lineSpacing = 2;
  labelFont_.decoration = TextDecoration::Outline;
  labelFont_.decorationColour = 0;
  labelFont_.kinsoku = 0;
}

std::int32_t QuickButtonBar::widthFor(std::string_view label, std::int32_t width, std::int32_t height) const {
  // Fitting works on a copy, so measuring leaves the bar's own font as it was.
  TextRenderer font = labelFont_;
  font.height = height - kLabelReduction;
  fitLabel(font, label, width - kLabelReduction);
  // For a 60 x 20 button the label is fitted to 58 pixels at height 18; one that still measures 70
  // makes the button 72 wide.
  return std::max(width, labelWidth(font, label) + kLabelReduction);
}

void QuickButtonBar::clear() { buttons_.clear(); }

void QuickButtonBar::addButton(std::string_view label, const Rect& area, std::int32_t command) {
  if (count() == kMaxButtons) return;
  // The label is stored before the row is added, while count() is still the new row's index.
  // clear() leaves old labels behind, but each is overwritten here before its index is in use
  // again.
  labels_[std::size_t(count())] = label;
  Row& button = *buttons_.add(area, command, true);
  makeImages(button, label);
}

void QuickButtonBar::makeImages(Row& button, std::string_view label) {
  // Without images the button is still there to be hovered and pressed.
  if (!host_.drawsPixels()) return;
  applyAntialiasSettings(labelFont_, host_.settings());
  labelFont_.height = button.area.height - kLabelReduction;
  fitLabel(labelFont_, label, button.area.width - kLabelReduction);
  // A label 40 wide in a button of 60 starts at 10; one wider than its button starts at the left
  // edge instead of a negative position.
  const Point at{std::max(0, (button.area.width - labelWidth(labelFont_, label)) / 2), kLabelTop};
  const Rect whole{0, 0, button.area.width, button.area.height};

  button.capture(RowImage::Background, host_.displayScreen());
  button.copyImage(RowImage::Normal, RowImage::Background);
  button.image(RowImage::Normal).tintRect(whole.x, whole.y, whole.width, whole.height, tint_, strength_);
  button.paintLabel(RowImage::Normal, RowImage::Normal, labelFont_, label, kLabelColour, at);
  // This starts from the bare background again; from the normal picture it would carry the first
  // tint and the grey label.
  button.copyImage(RowImage::Highlighted, RowImage::Background);
  button.image(RowImage::Highlighted).tintRect(whole.x, whole.y, whole.width, whole.height, inverse(tint_), strength_);
  button.paintLabel(RowImage::Highlighted, RowImage::Highlighted, labelFont_, label, kHighlightedLabelColour, at);
  // The disabled picture is copied once the label is painted, so the cross lies over the label.
  button.copyImage(RowImage::Disabled, RowImage::Normal);
  drawCross(button.image(RowImage::Disabled));
}

void QuickButtonBar::rebuildImages() {
  for (int index = 0; index < count(); ++index) {
    Row& button = buttons_.row(index);
    // Disabled buttons do not survive a rebuild: whoever needs one disabled has to call
    // setEnabled() again afterwards.
    button.enabled = true;
    makeImages(button, labels_[std::size_t(index)]);
  }
}

void QuickButtonBar::draw() { buttons_.drawAll(host_.displayScreen()); }

void QuickButtonBar::remove() { buttons_.eraseAll(host_.displayScreen()); }

void QuickButtonBar::drawUnhovered() {
  // Removing comes first because it clears the highlights that draw() would otherwise show; in the
  // other order the bar would end up erased.
  remove();
  draw();
}

void QuickButtonBar::presentBar() {
  if (count() == 0) return;
  const Rect& first = buttons_.row(0).area;
  // Buttons grown for a translated label may reach past the eight widths.
  const std::int32_t lastRight = std::min(buttons_.row(count() - 1).area.right(), host_.screenSize().first);
  // With the first button at 15 and 60 wide the strip reaches at least 15 + 480 = 495, so six
  // usual buttons ending at 425 lie well inside it. A last button ending at 520 extends it to 520.
  const std::int32_t right = std::max(first.x + first.width * kMaxButtons, lastRight);
  host_.present(first.x, first.y, right - first.x, first.height);
}

void QuickButtonBar::pointerHover(std::uint32_t position) {
  // The position packs x in its low half and y in its high half, both signed, so a pointer left of
  // or above the origin stays negative.
  presentChanges(buttons_.pointerMoved(lowSigned(position), highSigned(position), host_.displayScreen()));
}

std::int32_t QuickButtonBar::hoveredCommand() const {
  const auto hovered = buttons_.hovered();
  return hovered ? buttons_.row(*hovered).command : quick_command::None;
}

void QuickButtonBar::setEnabled(std::int32_t command, bool enabled) {
  for (Row& button : buttons_.rows()) {
    if (button.command == command) button.enabled = enabled;
    // The highlight goes from every button, not only from those of the command, so
    // hoveredCommand() gives None until the pointer is reported again.
    button.hovered = false;
  }
  draw();
  presentButtons();
}

void QuickButtonBar::presentChanges(const RowSet::Changes& changes) {
  for (const Rect& area : changes) host_.present(area.x, area.y, area.width, area.height);
}

void QuickButtonBar::presentButtons() {
  for (const Row& button : buttons_.rows())
    host_.present(button.area.x, button.area.y, button.area.width, button.area.height);
}

}  // namespace vex
