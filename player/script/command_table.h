#pragma once

// Which function executes each instruction of the compiled script.

#include "common/compiled_script.h"

namespace vex {

class ScriptRunner;

// Called with pc at the instruction's opcode byte; it advances pc past the
// opcode and its operands with the runner's readers, then acts.  The runner
// has checked that the whole instruction lies inside the script.
using CommandHandler = void (*)(ScriptRunner& runner);

// The handler of an opcode, or null when the instruction is stepped over by
// its length without doing anything.
CommandHandler commandHandler(Opcode opcode);

}  // namespace vex
