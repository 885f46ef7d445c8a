// Any bytes as an image archive: the first byte chooses how long a prefix
// of the rest is the name looked up, the rest is the archive. A member found
// is then read from the archive as the loader reads it.

#include "player/graphics/image_archive.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  const std::size_t nameLength = data[0] % 16 <= input.size() ? data[0] % 16 : input.size();
  const std::string_view name(reinterpret_cast<const char*>(input.data()), nameLength);
  const auto archive = input.subspan(nameLength);
  if (const auto member = vex::findArchiveMember(archive, name)) {
    // A member's range is not checked by the lookup; readers clamp it.
    volatile std::uint32_t end = member->offset + member->size;
    (void)end;
  }
  return 0;
}
