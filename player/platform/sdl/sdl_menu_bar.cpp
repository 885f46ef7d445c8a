/*
 * Draws a menu bar with its lists and turns mouse and key input into Command messages. What is
 * open is held in path_: its first index picks a bar item, each further one a row in the list
 * opened by the indices before it, and close empties it. Layout, hit testing, drawing and input
 * work from path_ and items_, and a change to either sets changed_, which draw clears. The items
 * are used in place, not copied, so they must stay alive and unmoved while they are set.
 */
#include "player/platform/sdl/sdl_menu_bar.h"

#include "player/platform/message_queue.h"
#include "player/platform/sdl/sdl_view.h"
#include "player/platform/virtual_key.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vex {

namespace {

constexpr std::int32_t kItemPadding = 8;   // left and right of a bar item's label
constexpr std::int32_t kCheckColumn = 20;  // left of a row's label: the check mark
constexpr std::int32_t kArrowColumn = 20;  // right of a row's label: the sub-list arrow
constexpr std::int32_t kBorder = 1;

struct Colours {
  std::uint8_t r, g, b;
};
constexpr Colours kFace{0xF0, 0xF0, 0xF0};
constexpr Colours kFrame{0x80, 0x80, 0x80};
constexpr Colours kOpenItem{0xCC, 0xE8, 0xFF};
constexpr Colours kHighlight{0x33, 0x99, 0xFF};
constexpr Colours kText{0x00, 0x00, 0x00};
constexpr Colours kHighlightText{0xFF, 0xFF, 0xFF};

void setColour(SDL_Renderer* renderer, Colours colour) {
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 0xFF);
}

void fill(SDL_Renderer* renderer, const SdlView& view, const Rect& rect) {
  const Rect r = view.toWindow(rect);
  const SDL_Rect sdl{r.x, r.y, r.width, r.height};
  SDL_RenderFillRect(renderer, &sdl);
}

bool contains(const Rect& rect, Point p) {
  return p.x >= rect.x && p.y >= rect.y && p.x < rect.right() && p.y < rect.bottom();
}

bool opensList(const MenuBarItem& item) { return !item.children.empty(); }

}  // namespace

SdlMenuBar::~SdlMenuBar() { releaseTextures(); }

void SdlMenuBar::setItems(const std::vector<MenuBarItem>* items) {
  // Textures are keyed by item address, so they are dropped with the old items; a new item at the
  // same address would otherwise show the old label.
  releaseTextures();
  items_ = items;
  path_.clear();
  changed_ = true;
}

void SdlMenuBar::setAttached(bool attached) {
  if (attached_ == attached) return;
  attached_ = attached;
  // Open lists hang from the bar and close with it.
  if (!attached) path_.clear();
  changed_ = true;
}

const std::vector<MenuBarItem>* SdlMenuBar::childrenAt(const std::vector<std::size_t>& path) const {
  // The empty path stands for the bar itself.
  if (path.empty()) return items_;
  const MenuBarItem* item = itemAt(path);
  return item ? &item->children : nullptr;
}

// Goes down one level for each index. The result is null for an empty path and for an index
// outside its level.
const MenuBarItem* SdlMenuBar::itemAt(const std::vector<std::size_t>& path) const {
  const std::vector<MenuBarItem>* level = items_;
  const MenuBarItem* item = nullptr;
  for (std::size_t index : path) {
    if (!level || index >= level->size()) return nullptr;
    item = &(*level)[index];
    level = &item->children;
  }
  return item;
}

Rect SdlMenuBar::topItemRect(std::size_t index) const {
  if (!items_ || index >= items_->size()) return {};
  std::int32_t x = 0;
  // The item starts where the widths to its left end. A label 60 wide makes an item 76 wide, and
  // one without a label takes no room.
  for (std::size_t i = 0; i < index; ++i) x += topItemRect(i).width;
  const MenuBarItem& item = (*items_)[index];
  const std::int32_t width = item.label.width > 0 ? item.label.width + 2 * kItemPadding : 0;
  return {x, 0, width, kBarHeight};
}

