#include "translation/game_translation.h"

#include "common/compiled_script_writer.h"
#include "common/sjis.h"
#include "compiler/decompile/string_rewriter.h"
#include "compiler/decompile/translatable_text.h"

#include <map>

namespace vex::sclm {
namespace {

GameTranslation failed(std::string problem, int poLine = 0) {
  GameTranslation translation;
  translation.problem = std::move(problem);
  translation.poLine = poLine;
  return translation;
}

// Why `translation` (Shift-JIS) cannot replace `text`, or "".
std::string unfitting(const TranslatableText& text, std::string_view translation) {
  if (translation.size() > text.maxLength) {
    return "the translation is " + std::to_string(translation.size()) + " bytes in Shift-JIS, more than the " +
           std::to_string(text.maxLength) + " a " + std::string(textKindName(text.kind)) + " holds";
  }
  if (translation.find('\0') != std::string_view::npos) return "the translation holds a zero byte";
  return {};
}

}  // namespace

GameTranslation translateGame(const LinkedGame& game, const std::vector<PoEntry>& entries) {
  auto found = findTranslatableTexts(game);
  if (const auto* problem = std::get_if<std::string>(&found)) return failed(*problem);
  const auto& texts = std::get<std::vector<TranslatableText>>(found);
  std::map<std::string, const TranslatableText*> byContext;
  for (const TranslatableText& text : texts) {
    byContext.emplace(textContext(game.scripts[text.script].name, text.offset), &text);
  }

  GameTranslation result;
  std::vector<StringReplacements> replacements(game.scripts.size());
  for (const PoEntry& entry : entries) {
    const auto place = entry.hasContext ? byContext.find(entry.context) : byContext.end();
    if (place == byContext.end() || cp932ToUtf8Lossy(place->second->text) != entry.id) {
      ++result.unmatched;
      continue;
    }
    if (entry.translation.empty() || entry.fuzzy) continue;
    const auto shiftJis = utf8ToCp932(entry.translation);
    if (!shiftJis) return failed("the translation has no Shift-JIS form", entry.translationLine);
    if (const std::string problem = unfitting(*place->second, *shiftJis); !problem.empty()) {
      return failed(problem, entry.translationLine);
    }
    replacements[place->second->script][place->second->offset] = *shiftJis;
    ++result.translated;
  }

  CompiledScriptWriter writer;
  for (std::size_t position = 0; position < game.scripts.size(); ++position) {
    const LinkedScript& script = game.scripts[position];
    auto rewritten = rewriteStrings(script.bytes, game.textMask, replacements[position]);
    if (const auto* problem = std::get_if<InstructionProblem>(&rewritten)) {
      return failed(describeProblem(script.name, *problem));
    }
    if (!writer.add(script.name, std::get<std::vector<std::uint8_t>>(rewritten))) {
      return failed("the translated game would pass the 4 GiB a compiled script can hold");
    }
  }
  result.file = writer.link();
  return result;
}

}  // namespace vex::sclm
