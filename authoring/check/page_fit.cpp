/*
 * Measures where a script's text lands by laying it out with a renderer that draws nothing. The
 * caller reports instructions in script order. Forward jumps and choice items leave a cursor in
 * pending_ under their target, and label() later merges it with the cursor of the instruction
 * before. The overflow flag travels with the cursor, so a page already told stays told across a
 * jump.
 */
#include "authoring/check/page_fit.h"

#include "player/core/game.h"
#include "player/message/choice_scene.h"
#include "player/message/message_window.h"

namespace vex {

// origin_ copies the cursor of the fresh renderer, so renderer_ must stay declared before it.
PageFit::PageFit()
    : renderer_(MessageWindow::pageRenderer(Game::kWidth, Game::kHeight)),
      origin_{renderer_.cursorX, renderer_.cursorY, false} {}

bool PageFit::message(std::string_view text) {
  const std::int32_t lowest = renderer_.layOutWithoutDrawing(text);
  if (overflowed_ || lowest <= renderer_.bottomLimit) return false;
  overflowed_ = true;
  return true;
}

void PageFit::newLine() { renderer_.newLine(); }

void PageFit::newPage() { moveTo(origin_); }

void PageFit::jump(std::uint32_t offset, std::uint32_t target) { carry(offset, target, cursor()); }

void PageFit::choice(std::uint32_t offset, std::uint32_t target) { carry(offset, target, origin_); }

std::vector<std::size_t> PageFit::choiceRowsOffScreen(std::span<const std::string> captions) const {
  // The page's text starts the panel's margin inside its left edge.
  const std::int32_t panelX = renderer_.lineStartX - MessageWindow::kTextMargin;
  const std::vector<Rect> rows = ChoiceScene::rowAreas(renderer_, panelX, captions);
  std::vector<std::size_t> offScreen;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // A row's height holds the spacing below its last line.
    if (rows[row].bottom() - renderer_.lineSpacing > Game::kHeight) offScreen.push_back(row);
  }
  return offScreen;
}

void PageFit::carry(std::uint32_t offset, std::uint32_t target, const Cursor& cursor) {
  // The walk has already passed a target at or before the jump, so an entry for it would never be
  // taken up.
  if (target <= offset) return;
  const auto [entry, added] = pending_.try_emplace(target, cursor);
  if (!added && isLower(cursor, entry->second)) entry->second = cursor;
}

void PageFit::stopFallingThrough() { fallsThrough_ = false; }

void PageFit::label(std::uint32_t position) {
  const auto jumped = pending_.find(position);
  if (jumped != pending_.end()) {
    // When the instruction before cannot go on to the label, its cursor does not count, even if it
    // is lower.
    if (!fallsThrough_ || isLower(jumped->second, cursor())) moveTo(jumped->second);
    pending_.erase(jumped);
  } else if (!fallsThrough_) {
    // Reached only by jumping back, which the walk does not follow: a loop
    // starts its pages afresh as a rule.
    moveTo(origin_);
  }
  fallsThrough_ = true;
}

PageFit::Cursor PageFit::cursor() const { return {renderer_.cursorX, renderer_.cursorY, overflowed_}; }

void PageFit::moveTo(const Cursor& cursor) {
  renderer_.cursorX = cursor.x;
  renderer_.cursorY = cursor.y;
  overflowed_ = cursor.overflowed;
}

// Height decides first and x only breaks a tie: x 10, y 50 is lower than x 300, y 20.
bool PageFit::isLower(const Cursor& a, const Cursor& b) { return a.y != b.y ? a.y > b.y : a.x > b.x; }

}  // namespace vex