Rect SdlMenuBar::listRect(const std::vector<std::size_t>& path) const {
  const MenuBarItem* opener = itemAt(path);
  if (!opener || !opensList(*opener)) return {};
  std::int32_t labelWidth = 0;
  for (const MenuBarItem& child : opener->children) labelWidth = std::max(labelWidth, child.label.width);
  // A widest label of 100 gives 20 + 100 + 20 + 2 = 142.
  const std::int32_t width = kCheckColumn + labelWidth + kArrowColumn + 2 * kBorder;
  const std::int32_t height = std::int32_t(opener->children.size()) * kRowHeight + 2 * kBorder;
  // A list of the bar hangs below its item. A deeper one is placed beside its parent list, which
  // is found by calling this again with the last index removed.
  if (path.size() == 1) return {topItemRect(path[0]).x, kBarHeight, width, height};
  const std::vector<std::size_t> parentPath(path.begin(), path.end() - 1);
  const Rect parent = listRect(parentPath);
  // Level with the row that opens it, its frame over the row's.
  return {parent.right(), parent.y + std::int32_t(path.back()) * kRowHeight, width, height};
}

SdlMenuBar::Hit SdlMenuBar::hitTest(Point view) const {
  // Works from the deepest list up, since that one is drawn last and lies on top. An opener
  // without children has an empty rectangle and is passed over.
  for (std::size_t depth = path_.size(); depth >= 1; --depth) {
    std::vector<std::size_t> opener(path_.begin(), path_.begin() + std::ptrdiff_t(depth));
    const Rect list = listRect(opener);
    if (list.isEmpty() || !contains(list, view)) continue;
    // On the frame above the first row this is -1 / kRowHeight, which truncates to 0 and counts as
    // that row. On the frame below the last row it equals count, so nothing is hit.
    const std::int32_t row = (view.y - list.y - kBorder) / kRowHeight;
    const std::size_t count = itemAt(opener)->children.size();
    if (row < 0 || std::size_t(row) >= count) return {};
    opener.push_back(std::size_t(row));
    return {opener};
  }
  if (!attached_ || !items_) return {};
  for (std::size_t i = 0; i < items_->size(); ++i) {
    if (contains(topItemRect(i), view)) return {{i}};
  }
  return {};
}

bool SdlMenuBar::covers(Point view) const {
  if (!hitTest(view).path.empty()) return true;
  // The bare stretch of the bar beyond the last item belongs to the menu too, though hitTest finds
  // nothing there.
  return attached_ && view.y >= 0 && view.y < kBarHeight && view.x >= 0 && view.x < width_;
}

bool SdlMenuBar::onMouseMove(Point view) {
  if (!isOpen()) return false;
  const Hit hit = hitTest(view);
  // Off the items the last highlight stays. Over a row with children the new path ends at that
  // row, which is enough for its list to appear.
  if (!hit.path.empty() && hit.path != path_) {
    path_ = hit.path;
    changed_ = true;
  }
  return true;
}

bool SdlMenuBar::onButtonDown(Point view) {
  // Remembered so that the matching release is taken as well, even when this press closed the menu
  // and the release lands outside it.
  pressTaken_ = takeButtonDown(view);
  return pressTaken_;
}

bool SdlMenuBar::takeButtonDown(Point view) {
  const Hit hit = hitTest(view);
  if (hit.path.empty()) {
    // A press that hits no item closes an open menu and is taken; with none open it is taken just
    // on the bar.
    if (!isOpen()) return covers(view);
    close();
    return true;
  }
  // Pressing the bar item whose list is already open closes it. An item without children is
  // selected instead and waits for the release.
  if (hit.path.size() == 1 && isOpen() && path_.size() >= 1 && path_[0] == hit.path[0] &&
      opensList(*itemAt(hit.path))) {
    close();
    return true;
  }
  path_ = hit.path;
  changed_ = true;
  return true;
}

bool SdlMenuBar::onButtonUp(Point view) {
  // Cleared whatever follows, so one press accounts for one release.
  const bool pressTaken = std::exchange(pressTaken_, false);
  const Hit hit = hitTest(view);
  if (hit.path.empty()) return pressTaken || isOpen() || covers(view);
  const MenuBarItem* item = itemAt(hit.path);
  // Choosing happens on the release, which lets the user press on the bar, drag to a row and let
  // go there. With no menu open a release chooses nothing.
  if (item && !opensList(*item) && isOpen()) choose(*item);
  return true;
}

