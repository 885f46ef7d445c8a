/*
 * Turns source files into one linked image held in memory. Each file is read, converted to
 * Shift-JIS and translated by compileFile, which gathers its messages in errors_ and yields a line
 * map on success. Linking happens only once every file has compiled, so a single run can tell the
 * errors of them all.
 */
#include "authoring/check/source_compiler.h"

#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
#include "common/sjis.h"
#include "compiler/source/line_reader.h"
#include "compiler/convert/script_translator.h"
#include "compiler/convert/tool_variant.h"
#include "authoring/check/compile_error_text.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace vex {
namespace {

// Far beyond any scenario, as the compiler allows.
constexpr std::size_t kMaxSourceSize = std::size_t{1} << 30;

struct FileError {
  int line;
  std::string text;
};

// The physical lines of a Shift-JIS source, their line ends left out.
std::vector<std::string_view> physicalLinesOf(std::span<const std::uint8_t> source) {
  std::vector<std::string_view> lines;
  std::string_view text(reinterpret_cast<const char*>(source.data()), source.size());
  while (!text.empty()) {
    // A last line without a line end gives npos, which min turns into the rest of the text.
    // "a\r\nb" yields "a" and "b", and a final line end adds no empty line.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(std::min(text.size(), end + 1));
  }
  return lines;
}

// The name sclm2 gives the script of a source: its file name, in Shift-JIS
// when it has a Shift-JIS form.
std::string scriptNameOf(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return utf8ToCp932(name).value_or(name);
}

}  // namespace

SourceCompiler::SourceCompiler(const GamePath& gameFolder, sclm::SourceEncoding encoding)
    : keywords_(keywordsOf(gameFolder)), encoding_(encoding) {}

CompiledSources SourceCompiler::compile(const std::vector<std::filesystem::path>& files) {
  CompiledSources result;
  errors_.clear();
  for (const std::filesystem::path& file : files) {
    // A failed file leaves no entry, so files and maps stay in step with each other but not with
    // the list of inputs.
    if (auto map = compileFile(file)) {
      result.files.push_back(file.string());
      result.maps.push_back(std::move(*map));
    }
  }
  result.errors = std::move(errors_);
  // Past this point every file has a map, which is what lets the loop below use one index for
  // files and maps.
  if (!result.errors.empty()) return result;
  CompiledScriptWriter writer;
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (!writer.add(scriptNameOf(files[k]), result.maps[k].script())) {
      result.errors.push_back(files[k].string() + ": error: the name is too long for the compiled script");
      return result;
    }
  }
  result.image = writer.link();
  return result;
}

std::optional<SourceMap> SourceCompiler::compileFile(const std::filesystem::path& file) {
  const std::string where = file.string();
  const auto source = readWholeFile(file, kMaxSourceSize);
  if (!source) {
    errors_.push_back(where + ": error: cannot read the file");
    return std::nullopt;
  }
  const sclm::ShiftJisSource shiftJis = sclm::toShiftJis(*source, encoding_);
  if (shiftJis.error) {
    errors_.push_back(where + ":" + std::to_string(shiftJis.error->lineNumber) +
                      ": error: " + describeDecodingError(*shiftJis.error));
    return std::nullopt;
  }

  // Every failure, told once for each physical line; a line too long for
  // the compiler is told as such, whatever its pieces fail with.
  const std::vector<int> physicalLines = sclm::physicalLineNumbers(shiftJis.bytes);
  const std::vector<std::string_view> lines = physicalLinesOf(shiftJis.bytes);
  // The failures view the source and the translator's labels, which both
  // live to the end of the function.
  sclm::ScriptTranslator translator(sclm::ToolVariant::Sclm2, keywords_);
  std::vector<sclm::LineFailure> failures;
  sclm::Translation translation =
      translator.translateAll(shiftJis.bytes, [&](const sclm::LineFailure& failure) { failures.push_back(failure); });
  std::vector<std::string> labels;
  for (const sclm::DefinedLabel& label : translation.labels) labels.push_back(label.name);

  std::vector<FileError> fileErrors;
  // The last line told for something other than a missing label. Comparing with this one alone
  // relies on those failures arriving in line order.
  int lastLineTold = 0;
  for (const sclm::LineFailure& failure : failures) {
    const int piece = failure.error.lineNumber;
    const int line = piece <= int(physicalLines.size()) ? physicalLines[std::size_t(piece - 1)] : piece;
    const bool isJump = failure.error.text == sclm::SclmText::LabelNotFound;
    // Missing jump targets are exempt: each is told, even when its line already has another error,
    // and none of them hides a later one.
    if (!isJump && line == lastLineTold) continue;
    const std::size_t length = std::size_t(line) <= lines.size() ? lines[std::size_t(line - 1)].size() : 0;
    // A missing label keeps its own words even on an overlong line, since the length did not cause
    // it.
    std::string text = !isJump && length > sclm::LineReader::kMaxPiece
                           ? describeLongLine(length)
                           : describeLineFailure(failure, keywords_, labels);
    if (!isJump) lastLineTold = line;
    fileErrors.push_back({line, std::move(text)});
  }
  // Puts missing labels among the other errors by line. Being stable, it keeps the failures of one
  // line in the order they came.
  std::ranges::stable_sort(fileErrors, {}, &FileError::line);
  for (const FileError& error : fileErrors)
    errors_.push_back(where + ":" + std::to_string(error.line) + ": error: " + error.text);
  // The errors are already recorded by now, so an empty result only tells compile() that there is
  // no map.
  if (translation.error) return std::nullopt;
  return SourceMap(std::move(translation), physicalLines);
}

}  // namespace vex
