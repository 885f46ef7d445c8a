/*
 * Builds a translated game in three passes: find the places of its texts, convert each usable
 * entry and note it as a replacement at every place it names, then rewrite all scripts and link
 * them into one file. Replacements are gathered per script and keyed by offset. A problem with the
 * game ends the work at once, while problems with entries are collected first, so that one run
 * reports them all.
 */
#include "translation/game_translation.h"

#include "common/compiled_script_writer.h"
#include "common/sjis.h"
#include "compiler/decompile/string_rewriter.h"
#include "compiler/decompile/translatable_text.h"
#include "translation/text_identity.h"

#include <map>
#include <optional>

namespace vex::sclm {
namespace {

GameTranslation failed(std::string problem) {
  GameTranslation translation;
  translation.problem = std::move(problem);
  return translation;
}

// The length follows from the lead byte alone: 0xE3 gives 3. A stray continuation byte counts as
// 1, so the caller's loop always moves on.
std::size_t utf8Length(std::uint8_t lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// The Shift-JIS form of `translation`, or why it has none.
std::variant<std::string, EntryProblem> shiftJisForm(const PoEntry& entry, std::size_t maxLength,
                                                     std::string_view kind) {
  const std::string& translation = entry.translation;
  std::string converted;
  for (std::size_t at = 0; at < translation.size();) {
    // The cut to the bytes left keeps `at` from passing the end when the last character is
    // incomplete.
    const std::size_t length = std::min(utf8Length(std::uint8_t(translation[at])), translation.size() - at);
    const std::string_view character = std::string_view(translation).substr(at, length);
    const auto shiftJis = utf8ToCp932(character);
    if (!shiftJis) {
      return EntryProblem{entry.translationLine, at,
                          "the translation has no Shift-JIS form for \"" + std::string(character) + "\""};
    }
    if (*shiftJis == std::string_view("\0", 1)) {
      return EntryProblem{entry.translationLine, at, "the translation holds a zero byte"};
    }
    converted += *shiftJis;
    at += length;
  }
  // The limit is in Shift-JIS bytes, not characters: with a limit of 10, five two-byte characters
  // fit and six, at 12 bytes, do not.
  if (converted.size() > maxLength) {
    return EntryProblem{entry.translationLine, std::string::npos,
                        "the translation is " + std::to_string(converted.size()) + " bytes in Shift-JIS, more than the " +
                            std::to_string(maxLength) + " a " + std::string(kind) + " holds"};
  }
  return converted;
}

// The places of the game's texts, by identity and by the older templates'
// script and offset.
class TextPlaces {
 public:
  // Both maps keep pointers into `texts`, which must outlive this object and not be resized
  // meanwhile.
  TextPlaces(const LinkedGame& game, const std::vector<TranslatableText>& texts) {
    for (const TranslatableText& text : texts) {
      std::string utf8 = cp932ToUtf8Lossy(text.text);
      // This has to come before the next line, which moves `utf8` away; here it is still copied.
      byPlace_.emplace(textContext(game.scripts[text.script].name, text.offset), std::pair(&text, utf8));
      byIdentity_[std::pair(text.kind, std::move(utf8))].push_back(&text);
    }
  }

  // The places `entry` names; empty when it names none.
  std::vector<const TranslatableText*> named(const PoEntry& entry) const {
    const auto context = entry.hasContext ? std::optional<std::string_view>(entry.context) : std::nullopt;
    // Identity is tried first. An entry whose context gives a kind but whose text is not found
    // still goes on to the lookup by place.
    if (const auto kind = kindOfContext(context)) {
      const auto found = byIdentity_.find(std::pair(*kind, entry.id));
      if (found != byIdentity_.end()) return found->second;
    }
    const auto place = entry.hasContext ? byPlace_.find(entry.context) : byPlace_.end();
    if (place == byPlace_.end() || place->second.second != entry.id) return {};
    return {place->second.first};
  }

 private:
  std::map<std::pair<TextKind, std::string>, std::vector<const TranslatableText*>> byIdentity_;
  std::map<std::string, std::pair<const TranslatableText*, std::string>> byPlace_;
};

}  // namespace

GameTranslation translateGame(const LinkedGame& game, const std::vector<PoEntry>& entries) {
  auto found = findTranslatableTexts(game);
  if (const auto* problem = std::get_if<std::string>(&found)) return failed(*problem);
  const auto& texts = std::get<std::vector<TranslatableText>>(found);
  const TextPlaces places(game, texts);

  GameTranslation result;
  std::vector<StringReplacements> replacements(game.scripts.size());
  for (const PoEntry& entry : entries) {
    const auto named = places.named(entry);
    if (named.empty()) {
      // Counted before the check for empty and fuzzy entries, so untranslated entries that name
      // nothing are included.
      ++result.unmatched;
      continue;
    }
    if (entry.translation.empty() || entry.fuzzy) continue;
    auto converted = shiftJisForm(entry, named.front()->maxLength, textKindName(named.front()->kind));
    if (auto* problem = std::get_if<EntryProblem>(&converted)) {
      result.entryProblems.push_back(std::move(*problem));
      continue;
    }
    // When two entries name the same place, the later one wins.
    for (const TranslatableText* text : named) replacements[text->script][text->offset] = std::get<std::string>(converted);
  }
  // One unusable entry is enough to leave the file empty and `translated` at 0; `unmatched` is
  // already complete here.
  if (!result.entryProblems.empty()) return result;
  // This counts places, not entries: one entry whose string stands in three places adds 3.
  for (const StringReplacements& script : replacements) result.translated += script.size();

  CompiledScriptWriter writer;
  for (std::size_t position = 0; position < game.scripts.size(); ++position) {
    const LinkedScript& script = game.scripts[position];
    // Scripts without replacements are rewritten too, as the linked file is built only from what
    // the writer is given.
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
