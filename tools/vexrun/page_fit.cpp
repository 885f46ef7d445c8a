/*
 * Follows where message text would end on the page without drawing it, so that a message past the
 * bottom limit is told once per page. The renderer's own cursor is the current position; pending_
 * keeps, for each forward jump target, the lowest position arriving there, and label() weighs it
 * against falling through. Calls must come in script order.
 */
#include "tools/vexrun/page_fit.h"

#include "player/core/game.h"

namespace vex {

PageFit::PageFit() { window_.layOut(Game::kWidth, Game::kHeight); }

bool PageFit::message(std::string_view text) {
  TextRenderer& renderer = window_.mainRenderer();
  const std::int32_t lowest = renderer.layOutWithoutDrawing(text);
  // Once told, overflowed_ keeps the page silent until moveTo() brings a position whose flag is
  // clear.
  if (overflowed_ || lowest <= renderer.bottomLimit) return false;
  overflowed_ = true;
  return true;
}

void PageFit::newLine() { window_.mainRenderer().newLine(); }

void PageFit::newPage() { moveTo(origin()); }

void PageFit::jump(std::uint32_t offset, std::uint32_t target) { carry(offset, target, cursor()); }

void PageFit::choice(std::uint32_t offset, std::uint32_t target) { carry(offset, target, origin()); }

void PageFit::carry(std::uint32_t offset, std::uint32_t target, const Cursor& cursor) {
  // The walk is already past such a target, so its entry would never be picked up.
  if (target <= offset) return;
  const auto [entry, added] = pending_.try_emplace(target, cursor);
  if (!added && isLower(cursor, entry->second)) entry->second = cursor;
}

void PageFit::stopFallingThrough() { fallsThrough_ = false; }

void PageFit::label(std::uint32_t position) {
  const auto jumped = pending_.find(position);
  if (jumped != pending_.end()) {
    // The lower arrival wins, as it leaves the least room for the text that follows.
    if (!fallsThrough_ || isLower(jumped->second, cursor())) moveTo(jumped->second);
    pending_.erase(jumped);
  } else if (!fallsThrough_) {
    // Reached only by jumping back, which the walk does not follow: a loop
    // starts its pages afresh as a rule.
    moveTo(origin());
  }
  fallsThrough_ = true;
}

PageFit::Cursor PageFit::cursor() {
  const TextRenderer& renderer = window_.mainRenderer();
  return {renderer.cursorX, renderer.cursorY, overflowed_};
}

void PageFit::moveTo(const Cursor& cursor) {
  TextRenderer& renderer = window_.mainRenderer();
  renderer.cursorX = cursor.x;
  renderer.cursorY = cursor.y;
  overflowed_ = cursor.overflowed;
}

PageFit::Cursor PageFit::origin() const {
  const Point origin = window_.textOrigin();
  return {std::int16_t(origin.x), std::int16_t(origin.y), false};
}

bool PageFit::isLower(const Cursor& a, const Cursor& b) { return a.y != b.y ? a.y > b.y : a.x > b.x; }

}  // namespace vex
