#include "player/message/quick_menus.h"

#include "player/host/scene.h"
#include "player/message/quick_button_bar.h"

namespace vex {

void QuickMenus::open(Scene* scene) {
  if (scene) scene->enter();
}

bool QuickMenus::openForCommand(std::int32_t command, QuickButtonBar& bar) const {
  Scene* const* menu = menuFor(command);
  if (!menu) return false;
  if (!*menu) return true;
  bar.drawUnhovered();
  (*menu)->enter();
  return true;
}

Scene* const* QuickMenus::menuFor(std::int32_t command) const {
  switch (command) {
    case quick_command::Save:
      return &saveMenu;
    case quick_command::Load:
      return &loadMenu;
    case quick_command::HideWindow:
      return &windowHidden;
    case quick_command::Config:
      return &configMenu;
    default:
      return nullptr;
  }
}

}  // namespace vex
