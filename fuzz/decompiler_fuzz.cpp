// The decompiler over arbitrary scripts, and over whatever the converter
// makes of arbitrary sources.  A source it writes must compile to the very
// bytes it came from; a script the converter wrote (with the default
// command words) must always decompile, in UTF-8 too unless a string has no
// UTF-8 form.

#include "common/compiled_script.h"
#include "common/sjis.h"
#include "fuzz/fuzz_inputs.h"
#include "compiler/decompile/script_decompiler.h"
#include "compiler/convert/script_translator.h"
#include "compiler/source/source_encoding.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

using vex::sclm::SourceEncoding;
using vex::sclm::ToolVariant;

std::vector<std::uint8_t> compile(std::span<const std::uint8_t> source, ToolVariant variant) {
  vex::sclm::Translation translation = vex::sclm::ScriptTranslator(variant, vex::sclm::CommandKeywords{}).translate(source);
  if (translation.error) return {};
  return std::move(translation.script);
}

std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Decompiles and compiles again; false when the script was refused.
bool roundTrip(std::span<const std::uint8_t> script, SourceEncoding encoding) {
  const vex::sclm::DecompiledScript decompiled = vex::sclm::decompileScript(script, vex::TextMask(), encoding);
  if (decompiled.problem) return false;
  std::string stored = decompiled.source;
  if (encoding == SourceEncoding::Utf8) stored = vex::cp932ToUtf8(decompiled.source).value_or("");
  const vex::sclm::ShiftJisSource source = vex::sclm::toShiftJis(asBytes(stored), encoding);
  if (source.error || compile(source.bytes, ToolVariant::Sclm2) != std::vector(script.begin(), script.end())) {
    std::abort();
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  const SourceEncoding encoding = choice & vex::fuzz::kDecompileUtf8 ? SourceEncoding::Utf8 : SourceEncoding::ShiftJis;
  if (!(choice & vex::fuzz::kDecompileSource)) {
    roundTrip(input, encoding);
    return 0;
  }
  const ToolVariant variant = choice & vex::fuzz::kDecompileRazodize ? ToolVariant::Razodize : ToolVariant::Sclm2;
  const std::vector<std::uint8_t> script = compile(input, variant);
  if (script.empty()) return 0;
  if (!roundTrip(script, SourceEncoding::ShiftJis)) std::abort();
  if (encoding == SourceEncoding::Utf8 && !roundTrip(script, encoding)) {
    const auto problem = vex::sclm::decompileScript(script, vex::TextMask(), encoding).problem;
    if (problem->reason.find("has no UTF-8 form") == std::string::npos) std::abort();
  }
  return 0;
}
