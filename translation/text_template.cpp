/*
 * Writes a game's translatable strings as one POT text. textTemplate folds strings of equal kind
 * and text into one entry, collecting a comment and a reference from each place, and only then
 * writes the header and the entries in the order first met. messageContinuation supplies the
 * comment for messages by walking the instructions behind them.
 */
#include "translation/text_template.h"

#include "common/compiled_script.h"
#include "common/sjis.h"
#include "compiler/convert/source_map.h"
#include "translation/po_file.h"
#include "translation/text_identity.h"

#include <algorithm>
#include <map>
#include <optional>

namespace vex::sclm {
namespace {

// The fields a PO editor fills in; msgfmt -c wants every one of them.
constexpr std::string_view kHeaderFields[] = {
    "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n",
    "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n",
    "Language-Team: LANGUAGE <LL@li.org>\n",
    "Language: \n",
    "MIME-Version: 1.0\n",
    "Content-Type: text/plain; charset=UTF-8\n",
    "Content-Transfer-Encoding: 8bit\n",
};

std::string header(std::string_view gameName) {
  std::string text = "# The texts of " + std::string(gameName) + ", extracted by sclm2 --extract-text.\n";
  text += "msgid \"\"\nmsgstr \"\"\n";
  // The newline inside the call becomes a \n escape that ends the header field; the one outside
  // ends the line of the file.
  text += poQuoted("Project-Id-Version: " + std::string(gameName) + "\n") + "\n";
  for (const std::string_view field : kHeaderFields) text += poQuoted(field) + "\n";
  return text;
}

// One entry of the template: a text of one kind with every place it stands.
struct TemplateEntry {
  TextKind kind;
  std::string text;  // UTF-8
  std::vector<std::string> comments;
  std::vector<std::string> references;
};

template <typename T>
void addOnce(std::vector<T>& list, T value) {
  // Keeps the order of first appearance; a linear search is enough for an entry's short lists.
  if (std::ranges::find(list, value) == list.end()) list.push_back(std::move(value));
}

std::string entryText(const TemplateEntry& entry) {
  std::string text = "\n";
  for (const std::string& comment : entry.comments) text += "#. " + comment + "\n";
  std::string references;
  for (const std::string& reference : entry.references) {
    // Wraps before a line would exceed 79 bytes: up to 76 counted here, the space before the
    // reference and "#:". A single longer reference still gets a line of its own, as an empty line
    // is not flushed.
    if (!references.empty() && references.size() + reference.size() > 76) {
      text += "#:" + references + "\n";
      references.clear();
    }
    references += " " + reference;
  }
  if (!references.empty()) text += "#:" + references + "\n";
  if (const auto context = contextOf(entry.kind)) text += "msgctxt " + poQuoted(*context) + "\n";
  text += "msgid " + poQuoted(entry.text) + "\n";
  return text + "msgstr \"\"\n";
}

bool endsTheText(Opcode opcode) {
  switch (opcode) {
    case Opcode::Message:
    case Opcode::MenuItem:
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

}  // namespace

std::string messageContinuation(const LinkedScript& script, std::uint32_t offset) {
  bool clickWait = false, newLine = false, newPage = false;
  std::size_t at = offset;
  // The message itself must be stepped over, since Message is one of the opcodes that end the
  // walk. If its length is unknown, the loop stops at once and the answer is "the same line".
  if (const auto length = instructionLength(script.bytes, at)) at += *length;
  for (; at < script.bytes.size();) {
    const auto length = instructionLength(script.bytes, at);
    const auto opcode = Opcode(script.bytes[at]);
    if (!length || endsTheText(opcode)) break;
    clickWait = clickWait || opcode == Opcode::ClickWait;
    newLine = newLine || opcode == Opcode::NewLine;
    newPage = newPage || opcode == Opcode::NewPage;
    at += *length;
  }
  // A new page outranks a new line: click wait, new line and new page together give "continues on
  // a new page after a click wait".
  std::string text = newPage ? "continues on a new page" : newLine ? "continues on a new line" : "continues on the same line";
  return clickWait ? text + " after a click wait" : text;
}

std::string textTemplate(const LinkedGame& game, const std::vector<TranslatableText>& texts,
                         const GamePath& sourceFolder, std::string_view gameName) {
  // Runs parallel to game.scripts, so text.script indexes both; nullopt stands where no matching
  // source was found.
  std::vector<std::optional<SourceMap>> sources;
  for (const LinkedScript& script : game.scripts)
    sources.push_back(SourceMap::find(sourceFolder, script.name, script.bytes, game.textMask));
  std::vector<TemplateEntry> entries;
  // Holds indices into entries, which stay valid as the vector grows, while the vector keeps the
  // order of first appearance.
  std::map<std::pair<TextKind, std::string>, std::size_t> byIdentity;
  for (const TranslatableText& text : texts) {
    std::string utf8 = cp932ToUtf8Lossy(text.text);
    // The index is taken before the push below, so it is the slot the new entry will fill. The key
    // copies utf8, which is moved from only afterwards.
    const auto [place, added] = byIdentity.emplace(std::pair(text.kind, utf8), entries.size());
    if (added) entries.push_back({text.kind, std::move(utf8), {std::string(textKindName(text.kind))}, {}});
    TemplateEntry& entry = entries[place->second];
    const LinkedScript& script = game.scripts[text.script];
    // The same message can go on differently in two places; the entry then carries both comments.
    if (text.kind == TextKind::Message) addOnce(entry.comments, messageContinuation(script, text.offset));
    std::string reference = cp932ToUtf8Lossy(script.name);
    // "start.txt:3" with a source, plain "start.txt" without; two places on one line, or in one
    // script without a source, share a reference.
    if (const auto& source = sources[text.script]) reference += ":" + std::to_string(source->lineAt(text.offset));
    addOnce(entry.references, std::move(reference));
  }
  std::string pot = header(gameName);
  for (const TemplateEntry& entry : entries) pot += entryText(entry);
  return pot;
}

}  // namespace vex::sclm
