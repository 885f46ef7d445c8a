#pragma once

// The window's menu bar.  The engine owns the items, their texts and check
// marks; the backend draws them above the picture, opens the drop-downs and
// posts a Command message (first parameter: the item's id) for the item the
// user chooses.

#include <cstdint>
#include <string>
#include <vector>

namespace vex {

// A label pre-rendered by the engine: coverage 0 (background) to 255 (ink),
// top row first, width bytes per row.
struct MenuLabel {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> coverage;
};

struct MenuBarItem {
  std::uint16_t id = 0;  // command id; 0 for an item that only opens its children
  std::string text;      // Shift-JIS, '&' before the access key
  MenuLabel label;
  bool checked = false;
  std::vector<MenuBarItem> children;
};

class MenuBar {
 public:
  virtual ~MenuBar() = default;

  // The items of the bar; the backend reads them whenever it draws, so they
  // stay owned by the caller and must outlive the bar or be replaced.
  virtual void setItems(const std::vector<MenuBarItem>* items) = 0;
  // A check mark or label changed.
  virtual void itemsChanged() = 0;
  // Attaches the bar above the picture, or detaches it (full screen).
  virtual void setAttached(bool attached) = 0;
  // The height of the bar in pixels.
  virtual std::int32_t height() const = 0;
};

}  // namespace vex
