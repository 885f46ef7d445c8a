/*
 * Collects scripts in memory and emits the finished file in one pass. add copies each script and
 * keeps running totals of the header and file sizes, so link knows where the first script starts
 * before it writes the directory.
 */
#include "common/compiled_script_writer.h"

#include "common/binary_io.h"
#include "common/compiled_script.h"

#include <limits>

namespace vex {
namespace {

constexpr std::uint64_t kMaxImageSize = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kMaxScriptCount = std::numeric_limits<std::uint16_t>::max();

}  // namespace

CompiledScriptWriter::CompiledScriptWriter()
    : headerSize_(kCompiledScriptFixedHeaderSize), imageSize_(kCompiledScriptFixedHeaderSize) {}

bool CompiledScriptWriter::add(std::string_view name, std::span<const std::uint8_t> script) {
  if (name.size() > kMaxNameLength || scripts_.size() >= kMaxScriptCount) return false;
  const std::size_t entrySize = kDirectoryEntryFixedSize + name.size();
  // Tested before anything is stored, so a refused script leaves the totals as they were. The
  // limit also keeps the 32-bit casts of sizes here and in link from losing bits.
  if (imageSize_ + entrySize + script.size() > kMaxImageSize) return false;
  scripts_.push_back({std::string(name), std::vector<std::uint8_t>(script.begin(), script.end())});
  headerSize_ += static_cast<std::uint32_t>(entrySize);
  imageSize_ += entrySize + script.size();
  return true;
}

std::vector<std::uint8_t> CompiledScriptWriter::link() const {
  std::vector<std::uint8_t> image(kCompiledScriptMagic.begin(), kCompiledScriptMagic.end());
  image.reserve(imageSize_);
  appendU32(image, headerSize_);
  appendU16(image, static_cast<std::uint16_t>(scripts_.size()));
  // With names of 5 and 3 bytes the header is 14 + 16 + 14 = 44, so a first script of 10 bytes
  // lies at 44 and the second at 54.
  std::uint32_t offset = headerSize_;
  for (std::size_t index = 0; index < scripts_.size(); ++index) {
    const Script& script = scripts_[index];
    appendU16(image, static_cast<std::uint16_t>(index));
    image.push_back(static_cast<std::uint8_t>(script.name.size()));
    appendU32(image, offset);
    appendU32(image, static_cast<std::uint32_t>(script.bytes.size()));
    image.insert(image.end(), script.name.begin(), script.name.end());
    offset += static_cast<std::uint32_t>(script.bytes.size());
  }
  for (const Script& script : scripts_) image.insert(image.end(), script.bytes.begin(), script.bytes.end());
  return image;
}

}  // namespace vex
