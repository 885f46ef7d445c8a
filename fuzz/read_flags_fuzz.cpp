// Arbitrary bytes as a compiled script file and a read-flags file, read as
// the player reads them at start: every script the directory addresses is
// counted, the file is checked against the table they make, and the counter
// operations run over every unit and label position. How the input is split
// is in fuzz_inputs.h.

#include "common/binary_io.h"
#include "common/compiled_script.h"
#include "fuzz/fuzz_inputs.h"
#include "player/script/read_flags.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using Bytes = std::span<const std::uint8_t>;

// The script at directory position k as the player loads it: looked up by
// the entry's name, its bytes cut by the file's end, the missing rest 0.
std::vector<std::uint8_t> scriptAt(const vex::CompiledScriptHeader& header, Bytes file, std::size_t position) {
  const auto entry = header.findByPosition(position);
  if (!entry || entry->size > file.size()) return {};
  std::vector<std::uint8_t> script(entry->size, 0);
  if (entry->offset < file.size()) {
    const auto stored = file.subspan(entry->offset, std::min<std::size_t>(entry->size, file.size() - entry->offset));
    std::copy(stored.begin(), stored.end(), script.begin());
  }
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes input(data, size);
  const Bytes rest = input.subspan(std::min<std::size_t>(size, 2));
  const Bytes compiled = rest.first(std::min<std::size_t>(vex::getU16(input, 0).value_or(0), rest.size()));
  const Bytes flagsFile = rest.subspan(compiled.size());
  const auto header = vex::CompiledScriptHeader::parse(std::vector<std::uint8_t>(compiled.begin(), compiled.end()));
  if (!header) return 0;

  // Positions beyond the directory's entries load nothing and count nothing.
  std::vector<vex::ReadFlags::ScriptUnits> units(header->scriptCount());
  const std::size_t loadable = std::min(units.size(), header->entries().size());
  for (std::size_t position = 0; position < loadable; ++position)
    units[position] = vex::ReadFlags::countScript(scriptAt(*header, compiled, position));
  vex::ReadFlags flags = vex::ReadFlags::build(units);
  const vex::SystemTime time = vex::fuzz::kReadFlagsTime;
  flags.adoptFlagsFrom(flagsFile, time);
  flags.adoptFlagsFrom(flags.fileRecord(time), time);
  // An empty table (no scripts) moves no counter.
  if (flags.empty()) return 0;
  for (std::uint16_t script = 0; script <= units.size() && script < 0xFFFF; ++script) {
    std::uint16_t counter = 0;
    while (counter <= flags.unitsOf(script)) {
      flags.nextUnitIsRead(script, counter);
      flags.markUnitRead(script, counter);
    }
    if (script < units.size()) {
      for (const auto& label : units[script].labels) flags.unitCounterAt(script, label.position);
    }
  }
  return 0;
}
