#pragma once

// The menus that a click wait and a choice open: from the quick button
// bar's save, load, hide and config buttons, and from a right click or
// Escape. The game fills them in; a menu it has not got is null, and what
// would open it does nothing.

#include <cstdint>

namespace vex {

class QuickButtonBar;
class Scene;

struct QuickMenus {
  Scene* systemMenu = nullptr;
  Scene* saveMenu = nullptr;
  Scene* loadMenu = nullptr;
  Scene* windowHidden = nullptr;
  Scene* configMenu = nullptr;

  // Enters the scene unless it is null.
  static void open(Scene* scene);
  // For the bar's save, load, hide and config commands: draws the bar again
  // without highlight and enters the command's menu. False for any other
  // command.
  bool openForCommand(std::int32_t command, QuickButtonBar& bar) const;

 private:
  // The member holding the command's menu; null for any other command.
  Scene* const* menuFor(std::int32_t command) const;
};

}  // namespace vex
