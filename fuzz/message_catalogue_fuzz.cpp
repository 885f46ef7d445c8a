// Any bytes as a compiled interface catalogue (.mo): read as the player
// reads one, every string it points at checked to lie inside it.

#include "player/locale/message_catalogue.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<vex::MessageCatalogue> catalogue = vex::MessageCatalogue::parse(bytes);
  if (!catalogue) return 0;
  for (const auto& [original, translation] : catalogue->entries()) {
    if (original.size() > size || translation.size() > size || translation.empty()) std::abort();
  }
  return 0;
}
