#pragma once

// What no route reached: every message, choice item and load_image of the
// compiled script that was never executed, in script and offset order.

#include "common/compiled_script.h"
#include "authoring/routes/game_scripts.h"
#include "authoring/routes/route_map.h"

#include <string>
#include <vector>

namespace vex {

struct UnreachedText {
  InstructionPlace place;
  Opcode opcode = Opcode::Message;
  std::string text;  // the message, the caption or the picture's name (Shift-JIS)
};

std::vector<UnreachedText> findUnreachedTexts(const GameScripts& game, const RouteMap& routes);

}  // namespace vex
