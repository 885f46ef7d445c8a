#pragma once

// The scene every menu of the player is built from: up to twelve text
// buttons in one column centred on the screen, chosen with the pointer or
// the arrow keys, each handing its command number to onCommand. A menu
// saves the whole screen when it opens and puts it back when it closes.
//
// A menu draws its background first (darkening, caption), then adds its
// rows, whose pictures are cut from the screen as it is at that moment, and
// then draws them all.

#include "player/graphics/colour.h"
#include "player/graphics/pixel_buffer.h"
#include "player/graphics/text/text_renderer.h"
#include "player/host/scene.h"
#include "player/widgets/row_set.h"

#include <cstdint>
#include <string_view>

namespace vex {

// A menu's text button: its pictures for each state, its place, whether it
// is hovered and enabled, and its command.
using MenuItem = Row;

class MenuScene : public Scene {
 public:
  static constexpr int kMaxItems = RowSet::kMaxRows;
  static constexpr Colour kLabelColour = 0xA0A0A0;             // a row's label
  static constexpr Colour kHighlightedLabelColour = 0xFFFFFF;  // the label of the row pointed at
  static constexpr Colour kCaptionColour = 0xC0FF80;           // light green
  // drawTitle moves every colour this far toward black: v becomes 95 v / 256.
  static constexpr std::int32_t kDarkening = 160;

  explicit MenuScene(SceneHost& host) : Scene(host) {}

  // Adds a row under the others: the label centred on the screen, row r at
  // y = 106 + 32 r, with its grey, white and disabled pictures and the
  // background under it, all cut from the display screen now. An empty text
  // adds a blank row: it keeps its place but has no size and is disabled.
  // False when the menu has twelve rows.
  bool addItem(std::string_view text, std::int32_t command, bool enabled);
  // Darkens the whole display screen and draws the caption centred at y = 80.
  void drawTitle(std::string_view text);
  // The keyboard's movement over the enabled rows, wrapping at the ends.
  // With nothing hovered, selectPrevious takes the last enabled row and
  // selectNext the first.
  void selectPrevious();
  void selectNext();
  // Puts the saved screen back, releases the rows and finishes.
  void close();
  // Releases the saved screen and every row.
  void releaseItems();
  // Whether the Shift-JIS file name (in the state folder) names a file whose
  // last 16 bytes are the compiled script's last-write time: a save file of
  // this build of the script.
  bool isValidSaveFile(std::string_view path) const;

  // Called when a row is chosen, with its command and its index. Nothing
  // here; each menu gives its commands their meaning.
  virtual void onCommand(std::int32_t command, int row);

  // Chooses the first row that is hovered and enabled; the pointer has
  // already hovered it (Enter arrives here too).
  void onLeftClick(std::int32_t x, std::int32_t y) override;
  void onRightClick(std::int32_t x, std::int32_t y) override;
  // Escape and keypad 0 close; Left, Up, keypad 4 and 8 select the previous
  // row; Right, Down, keypad 2 and 6 the next.
  void onKeyUp(std::uint32_t virtualKey, std::int32_t x, std::int32_t y) override;
  // Hovers the row under the pointer, edges included, and draws the rows
  // that changed.
  void onMouseMove(std::uint32_t position) override;

  int itemCount() const { return rows_.count(); }
  const MenuItem& item(int row) const { return rows_.row(row); }
  const PixelBuffer& savedScreen() const { return savedScreen_; }

 protected:
  // The rows, for menus that build or change their rows themselves.
  RowSet& items() { return rows_; }
  // A renderer of the menus' style (24 pixels, the Gothic face, weight 600)
  // in the colour, anti-aliased as the game's settings say.
  TextRenderer menuFont(Colour colour) const;
  // The whole display screen becomes the saved screen.
  void saveScreen();
  // The composed picture, without message window or menus, over the display screen.
  void showImageScreen();
  // Every row on the display screen, then the whole screen presented.
  void drawItems();
  // Presents the rows' rectangles that an operation of the rows changed.
  void present(const RowSet::Changes& changes);
  // Left, Up, keypad 4 and 8 select the previous row, Right, Down, keypad 2
  // and 6 the next; false for any other key.
  bool moveSelection(std::uint32_t virtualKey);

 private:
  PixelBuffer savedScreen_;
  RowSet rows_{RowEdges::Included};
};

}  // namespace vex
