#pragma once

// vexrun --routes and vexrun --report: explores every route of the game on
// a scratch copy of its state files, then prints the routes or writes the
// storyboard, or both.

#include "tools/vexrun/command_line.h"

#include <cstdio>

namespace vex {

// 0, or 1 when a route ends in a fatal box; kUsageExitStatus when the
// scratch copy or the report folder cannot be made.
int runRoutes(const CommandLine& options, std::FILE* out);

}  // namespace vex
