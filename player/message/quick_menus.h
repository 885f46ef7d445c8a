#pragma once

// The menus that a click wait and a choice open: from the quick button
// bar's save, load, hide and config buttons, and from a right click or
// Escape. The game fills them in; a menu it has not got is null, and what
// would open it does nothing.

#include <cstdint>
#include <optional>

namespace vex {

class Scene;

struct QuickMenus {
  Scene* systemMenu = nullptr;
  Scene* saveMenu = nullptr;
  Scene* loadMenu = nullptr;
  Scene* windowHidden = nullptr;
  Scene* configMenu = nullptr;

  // The menu of the bar's save, load, hide or config command; null for
  // any other command and for a menu the game has not got.
  Scene* forCommand(std::int32_t command) const;
  // The menu a released key opens: the system menu for Escape and keypad
  // 0, the window-hidden view for Space (null when the game has not got
  // it); nullopt for every other key.
  std::optional<Scene*> forKey(std::uint32_t virtualKey) const;
};

}  // namespace vex