bool SdlMenuBar::onKeyDown(std::uint32_t virtualKey) {
  if (!isOpen()) return false;
  switch (virtualKey) {
    case vk::Up:
      moveRow(-1);
      break;
    case vk::Down:
      moveRow(1);
      break;
    case vk::Right:
      // With just a bar item in the path no row is highlighted, so Right moves along the bar.
      // Otherwise it enters the row's sub-list, or moves along the bar if there is none.
      if (path_.size() < 2 || !enterSubList()) openNeighbour(1);
      break;
    case vk::Left:
      if (!leaveSubList()) openNeighbour(-1);
      break;
    case vk::Return:
      if (!enterSubList()) choose(*itemAt(path_));
      break;
    case vk::Escape:
      if (!leaveSubList()) close();
      break;
    default:
      break;
  }
  // Every key is taken while the menu is open, including those it has no use for.
  return true;
}

// The opener of the list that Up and Down move in: {2} for the path {2}, where no row is
// highlighted yet, and also for {2, 3}, where row 3 is. The path must not be empty.
std::vector<std::size_t> SdlMenuBar::keyboardList() const {
  if (path_.size() == 1) return path_;
  return {path_.begin(), path_.end() - 1};
}

void SdlMenuBar::moveRow(int step) {
  const std::vector<std::size_t> list = keyboardList();
  const MenuBarItem* opener = itemAt(list);
  if (!opener || !opensList(*opener)) return;
  const int count = int(opener->children.size());
  // With no row highlighted Down begins at the first row and Up at the last.
  int row = step > 0 ? 0 : count - 1;
  // Adding count keeps the remainder from going negative: Up from row 0 of 5 gives (0 - 1 + 5) % 5
  // = 4.
  if (path_.size() > list.size()) row = (int(path_.back()) + step + count) % count;
  path_ = list;
  path_.push_back(std::size_t(row));
  changed_ = true;
}

void SdlMenuBar::openNeighbour(int step) {
  if (!items_ || items_->empty()) return;
  const int count = int(items_->size());
  int index = int(path_[0]);
  // Items of no width are not shown, so the keys pass them.
  for (int tried = 0; tried < count; ++tried) {
    index = (index + step + count) % count;
    if (!topItemRect(std::size_t(index)).isEmpty()) break;
  }
  path_ = {std::size_t(index)};
  // A list reached by key opens with its first row highlighted; an item without one is just
  // selected.
  if (opensList((*items_)[std::size_t(index)])) path_.push_back(0);
  changed_ = true;
}

bool SdlMenuBar::enterSubList() {
  if (!opensList(*itemAt(path_))) return false;
  path_.push_back(0);
  changed_ = true;
  return true;
}

bool SdlMenuBar::leaveSubList() {
  // Three indices or more mean a sub-list: {1, 4, 0} becomes {1, 4}, the row that opened it. In a
  // shorter path there is none to leave, and the caller moves along the bar or closes.
  if (path_.size() < 3) return false;
  path_.pop_back();
  changed_ = true;
  return true;
}

void SdlMenuBar::close() {
  path_.clear();
  changed_ = true;
}

void SdlMenuBar::choose(const MenuBarItem& item) {
  close();
  // An item with id 0 closes the menu but posts nothing.
  if (item.id != 0) messages_.post({MessageType::Command, item.id, 0});
}

void SdlMenuBar::draw(SDL_Renderer* renderer, const SdlView& view) {
  changed_ = false;
  if (!items_) return;
  if (attached_) drawBar(renderer, view);
  // Drawn from the bar outwards so that a sub-list lies over its parent, the reverse of the order
  // in hitTest.
  for (std::size_t depth = 1; depth <= path_.size(); ++depth) {
    drawList(renderer, view, std::vector<std::size_t>(path_.begin(), path_.begin() + std::ptrdiff_t(depth)));
  }
}

void SdlMenuBar::drawBar(SDL_Renderer* renderer, const SdlView& view) {
  setColour(renderer, kFace);
  fill(renderer, view, {0, 0, width_, kBarHeight});
  for (std::size_t i = 0; i < items_->size(); ++i) {
    const Rect rect = topItemRect(i);
    if (rect.isEmpty()) continue;
    const bool open = isOpen() && path_[0] == i;
    if (open) {
      setColour(renderer, kOpenItem);
      fill(renderer, view, rect);
    }
    const MenuBarItem& item = (*items_)[i];
    drawLabel(renderer, view, item, {rect.x + kItemPadding, rect.y + (kBarHeight - item.label.height) / 2}, false);
  }
}

