#include "player/script/command_table.h"

#include <array>

namespace vex {

namespace {

// Indexed by opcode.  end and the invalid opcodes are the runner's own.
constexpr std::array<CommandHandler, kOpcodeCount> kCommandHandlers{};

}  // namespace

CommandHandler commandHandler(Opcode opcode) {
  const auto index = std::size_t(opcode);
  return index < kCommandHandlers.size() ? kCommandHandlers[index] : nullptr;
}

}  // namespace vex
