/*
 * Compiles the named sources one after another in memory and links the results into one image,
 * stopping at the first error. Each script goes both into the writer, for the image, and into a
 * SourceMap, which keeps its line numbers. The error's line is translated from the compiler's
 * count to the editor's before it is returned.
 */
#include "compiler/convert/game_recompiler.h"

#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
#include "compiler/convert/script_translator.h"
#include "compiler/convert/tool_variant.h"
#include "compiler/source/line_reader.h"
#include "compiler/source/sclm_text.h"
#include "compiler/source/source_encoding.h"

#include <string_view>
#include <variant>

namespace vex {
namespace {

// Far beyond any scenario, as the compiler allows.
constexpr std::size_t kMaxSourceSize = std::size_t{1} << 30;

// The compiler's message of a line without its "N行目" prefix.
std::string withoutLinePrefix(std::string_view message, int line) {
  // The number has to be the one the message was built with; otherwise the prefix does not match
  // and the message stays whole.
  const std::string prefix = sclm::linePrefix(line);
  if (message.starts_with(prefix)) message.remove_prefix(prefix.size());
  return std::string(message);
}

// The source compiled, or the error that stops it.
std::variant<SourceMap, RecompileError> compileOne(const GamePath& folder, const std::string& name,
                                                   const sclm::CommandKeywords& keywords) {
  const auto path = folder.findFile(name);
  const auto source = path ? readWholeFile(*path, kMaxSourceSize) : std::nullopt;
  if (!source) return RecompileError{name, 0, sclm::cannotOpen(name)};
  const sclm::ShiftJisSource shiftJis = sclm::toShiftJis(*source, sclm::SourceEncoding::Auto);
  if (shiftJis.error) {
    const int line = shiftJis.error->lineNumber;
    return RecompileError{name, line, withoutLinePrefix(shiftJis.error->message(), line)};
  }
  sclm::Translation translation = sclm::ScriptTranslator(sclm::ToolVariant::Sclm2, keywords).translate(shiftJis.bytes);
  // Counted on the converted bytes, the same ones the translator read, so that entry n - 1 belongs
  // to the translator's line n.
  std::vector<int> physicalLines = sclm::physicalLineNumbers(shiftJis.bytes);
  if (translation.error) {
    const int piece = translation.error->lineNumber;
    const int line = piece >= 1 && piece <= int(physicalLines.size()) ? physicalLines[std::size_t(piece - 1)] : piece;
    return RecompileError{name, line, std::string(sclm::sclmText(translation.error->text))};
  }
  return SourceMap(std::move(translation), std::move(physicalLines));
}

}  // namespace

Recompiled recompileSources(const GamePath& folder, std::span<const std::string> scriptNames) {
  const sclm::CommandKeywords keywords = keywordsOf(folder);
  Recompiled result;
  CompiledScriptWriter writer;
  for (const std::string& name : scriptNames) {
    auto compiled = compileOne(folder, name, keywords);
    if (auto* error = std::get_if<RecompileError>(&compiled)) {
      // The maps of the scripts before this one stay in the result, but the image is empty, so
      // callers must look at error first.
      result.error = std::move(*error);
      return result;
    }
    result.maps.push_back(std::get<SourceMap>(std::move(compiled)));
    if (!writer.add(name, result.maps.back().script())) {
      result.error = RecompileError{name, 0, std::string(sclm::sclmText(sclm::SclmText::CreateFailed))};
      return result;
    }
  }
  result.image = writer.link();
  return result;
}

}  // namespace vex
