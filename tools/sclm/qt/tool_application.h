#pragma once

#include "compiler/convert/tool_variant.h"

namespace vex::sclm {

// Opens the tool window over the current folder and runs until it closes.
int runToolApplication(ToolVariant variant, int& argc, char** argv);

}  // namespace vex::sclm
