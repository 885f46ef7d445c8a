// Any bytes as an image archive file: the first byte chooses how long a
// prefix of the rest is the name looked up, the rest is the archive. The
// lookup reads the archive's header and directory from the file, and a
// member found is read from it, as the picture loader does.

#include "common/binary_io.h"
#include "player/graphics/pictures/image_archive.h"
#include "player/graphics/pictures/tests/picture_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  const std::size_t nameLength = data[0] % 16 <= input.size() ? data[0] % 16 : input.size();
  const std::string_view name(reinterpret_cast<const char*>(input.data()), nameLength);
  const auto archive = input.subspan(nameLength);

  static vex::test::TempFolder folder;
  const auto path = folder.path() / "pictures.lif";
  folder.write("pictures.lif", vex::test::Bytes(archive.begin(), archive.end()));
  const auto member = vex::findArchiveMember(path, name);
  // The file holds exactly these bytes: both lookups must agree.
  const auto inMemory = vex::findArchiveMember(archive, name);
  if (member.has_value() != inMemory.has_value()) std::abort();
  if (member && (member->offset != inMemory->offset || member->size != inMemory->size)) std::abort();
  // A member's range is not checked by the lookup; the read clamps it.
  if (member) {
    const auto bytes = vex::readFileRange(path, member->offset, member->size);
    if (!bytes || bytes->size() > member->size) std::abort();
  }
  return 0;
}
