/*
 * Compares the texts found in a linked game with the entries of a PO catalogue and returns one
 * line per mismatch. Both sides are reduced to the same key, the kind of text and its UTF-8 form,
 * so that they can meet in a map and a set. The entries are walked first, then the game's texts
 * that no entry claimed, and last PageFitter lays out each script's pages, adding its lines to the
 * same list.
 */
#include "authoring/check/translation_checker.h"

#include "authoring/play/trace_printer.h"
#include "common/compiled_script.h"
#include "common/instruction_operands.h"
#include "common/sjis.h"
#include "player/core/game.h"
#include "player/message/message_window.h"
#include "player/message/translated_page.h"
#include "translation/text_identity.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace vex {
namespace {

using sclm::TextKind;
using Identity = std::pair<TextKind, std::string>;

// An absent context is passed on as nullopt, apart from a context that is present but empty. A
// context that gives no kind yields no identity, which the caller reports as an entry the game has
// no text for.
std::optional<Identity> identityOf(const sclm::PoEntry& entry) {
  const auto context = entry.hasContext ? std::optional<std::string_view>(entry.context) : std::nullopt;
  const auto kind = sclm::kindOfContext(context);
  if (!kind) return std::nullopt;
  return Identity(*kind, entry.id);
}

// "translations/fr.po:12: ", the line left out where it is not known.
std::string placeIn(const std::string& file, int line) {
  return line > 0 ? file + ":" + std::to_string(line) + ": " : file + ": ";
}

std::string describe(const Identity& identity) {
  return std::string(sclm::textKindName(identity.first)) + " " + quoteUtf8(identity.second);
}

// Opcodes outside this list, apart from Message and NewLine, leave the page as it is, so text
// before and after them is measured together.
bool endsThePage(Opcode opcode) {
  switch (opcode) {
    case Opcode::NewPage:
    case Opcode::MenuOpen:
    case Opcode::Title:
    case Opcode::LoadScript:
    case Opcode::LabelJump:
    case Opcode::End:
      return true;
    default:
      return false;
  }
}

// Lays the pages of one script out as the message window lays out the
// translation, and names the message each one that does not fit goes on
// from.
class PageFitter {
 public:
  // The language and the problem list are kept by reference and must outlive the fitter; the file
  // name is its own copy.
  PageFitter(const GameLanguage& language, std::string file, std::vector<std::string>& problems)
      : language_(language), file_(std::move(file)), problems_(problems) {
    auto [request, lines] = MessageWindow::translatedPageLayout(Game::kWidth, Game::kHeight, language.textLanguage());
    page_.setLayout(std::move(request), lines);
  }

  // Steps from instruction to instruction by length. Where no length can be given the walk stops,
  // as the next instruction's start is then unknown, but the text gathered so far is still
  // checked.
  void check(const sclm::LinkedScript& script, TextMask mask) {
    for (std::size_t at = 0; at < script.bytes.size();) {
      const auto length = instructionLength(script.bytes, at);
      if (!length) break;
      // The unchecked dereference relies on instructionLength giving a length only for opcodes
      // that findOpcode knows.
      const OpcodeInfo& info = *findOpcode(script.bytes[at]);
      if (info.opcode == Opcode::Message) {
        add(decodeOperands(info, std::span(script.bytes).subspan(at, *length), mask).text, script.name, at);
      } else if (info.opcode == Opcode::NewLine) {
        page_.append("\n");
      } else if (endsThePage(info.opcode)) {
        endPage();
      }
      at += *length;
    }
    // The last page may have no instruction that ends it; this also keeps its text from running
    // into the next script.
    endPage();
  }

 private:
  struct Message {
    std::size_t begin;  // in the page's text
    std::string original;
    std::string place;
  };

  void add(const std::string& shiftJis, const std::string& scriptName, std::size_t offset) {
    const std::string original = cp932ToUtf8Lossy(shiftJis);
    const std::string* translated = language_.catalogue().find(TextKind::Message, original);
    // Recorded before the text is appended, so the page's present size is where this message
    // begins: after 40 bytes of text, begin is 40.
    messages_.push_back({page_.text().size(), original, sclm::textContext(scriptName, std::uint32_t(offset))});
    // A message without a translation takes up the room of its original, so the messages after it
    // are still measured in place.
    page_.append(translated ? *translated : original);
  }

  void endPage() {
    // Searching backwards finds the last message that begins at or before the first hidden
    // position. With messages at 0, 40 and 90 and text hidden from 60, it passes 90 and stops at
    // 40. A page of line breaks alone has no message to name and gives no line.
    if (const auto from = page_.hiddenFrom()) {
      const auto message = std::ranges::find_if(messages_.rbegin(), messages_.rend(),
                                                [&](const Message& m) { return m.begin <= *from; });
      if (message != messages_.rend()) report(*message);
    }
    // Text and messages are emptied together, since each begin is a position in that text.
    page_.clear();
    messages_.clear();
  }

  void report(const Message& message) {
    const sclm::PoEntry* entry = language_.catalogue().entryFor(TextKind::Message, message.original);
    problems_.push_back(placeIn(file_, entry ? entry->translationLine : 0) + "the page goes on on a fresh page after a click, within the message " +
                        quoteUtf8(message.original) + " at " + message.place);
  }

  const GameLanguage& language_;
  std::string file_;
  std::vector<std::string>& problems_;
  TranslatedPage page_;
  std::vector<Message> messages_;
};

}  // namespace

std::vector<std::string> checkTranslation(const sclm::LinkedGame& game, const GameLanguage& language) {
  std::vector<std::string> problems;
  const std::string file = language.poFileName();
  auto found = sclm::findTranslatableTexts(game);
  // When the texts cannot be gathered there is nothing to compare with, so that problem is
  // returned alone.
  if (const auto* problem = std::get_if<std::string>(&found)) return {file + ": " + *problem};
  std::map<Identity, std::string> places;  // each text and where it first stands
  for (const sclm::TranslatableText& text : std::get<std::vector<sclm::TranslatableText>>(found)) {
    // emplace keeps the place already stored when the same text turns up again.
    places.emplace(Identity(text.kind, cp932ToUtf8Lossy(text.text)),
                   sclm::textContext(game.scripts[text.script].name, text.offset));
  }

  std::set<Identity> entered;
  for (const sclm::PoEntry& entry : language.catalogue().entries()) {
    const std::string where = placeIn(file, entry.translationLine);
    const auto identity = identityOf(entry);
    if (!identity || !places.contains(*identity)) {
      problems.push_back(where + "names no text of the game: " + quoteUtf8(entry.id));
      continue;
    }
    // Entered even when fuzzy or empty, so that the text is not reported a second time as having
    // no entry.
    entered.insert(*identity);
    // Tested before the empty translation, so a fuzzy entry that is also empty gives one line, not
    // two.
    if (entry.fuzzy) {
      problems.push_back(where + "fuzzy, the original shows: " + describe(*identity));
    } else if (entry.translation.empty()) {
      problems.push_back(where + "untranslated: " + describe(*identity));
    }
  }
  // Runs in the map's order, by kind and then text, not in the order of the scripts.
  for (const auto& [identity, place] : places) {
    if (!entered.contains(identity)) problems.push_back(file + ": no entry for the " + describe(identity) + " at " + place);
  }
  PageFitter fitter(language, file, problems);
  for (const sclm::LinkedScript& script : game.scripts) fitter.check(script, game.textMask);
  return problems;
}

}  // namespace vex
