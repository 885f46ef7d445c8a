// Feeds arbitrary bytes to the translator as vexrun --check --sources runs
// it, going on after each failure.  Its first failure must be the one
// translate() stops at, a source without failures must give translate()'s
// script, and every failure must view its own line and read as a message.

#include "compiler/convert/script_translator.h"
#include "authoring/check/compile_error_text.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

bool lies(std::string_view part, std::string_view line) {
  const std::less<const char*> before;
  return part.empty() ||
         (!before(part.data(), line.data()) && !before(line.data() + line.size(), part.data() + part.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vex::sclm;
  const std::span<const std::uint8_t> source(data, size);
  const CommandKeywords keywords;
  const Translation first = ScriptTranslator(ToolVariant::Sclm2, keywords).translate(source);
  ScriptTranslator translator(ToolVariant::Sclm2, keywords);
  std::vector<LineFailure> failures;
  const Translation all =
      translator.translateAll(source, [&](const LineFailure& failure) { failures.push_back(failure); });

  if (first.error.has_value() != all.error.has_value() || first.error.has_value() == failures.empty()) std::abort();
  if (!first.error && all.script != first.script) std::abort();
  if (first.error && first.error->message() != all.error->message()) std::abort();
  std::vector<std::string> labels;
  for (const DefinedLabel& label : all.labels) labels.push_back(label.name);
  for (const LineFailure& failure : failures) {
    if (failure.itemStart > failure.line.size() || failure.messageEnd > failure.line.size()) std::abort();
    if (!lies(failure.word, failure.line) || (failure.messageBefore && !lies(*failure.messageBefore, failure.line)))
      std::abort();
    if (vex::describeLineFailure(failure, keywords, labels).empty()) std::abort();
  }
  return 0;
}
