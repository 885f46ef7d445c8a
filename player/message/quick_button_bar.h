#pragma once

// A strip of small text buttons under the message window that looks like a
// part of the translucent panel: the click wait's "書込", "読込", "消枠",
// "環設", "巻戻" and "早送", or the backlog's "▲" and "▼". Each button's
// pictures are made from the screen under it: tinted like the panel with a
// grey label, tinted the other way with a yellow label while pointed at,
// the bare picture to remove it, and a red cross over the normal picture
// while disabled. The message window draws and removes the bar with itself.

#include "player/graphics/colour.h"
#include "player/graphics/text/text_renderer.h"
#include "player/platform/geometry.h"
#include "player/widgets/row_set.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vex {

class SceneHost;

// What the buttons of the two bars stand for.
namespace quick_command {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Save = 2;
inline constexpr std::int32_t Load = 3;
inline constexpr std::int32_t HideWindow = 6;
inline constexpr std::int32_t Backlog = 10;  // the click wait's "巻戻", the backlog's "▲"
inline constexpr std::int32_t Forward = 11;  // the backlog's "▼"
inline constexpr std::int32_t FastForward = 12;
inline constexpr std::int32_t Config = 14;
}  // namespace quick_command

class QuickButtonBar {
 public:
  static constexpr int kMaxButtons = 8;
  static constexpr Colour kLabelColour = 0x808080;
  static constexpr Colour kHighlightedLabelColour = 0x00E0E0;  // yellow
  static constexpr Colour kCrossColour = 0x0000E0;             // red
  static constexpr std::int32_t kCrossPenWidth = 4;

  // The buttons are tinted toward `tint` with `strength`, as the panel is;
  // `host` must outlive the bar.
  QuickButtonBar(SceneHost& host, Colour tint, std::int32_t strength);
  QuickButtonBar(const QuickButtonBar&) = delete;
  QuickButtonBar& operator=(const QuickButtonBar&) = delete;

  // The width a button of `height` needs for its label: `width`, unless a
  // translated label is wider than that even set at the smallest legible
  // height.
  std::int32_t widthFor(std::string_view label, std::int32_t width, std::int32_t height) const;

  // Removes every button.
  void clear();
  // Adds an enabled button with its pictures made from the display screen
  // under `area` now. Ignored when the bar has kMaxButtons.
  void addButton(std::string_view label, const Rect& area, std::int32_t command);
  // Makes every button's pictures again from the screen under it, after
  // the picture behind the bar changed.
  // Buttons are enabled again; hovered flags stay.
  void rebuildImages();

  // Puts every button on the display screen; the caller presents.
  void draw();
  // Puts the picture under every button back and clears every highlight;
  // the caller presents.
  void remove();
  // Removes and draws the bar again: every highlight is gone from the
  // screen. The caller presents.
  void drawUnhovered();
  // Presents the strip of the bar: from the first button, eight buttons
  // wide (or to the last button, within the screen, where translated
  // labels made buttons wider) and one high.
  void presentBar();

  // Hovers the button under the pointer (edges included) and draws and
  // presents the buttons that changed.
  void pointerHover(std::uint32_t position);
  // The command of the first hovered button, enabled or not; None if no
  // button is hovered.
  std::int32_t hoveredCommand() const;
  // Enables or disables every button of the command, then draws every
  // button again without highlight and presents it.
  void setEnabled(std::int32_t command, bool enabled);

  int count() const { return buttons_.count(); }
  const Row& button(int index) const { return buttons_.row(index); }
  std::span<const Row> buttons() const { return buttons_.rows(); }

 private:
  void makeImages(Row& button, std::string_view label);
  void presentChanges(const RowSet::Changes& changes);
  void presentButtons();

  SceneHost& host_;
  Colour tint_;
  std::int32_t strength_;
  RowSet buttons_{RowEdges::Included};
  std::array<std::string, kMaxButtons> labels_;
  TextRenderer labelFont_;
};

}  // namespace vex
