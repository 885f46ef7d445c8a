// Arbitrary bytes as a compiled script file: header parse, directory walk,
// lookups, and instruction stepping over every script the directory names.

#include "common/compiled_script.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Steps from instruction to instruction until one is invalid or cut off.
void stepThrough(std::span<const std::uint8_t> script) {
  std::size_t at = 0;
  while (const auto length = vex::instructionLength(script, at)) at += *length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  stepThrough(file);
  const auto header = vex::CompiledScriptHeader::parse(std::vector<std::uint8_t>(file.begin(), file.end()));
  if (!header) return 0;
  std::size_t position = 0;
  for (const vex::DirectoryEntry& entry : header->entries()) {
    header->findByName(entry.name);
    header->findByPosition(position++);
    if (entry.offset > size) continue;
    stepThrough(file.subspan(entry.offset).first(std::min<std::size_t>(entry.size, size - entry.offset)));
  }
  header->entryAt(header->scriptCount());
  header->findByName(std::string_view(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 16)));
  return 0;
}
