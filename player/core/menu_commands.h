#pragma once

// The menu bar's commands (Command messages, the accelerators and the
// joystick's fourth button).

#include <cstdint>

namespace vex {

class Game;

// Runs the command with this id; unknown ids do nothing.  Commands that
// change a setting end with Scene::onSettingsChanged on the current scene.
void runMenuCommand(Game& game, std::uint16_t id);

}  // namespace vex
