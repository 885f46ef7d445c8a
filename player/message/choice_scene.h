#pragma once

// A choice of the script: up to twelve captions, each with the place in the
// script where the story goes on if it is chosen. The script adds them one
// by one, then the scene shows them inside the message window, under the
// page's text and in its style, one below the other: grey, and yellow under
// the pointer or the keyboard selection. Choosing one erases the rows, ends
// the page with the caption as its last line and goes on at the caption's
// place on a new page. While the choice is shown the quick bar's save, load,
// hide and config buttons work, its fast-forward and backlog buttons do not.

#include "player/graphics/colour.h"
#include "player/message/choice_prompt.h"
#include "player/ui/menu_scene.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class MessageWindow;
class QuickButtonBar;
class ScriptProgress;
struct QuickMenus;

class ChoiceScene : public MenuScene, public ChoicePrompt {
 public:
  static constexpr std::size_t kMaxCaptionLength = 255;
  static constexpr Colour kCaptionColour = 0xA0A0A0;
  static constexpr Colour kHighlightedCaptionColour = 0x00E0E0;  // yellow

  // Where the rows of the captions go: the first at the page's text
  // cursor, each further one at the start of the line below the one before,
  // one line spacing apart, in the page's style; a caption too long for the
  // panel, whose left edge is at `panelX`, wraps into a taller row.
  static std::vector<Rect> rowAreas(const TextRenderer& page, std::int32_t panelX,
                                    std::span<const std::string> captions);

  // Shows its rows in `window`, goes on in `script`, opens `menus`.
  ChoiceScene(SceneHost& host, MessageWindow& window, ScriptProgress& script, const QuickMenus& menus)
      : MenuScene(host), window_(window), script_(script), menus_(menus) {}

  // Adds a caption (Shift-JIS, cut to 255 bytes) and the script offset it
  // leads to; `command` goes to its row. A thirteenth item is ignored.
  void addItem(std::string_view caption, std::int32_t command, std::uint32_t target);

  // Forgets the items and the rows, which are not drawn; the bar's buttons
  // work again, and are drawn so if the message window shows.  A loaded game
  // starts without a choice.
  void clearItems();

  // Shows the rows under the page's text, the one under the pointer
  // highlighted, or finishes at once without items.
  void enter() override;
  // Goes on at the chosen item: skipping stops unless it goes on after
  // choices, the rows go, the caption ends the page, and the script runs on
  // at the item's place with a new page.
  void onCommand(std::int32_t command, int row) override;
  // A hovered row is chosen; otherwise the bar's save, load, hide and config
  // buttons open their menus.
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  // The system menu, after the rows lose their highlight.
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // Escape and keypad 0 as a right click; Space the window-hidden view;
  // the arrow keys and keypad 2, 4, 6 and 8 move the selection.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  void onMouseMove(std::uint32_t position) override;

  // ChoicePrompt: the items added, for a player without a window.
  std::size_t choiceCount() const override { return count_; }
  std::string_view choiceCaption(std::size_t item) const override { return captions_[item]; }
  void choose(std::size_t item) override;
  // The page was drawn again (in another language): the rows are built and
  // drawn anew after its text.
  void showRowsAgain();
  // The quick buttons were laid out again: those a choice crosses out are
  // crossed out again.
  void quickButtonsRelabelled() { enableSkipButtons(false); }

 private:
  QuickButtonBar& bar();
  void buildRows();
  // While a translation plays: each caption's translation laid out by the
  // text engine, its rows placed as rowAreas places the original's, from
  // the end of the translated page.
  void buildTranslatedRows(const TextRenderer& font);
  // The bar's fast-forward and backlog buttons.
  void enableSkipButtons(bool enabled);
  // Takes every highlight off the rows, then enters the scene unless null.
  void openAbove(Scene* scene);
  void eraseRows();

  MessageWindow& window_;
  ScriptProgress& script_;
  const QuickMenus& menus_;
  std::array<std::string, MenuScene::kMaxItems> captions_;
  std::array<std::uint32_t, MenuScene::kMaxItems> targets_{};
  std::array<std::int32_t, MenuScene::kMaxItems> commands_{};
  std::size_t count_ = 0;
};

}  // namespace vex
