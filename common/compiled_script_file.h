#pragma once

// Opening a compiled script file, as every program that reads one does: the
// header is checked and kept, and the text mask the file's strings were
// written with is found from its scripts (or taken from VEX_TEXT_MASK) and
// kept in the header.

#include "common/compiled_script.h"

#include <filesystem>
#include <optional>

namespace vex {

// The header of the compiled script at `file`, with its text mask.  nullopt
// when the file cannot be read, its magic differs, or headerSize is below
// the fixed header or beyond the end of the file.
std::optional<CompiledScriptHeader> openCompiledScript(const std::filesystem::path& file);

}  // namespace vex
