/*
 * Walks the bytes of each played script instruction by instruction and collects those that show
 * something but are missing from the places the routes reached.
 */
#include "authoring/routes/unreached_texts.h"

#include "common/instruction_operands.h"

#include <algorithm>

namespace vex {

std::vector<UnreachedText> findUnreachedTexts(const GameScripts& game, const RouteMap& routes) {
  std::vector<UnreachedText> unreached;
  for (const GameScripts::Script* script : game.playedScripts()) {
    const std::span<const std::uint8_t> bytes = script->bytes;
    for (std::size_t at = 0; at < bytes.size();) {
      const auto length = instructionLength(bytes, at);
      // Without a length the next instruction's start is unknown, so the rest of this script is
      // left out.
      if (!length) break;
      const Opcode opcode = Opcode(bytes[at]);
      const InstructionPlace place{script->index, std::uint32_t(at)};
      const bool shows = opcode == Opcode::Message || opcode == Opcode::MenuItem || opcode == Opcode::LoadImage;
      // The binary search relies on RouteMap::reached being sorted.
      if (shows && !std::ranges::binary_search(routes.reached, place)) {
        const auto operands = decodeOperands(opcodeInfo(opcode), bytes.subspan(at, *length), game.textMask());
        unreached.push_back({place, opcode, operands.text});
      }
      at += *length;
    }
  }
  return unreached;
}

}  // namespace vex
