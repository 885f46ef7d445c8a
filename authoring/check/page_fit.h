#pragma once

// Follows the message window's text cursor through one script without
// drawing anything, to find text that would run past the bottom of the
// window.  The cursor moves exactly as the player's renderer moves it;
// where the script jumps, a label takes the lowest cursor of the jumps to it
// that come before it and of the instruction before it, so that branches
// which meet again are followed as the story can run.

#include "player/graphics/text/text_renderer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class PageFit {
 public:
  PageFit();

  // The message's text goes on the page; true when it is the first text of
  // its page to run past the window.
  bool message(std::string_view text);
  void newLine();
  // The page ends (new_page, or a choice once made).
  void newPage();
  // A label_jump to `target` from the instruction at `offset`; a jump
  // forward carries the cursor to the label.
  void jump(std::uint32_t offset, std::uint32_t target);
  // A choice item: once chosen, the story goes on at `target` on a new page.
  void choice(std::uint32_t offset, std::uint32_t target);
  // The choice shows its rows from the cursor down: the indexes of the
  // rows whose text does not fit above the bottom edge of the screen.
  std::vector<std::size_t> choiceRowsOffScreen(std::span<const std::string> captions) const;
  // The instruction just passed never goes on to the next one (a jump, a
  // choice, end, load_script).
  void stopFallingThrough();
  // The label whose jumps land at `position` is passed.
  void label(std::uint32_t position);

 private:
  struct Cursor {
    std::int16_t x;
    std::int16_t y;
    bool overflowed;  // the page already ran past the window
  };

  Cursor cursor() const;
  void moveTo(const Cursor& cursor);
  void carry(std::uint32_t offset, std::uint32_t target, const Cursor& cursor);
  static bool isLower(const Cursor& a, const Cursor& b);

  TextRenderer renderer_;
  Cursor origin_;
  bool overflowed_ = false;
  bool fallsThrough_ = true;
  std::map<std::uint32_t, Cursor> pending_;  // by label position
};

}  // namespace vex
