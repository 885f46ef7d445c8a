#include "authoring/check/translation_checker.h"

#include "authoring/play/trace_printer.h"
#include "common/sjis.h"
#include "translation/text_identity.h"

#include <map>
#include <optional>
#include <set>

namespace vex {
namespace {

using sclm::TextKind;
using Identity = std::pair<TextKind, std::string>;

std::optional<Identity> identityOf(const sclm::PoEntry& entry) {
  const auto context = entry.hasContext ? std::optional<std::string_view>(entry.context) : std::nullopt;
  const auto kind = sclm::kindOfContext(context);
  if (!kind) return std::nullopt;
  return Identity(*kind, entry.id);
}

std::string describe(const Identity& identity) {
  return std::string(sclm::textKindName(identity.first)) + " " + quoteUtf8(identity.second);
}

}  // namespace

std::vector<std::string> checkTranslation(const sclm::LinkedGame& game, const GameLanguage& language) {
  std::vector<std::string> problems;
  const std::string file = language.poFileName();
  auto found = sclm::findTranslatableTexts(game);
  if (const auto* problem = std::get_if<std::string>(&found)) return {file + ": " + *problem};
  std::map<Identity, std::string> places;  // each text and where it first stands
  for (const sclm::TranslatableText& text : std::get<std::vector<sclm::TranslatableText>>(found)) {
    places.emplace(Identity(text.kind, cp932ToUtf8Lossy(text.text)),
                   sclm::textContext(game.scripts[text.script].name, text.offset));
  }

  std::set<Identity> entered;
  for (const sclm::PoEntry& entry : language.catalogue().entries()) {
    const std::string where = file + ":" + std::to_string(entry.translationLine) + ": ";
    const auto identity = identityOf(entry);
    if (!identity || !places.contains(*identity)) {
      problems.push_back(where + "names no text of the game: " + quoteUtf8(entry.id));
      continue;
    }
    entered.insert(*identity);
    if (entry.fuzzy) {
      problems.push_back(where + "fuzzy, the original shows: " + describe(*identity));
    } else if (entry.translation.empty()) {
      problems.push_back(where + "untranslated: " + describe(*identity));
    }
  }
  for (const auto& [identity, place] : places) {
    if (!entered.contains(identity)) problems.push_back(file + ": no entry for the " + describe(identity) + " at " + place);
  }
  return problems;
}

}  // namespace vex
