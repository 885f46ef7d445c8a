#include "compiler/decompile/game_decompiler.h"

#include "common/sjis.h"
#include "compiler/convert/command_keywords.h"
#include "compiler/convert/converter.h"
#include "compiler/decompile/script_decompiler.h"
#include "compiler/convert/script_translator.h"
#include "compiler/decompile/string_rewriter.h"
#include "compiler/decompile/translatable_text.h"

#include <algorithm>
#include <unordered_map>

namespace vex::sclm {
namespace {

std::string shown(std::string_view sjisName) { return cp932ToUtf8Lossy(sjisName); }

// The scripts named so far, by the intermediate file each compiles to,
// ASCII case ignored (the same name, in any case, compiles to the same one).
using IntermediateNames = std::unordered_map<std::string, std::size_t>;

// Why the script's name cannot be a source file of its own in one folder
// with the sources named before it, or "".  Adds the name to `earlier`.
std::string unusableName(const std::vector<LinkedScript>& scripts, std::size_t position, IntermediateNames& earlier) {
  const std::string& name = scripts[position].name;
  if (name.empty()) return "has no name";
  if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
    return "is no plain file name";
  }
  const auto utf8 = cp932ToUtf8(name);
  if (!utf8 || utf8ToCp932(*utf8) != name) return "has no UTF-8 form for a file name";
  const auto [first, added] = earlier.try_emplace(foldAsciiCase(intermediateFileName(name)), position);
  if (added) return {};
  const std::string& other = scripts[first->second].name;
  if (equalsIgnoringAsciiCase(other, name)) return "is also the name of script " + std::to_string(first->second);
  return "compiles to " + shown(intermediateFileName(name)) + " as script " + std::to_string(first->second) + " (" +
         shown(other) + ") does";
}

// The default quote character, or the first of these bytes that no message
// holds.  None of them starts a command word, is a blank or a semicolon, or
// is the second byte of a double-byte character.
char quoteFor(const LinkedGame& game) {
  constexpr std::string_view kCandidates = "'\"#$%&*+<=>?!";
  const auto found = findTranslatableTexts(game);
  const auto* texts = std::get_if<std::vector<TranslatableText>>(&found);
  if (!texts) return kDefaultQuote;
  std::string held;
  for (const TranslatableText& text : *texts) {
    if (text.kind == TextKind::Message) held += text.text;
  }
  const std::size_t free = kCandidates.find_first_not_of(held);
  return free == std::string_view::npos ? kDefaultQuote : kCandidates[free];
}

std::vector<std::uint8_t> asBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The first offset at which two scripts differ.
std::size_t firstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::size_t(std::ranges::mismatch(a, b).in1 - a.begin());
}

}  // namespace

DecompiledGame decompileGame(const LinkedGame& game, SourceEncoding encoding) {
  DecompiledGame result;
  const auto failed = [](std::string problem) { return DecompiledGame{{}, {}, std::move(problem)}; };
  if (game.scripts.empty()) return failed("it holds no script, and a compile needs at least one source");
  const char quote = quoteFor(game);
  result.keywords.setKeyword(Command::Quote, std::string(1, quote));
  IntermediateNames earlier;
  for (std::size_t position = 0; position < game.scripts.size(); ++position) {
    const LinkedScript& script = game.scripts[position];
    const std::string place = "script " + std::to_string(position) + " (" + shown(script.name) + ")";
    if (const std::string problem = unusableName(game.scripts, position, earlier); !problem.empty()) {
      return failed(place + " " + problem);
    }
    const DecompiledScript decompiled = decompileScript(script.bytes, game.textMask, encoding, quote);
    if (decompiled.problem) {
      return failed(describeProblem(script.name, *decompiled.problem));
    }
    std::vector<std::uint8_t> text = asBytes(decompiled.source);
    if (encoding == SourceEncoding::Utf8) text = asBytes(cp932ToUtf8(decompiled.source).value_or(""));

    const auto expected = rewriteStrings(script.bytes, game.textMask, {});
    const ShiftJisSource shiftJis = toShiftJis(text, encoding);
    const Translation compiled = ScriptTranslator(ToolVariant::Sclm2, result.keywords).translate(shiftJis.bytes);
    const auto* expectedBytes = std::get_if<std::vector<std::uint8_t>>(&expected);
    if (!expectedBytes || compiled.error || compiled.script != *expectedBytes) {
      const std::size_t offset = expectedBytes ? firstDifference(*expectedBytes, compiled.script) : 0;
      return failed(describeProblem(
          script.name, {std::uint32_t(offset), "the source written for it would compile to other bytes"}));
    }
    result.sources.push_back({script.name, std::move(text)});
  }
  return result;
}

}  // namespace vex::sclm
