/*
 * Maps each opcode of the compiled script to the function that executes it. The table is built at
 * compile time; ScriptRunner::step() asks for an entry after it has dealt with unknown opcodes,
 * end and cut-off instructions itself.
 */
#include "player/script/command_table.h"

#include "player/script/command_handlers.h"

#include <array>

namespace vex {

namespace {

constexpr std::array<CommandHandler, kOpcodeCount> makeCommandHandlers() {
  // The braces start the entries as null, so an opcode without a bind line below stays null and
  // step() passes over it by its length.
  std::array<CommandHandler, kOpcodeCount> table{};
  const auto bind = [&table](Opcode opcode, CommandHandler handler) { table[std::size_t(opcode)] = handler; };
  bind(Opcode::Message, commands::message);
  bind(Opcode::ClickWait, commands::clickWait);
  bind(Opcode::NewLine, commands::newLine);
  bind(Opcode::NewPage, commands::newPage);
  bind(Opcode::LoadImage, commands::loadImage);
  bind(Opcode::ShowImage, commands::showImage);
  bind(Opcode::ClearImage, commands::clearImage);
  bind(Opcode::LoadScript, commands::loadScript);
  bind(Opcode::LabelSet, commands::labelSet);
  bind(Opcode::LabelJump, commands::labelJump);
  bind(Opcode::Wait, commands::wait);
  bind(Opcode::WndTitle, commands::windowTitle);
  bind(Opcode::Title, commands::title);
  bind(Opcode::WavePlay, commands::wavePlay);
  bind(Opcode::WaveStop, commands::waveStop);
  bind(Opcode::MidiPlay, commands::midiPlay);
  bind(Opcode::MidiStop, commands::midiStop);
  bind(Opcode::CdPlay, commands::cdPlay);
  bind(Opcode::CdStop, commands::cdStop);
  return table;
}

// Indexed by opcode.  end and the invalid opcodes are the runner's own.
constexpr std::array<CommandHandler, kOpcodeCount> kCommandHandlers = makeCommandHandlers();

}  // namespace

CommandHandler commandHandler(Opcode opcode) {
  // An opcode value of kOpcodeCount or more would index past the array; it gets null, like an
  // unbound one.
  const auto index = std::size_t(opcode);
  return index < kCommandHandlers.size() ? kCommandHandlers[index] : nullptr;
}

}  // namespace vex
