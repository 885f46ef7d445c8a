/*
 * Takes one source through read, conversion to Shift-JIS, translation and writing, and stops at
 * the first step that fails. The output is touched only in the last step, so an earlier failure
 * cannot harm an existing intermediate file. One translator serves all calls, as it resets its
 * state for each source.
 */
#include "compiler/convert/converter.h"

#include "common/binary_io.h"
#include "compiler/source/sclm_text.h"

namespace vex::sclm {
namespace {

// Far beyond any scenario; a larger file is refused rather than read.
constexpr std::size_t kMaxSourceSize = std::size_t{1} << 30;

}  // namespace

std::string intermediateFileName(std::string_view sourceName) {
  // Without a full stop find gives npos and substr keeps the whole name: "scene1" becomes
  // "scene1.obj".
  return std::string(sourceName.substr(0, sourceName.find('.'))).append(".obj");
}

Converter::Converter(ToolVariant variant, const CommandKeywords& keywords, BoxReporter& reporter,
                     SourceEncoding encoding)
    : translator_(variant, keywords), reporter_(reporter), encoding_(encoding) {}

bool Converter::convert(const GamePath& folder, std::string_view sourceName) {
  // Set before anything can fail, because report uses it as the title of the box.
  caption_ = processingCaption(sourceName);
  const auto sourcePath = folder.resolve(sourceName);
  const auto source = sourcePath ? readWholeFile(*sourcePath, kMaxSourceSize) : std::nullopt;
  if (!source) {
    return report(cannotOpen(sourceName));
  }
  const ShiftJisSource shiftJis = toShiftJis(*source, encoding_);
  if (shiftJis.error) {
    return report(shiftJis.error->message());
  }
  const Translation translation = translator_.translate(shiftJis.bytes);
  if (translation.error) {
    return report(translation.error->message());
  }
  const std::string outputName = intermediateFileName(sourceName);
  const auto outputPath = folder.resolve(outputName);
  if (!outputPath || !writeFileAtomically(*outputPath, translation.script)) {
    return report(cannotCreate(outputName));
  }
  return true;
}

bool Converter::report(std::string_view text) {
  reporter_.show(caption_, text, BoxKind::Failure);
  return false;
}

}  // namespace vex::sclm
