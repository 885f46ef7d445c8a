#pragma once

// The menu bar drawn by the SDL backend: a strip across the top of the view
// with the engine's items, drop-down lists that open on a click and follow
// the pointer, sub-lists to the right of their row, check marks, and a
// Command message posted for the item chosen.  While a list is open the keys
// move through it as well.  Coordinates are view coordinates (SdlView): the
// bar's top-left corner is (0, 0).

#include "player/platform/geometry.h"
#include "player/platform/menu_bar.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace vex {

class MessageQueue;

class SdlMenuBar final : public MenuBar {
 public:
  // The labels drawn for a renderer that is about to go.
  void releaseTextures();
  static constexpr std::int32_t kBarHeight = 20;
  static constexpr std::int32_t kRowHeight = 20;

  explicit SdlMenuBar(MessageQueue& messages) : messages_(messages) {}
  SdlMenuBar(const SdlMenuBar&) = delete;
  SdlMenuBar& operator=(const SdlMenuBar&) = delete;
  ~SdlMenuBar() override;

  void setItems(const std::vector<MenuBarItem>* items) override;
  void itemsChanged() override { changed_ = true; }
  void setAttached(bool attached) override;
  std::int32_t height() const override { return kBarHeight; }

  // The bar's width in view coordinates: it spans the window.
  void setWidth(std::int32_t width) { width_ = width; }

  bool isAttached() const { return attached_; }
  // A drop-down list is open: the pointer and the keys belong to the menu.
  bool isOpen() const { return !path_.empty(); }
  // The point lies on the bar or on an open list.
  bool covers(Point view) const;

  // Pointer events; true when the menu took the event.  A release belongs
  // to the menu when its press did.
  bool onMouseMove(Point view);
  bool onButtonDown(Point view);
  bool onButtonUp(Point view);
  // A key pressed while a list is open; false (and nothing done) while none
  // is.  Up and Down move through the list, wrapping at its ends; Right
  // opens the highlighted row's sub-list, or else the next menu of the bar,
  // and Left closes the sub-list, or else opens the previous menu; Return
  // chooses the highlighted row (or opens its sub-list); Escape closes the
  // sub-list, or else the whole menu.  Every other key is taken too, and
  // does nothing.
  bool onKeyDown(std::uint32_t virtualKey);

  // Something changed since the last draw.
  bool needsDraw() const { return changed_; }
  // Draws the bar and the open lists; `toWindow` maps view to window pixels.
  void draw(SDL_Renderer* renderer, const class SdlView& view);

  // The rectangles the bar uses, for drawing and hit tests.
  Rect topItemRect(std::size_t index) const;
  // The list opened by the item at `path` (indices from the bar down).
  Rect listRect(const std::vector<std::size_t>& path) const;

 private:
  struct Hit {
    std::vector<std::size_t> path;  // empty: nothing
  };

  const std::vector<MenuBarItem>* childrenAt(const std::vector<std::size_t>& path) const;
  const MenuBarItem* itemAt(const std::vector<std::size_t>& path) const;
  Hit hitTest(Point view) const;
  bool takeButtonDown(Point view);
  // The path of the list whose rows the keys move through: the deepest list
  // with a highlighted row, or the bar item's list when none is.
  std::vector<std::size_t> keyboardList() const;
  void moveRow(int step);
  // Opens the bar's next (step 1) or previous (-1) visible item, with the
  // first row of its list highlighted.
  void openNeighbour(int step);
  // Highlights the first row of the list the highlighted item opens; false
  // when it opens none.
  bool enterSubList();
  // Closes the deepest sub-list; false when no sub-list is open.
  bool leaveSubList();
  void close();
  void choose(const MenuBarItem& item);

  void drawBar(SDL_Renderer* renderer, const SdlView& view);
  void drawList(SDL_Renderer* renderer, const SdlView& view, const std::vector<std::size_t>& path);
  void drawLabel(SDL_Renderer* renderer, const SdlView& view, const MenuBarItem& item, Point at, bool highlighted);
  SDL_Texture* labelTexture(SDL_Renderer* renderer, const MenuBarItem& item);

  MessageQueue& messages_;
  const std::vector<MenuBarItem>* items_ = nullptr;
  bool attached_ = true;
  std::int32_t width_ = 640;
  bool changed_ = true;
  // The open lists: path_[0] is the bar item whose list is open, every
  // further index the highlighted row of the list before it.
  std::vector<std::size_t> path_;
  // The last button press was the menu's, so its release is too.
  bool pressTaken_ = false;
  std::map<const MenuBarItem*, SDL_Texture*> textures_;
};

}  // namespace vex
