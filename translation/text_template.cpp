#include "translation/text_template.h"

#include "common/compiled_script.h"
#include "common/sjis.h"
#include "translation/po_file.h"
#include "compiler/convert/source_map.h"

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
  text += poQuoted("Project-Id-Version: " + std::string(gameName) + "\n") + "\n";
  for (const std::string_view field : kHeaderFields) text += poQuoted(field) + "\n";
  return text;
}

}  // namespace

std::string textTemplate(const LinkedGame& game, const std::vector<TranslatableText>& texts,
                         const GamePath& sourceFolder, std::string_view gameName) {
  std::vector<std::optional<SourceMap>> sources;
  for (const LinkedScript& script : game.scripts)
    sources.push_back(SourceMap::find(sourceFolder, script.name, script.bytes, game.textMask));
  std::string pot = header(gameName);
  for (const TranslatableText& text : texts) {
    const std::string& scriptName = game.scripts[text.script].name;
    pot += "\n#. " + std::string(textKindName(text.kind)) + "\n";
    if (const auto& source = sources[text.script]) {
      pot += "#: " + cp932ToUtf8Lossy(scriptName) + ":" + std::to_string(source->lineAt(text.offset)) + "\n";
    }
    pot += "msgctxt " + poQuoted(textContext(scriptName, text.offset)) + "\n";
    pot += "msgid " + poQuoted(cp932ToUtf8Lossy(text.text)) + "\n";
    pot += "msgstr \"\"\n";
  }
  return pot;
}

}  // namespace vex::sclm
