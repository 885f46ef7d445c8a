// Arbitrary bytes as two scripts and a read-flags file: the scripts' units
// and labels are counted, the file is checked against the table they make,
// and the counter operations run over every unit and label position.

#include "player/script/read_flags.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::size_t third = size / 3;
  const std::vector<vex::ReadFlags::ScriptUnits> scripts{vex::ReadFlags::countScript(input.first(third)),
                                                         vex::ReadFlags::countScript(input.subspan(third, third))};
  vex::ReadFlags flags = vex::ReadFlags::build(scripts);
  const vex::SystemTime time{2026, 1, 0, 1, 0, 0, 0, 0};
  flags.adoptFlagsFrom(input.subspan(2 * third), time);
  flags.adoptFlagsFrom(flags.fileRecord(time), time);
  for (std::uint16_t script = 0; script < 3; ++script) {
    std::uint16_t counter = 0;
    while (counter <= flags.unitsOf(script)) {
      flags.nextUnitIsRead(script, counter);
      flags.markUnitRead(script, counter);
    }
    for (const auto& label : script < scripts.size() ? scripts[script].labels : scripts[0].labels)
      flags.unitCounterAt(script, label.position);
  }
  return 0;
}