void SdlMenuBar::drawList(SDL_Renderer* renderer, const SdlView& view, const std::vector<std::size_t>& opener) {
  const Rect list = listRect(opener);
  if (list.isEmpty()) return;
  setColour(renderer, kFrame);
  fill(renderer, view, list);
  setColour(renderer, kFace);
  // The face covers all but the edge of the rectangle filled before, and what remains visible is
  // the frame.
  fill(renderer, view, {list.x + kBorder, list.y + kBorder, list.width - 2 * kBorder, list.height - 2 * kBorder});
  const std::size_t depth = opener.size();
  const auto& rows = itemAt(opener)->children;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const MenuBarItem& item = rows[row];
    const Rect rowRect{list.x + kBorder, list.y + kBorder + std::int32_t(row) * kRowHeight, list.width - 2 * kBorder,
                       kRowHeight};
    // The index at this depth is the row picked in this list, so rows leading to an open sub-list
    // stay highlighted too.
    const bool highlighted = path_.size() > depth && path_[depth] == row;
    if (highlighted) {
      setColour(renderer, kHighlight);
      fill(renderer, view, rowRect);
    }
    const Colours ink = highlighted ? kHighlightText : kText;
    setColour(renderer, ink);
    if (item.checked) {
      // A tick: a short stroke down to the right, a long one up to the right.
      for (std::int32_t i = 0; i < 3; ++i) fill(renderer, view, {rowRect.x + 5 + i, rowRect.y + 9 + i, 1, 3});
      for (std::int32_t i = 0; i < 6; ++i) fill(renderer, view, {rowRect.x + 8 + i, rowRect.y + 10 - i, 1, 3});
    }
    if (opensList(item)) {
      // A small triangle pointing right.
      const std::int32_t x = rowRect.right() - kArrowColumn + 8;
      for (std::int32_t dy = -4; dy <= 4; ++dy) {
        // The widths run 1, 2, 3, 4, 5 and back to 1 over nine lines, which puts the tip at
        // mid-row.
        fill(renderer, view, {x, rowRect.y + kRowHeight / 2 + dy, 5 - std::abs(dy), 1});
      }
    }
    drawLabel(renderer, view, item, {rowRect.x + kCheckColumn, rowRect.y + (kRowHeight - item.label.height) / 2},
              highlighted);
  }
}

void SdlMenuBar::drawLabel(SDL_Renderer* renderer, const SdlView& view, const MenuBarItem& item, Point at,
                           bool highlighted) {
  SDL_Texture* texture = labelTexture(renderer, item);
  if (!texture) return;
  const Colours ink = highlighted ? kHighlightText : kText;
  // One white texture serves both inks, so the colour is set before each copy.
  SDL_SetTextureColorMod(texture, ink.r, ink.g, ink.b);
  const Rect r = view.toWindow(Rect{at.x, at.y, item.label.width, item.label.height});
  const SDL_Rect destination{r.x, r.y, r.width, r.height};
  SDL_RenderCopy(renderer, texture, nullptr, &destination);
}

SDL_Texture* SdlMenuBar::labelTexture(SDL_Renderer* renderer, const MenuBarItem& item) {
  if (const auto found = textures_.find(&item); found != textures_.end()) return found->second;
  const MenuLabel& label = item.label;
  SDL_Texture* texture = nullptr;
  // The coverage must hold exactly one byte per pixel, since the upload reads width times height
  // pixels from the converted copy.
  if (label.width > 0 && label.height > 0 &&
      label.coverage.size() == std::size_t(label.width) * std::size_t(label.height)) {
    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, label.width, label.height);
  }
  if (texture) {
    // White ink whose alpha is the coverage; the colour comes from the colour modulation.
    std::vector<std::uint32_t> pixels(label.coverage.size());
    // A coverage of 0x80 becomes 0x80FFFFFF, half-transparent white.
    std::transform(label.coverage.begin(), label.coverage.end(), pixels.begin(),
                   [](std::uint8_t level) { return std::uint32_t(level) << 24 | 0xFFFFFFu; });
    SDL_UpdateTexture(texture, nullptr, pixels.data(), label.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // A null is stored as well, so a label that gave no texture is not tried again at each draw.
  textures_[&item] = texture;
  return texture;
}

// SDL destroys a renderer's textures along with it, so this has to run while the renderer still
// exists.
void SdlMenuBar::releaseTextures() {
  for (const auto& [item, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  textures_.clear();
}

}  // namespace vex
