// Arbitrary bytes as a read-flags file, a system settings file, a window
// size file, a language file and a save file.  Each reader must stay inside the bytes; whatever one accepts must
// be written again and read back as the same record.

#include "player/persist/language_file.h"
#include "player/persist/read_flags_file.h"
#include "player/persist/save_record.h"
#include "player/persist/settings_file.h"
#include "player/persist/window_size_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

template <class Encode, class Decode>
void roundTrip(std::span<const std::uint8_t> bytes, Encode encode, Decode decode) {
  const auto record = decode(bytes);
  if (!record) return;
  const auto written = encode(*record);
  if (!written || decode(*written) != record) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  roundTrip(input, vex::encodeReadFlagsFile, vex::decodeReadFlagsFile);
  roundTrip(input, vex::encodeSettingsFile, vex::decodeSettingsFile);
  roundTrip(input, vex::encodeWindowSizeFile, vex::decodeWindowSizeFile);
  roundTrip(input, vex::encodeLanguageFile, vex::decodeLanguageFile);
  roundTrip(input, vex::encodeSaveFile, vex::decodeSaveFile);
  return 0;
}
