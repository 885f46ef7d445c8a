/*
 * Reads the intermediate file of every source, collects them in a writer in list order, and writes
 * the linked result only after all were added. A failure on the way shows one box and leaves the
 * output file alone.
 */
#include "compiler/convert/linker.h"

#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
#include "compiler/convert/converter.h"
#include "compiler/source/sclm_text.h"
#include "compiler/source/sjis_cut.h"

namespace vex::sclm {
namespace {

// A 4-byte offset cannot reach further than this.
constexpr std::size_t kMaxIntermediateSize = 0xFFFFFFFFu;

}  // namespace

bool Linker::link(const GamePath& folder, std::span<const std::string> sourceNames, std::string_view outputName) {
  if (sourceNames.empty()) {
    return report(sclmText(SclmText::NothingToLink));
  }
  CompiledScriptWriter writer;
  for (const std::string& sourceName : sourceNames) {
    const std::string intermediate = intermediateFileName(sourceName);
    const auto path = folder.resolve(intermediate);
    const auto script = path ? readWholeFile(*path, kMaxIntermediateSize) : std::nullopt;
    if (!script) {
      return report(cannotOpen(intermediate));
    }
    // Added under the source's name, not the intermediate one, since that is what the directory
    // shows.
    if (!writer.add(sourceName, *script)) {
      return report(sclmText(SclmText::CreateFailed));
    }
  }
  // The cut comes before the extension is added, so ".asm" survives even a name of 255 bytes or
  // more.
  const std::string fileName = std::string(cutSjis(outputName, kMaxOutputName)).append(".asm");
  const auto path = folder.resolve(fileName);
  if (!path || !writeFileAtomically(*path, writer.link())) {
    return report(sclmText(SclmText::CreateFailed));
  }
  return true;
}

bool Linker::report(std::string_view text) {
  reporter_.show(sclmText(SclmText::Oops), text, BoxKind::Failure);
  return false;
}

}  // namespace vex::sclm
