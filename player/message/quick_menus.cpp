/*
 * Looks up which of the struct's scenes a bar command or a released key stands for; it opens
 * nothing itself.
 */
#include "player/message/quick_menus.h"

#include "player/message/quick_button_bar.h"
#include "player/platform/virtual_key.h"

namespace vex {

Scene* QuickMenus::forCommand(std::int32_t command) const {
  switch (command) {
    case quick_command::Save:
      return saveMenu;
    case quick_command::Load:
      return loadMenu;
    case quick_command::HideWindow:
      return windowHidden;
    case quick_command::Config:
      return configMenu;
    default:
      return nullptr;
  }
}

std::optional<Scene*> QuickMenus::forKey(std::uint32_t virtualKey) const {
  switch (virtualKey) {
    case vk::Escape:
    case vk::Numpad0:
      return systemMenu;
    case vk::Space:
      return windowHidden;
    default:
      // Differs from a contained null, which means that the key does stand for a menu but the game
      // lacks it.
      return std::nullopt;
  }
}

}  // namespace vex
