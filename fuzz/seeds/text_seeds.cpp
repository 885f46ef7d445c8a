#include "common/sjis.h"
#include "fuzz/fuzz_inputs.h"
#include "fuzz/seeds/corpus_seeds.h"

#include <string>
#include <string_view>

namespace vex::fuzz {

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

void writeTextSeeds(SeedWriter& seeds) {
  // Full-width text with brackets and closing punctuation at line ends,
  // half-width katakana and ASCII, a line break, messages split by NUL,
  // and a lead byte left without its trail byte.
  using namespace std::string_view_literals;
  const std::string_view texts[] = {
      "ようこそ。これは小さなデモゲームです。クリックするとテキストの続きが表示されます。"sv,
      "「鐘の音が鳴りました。」彼は言った、「さあ、行こう！」……そして、誰もいなくなった。"sv,
      "ｶﾀｶﾅとASCII text, mixed: 123 (abc) [xyz]\n二行目です。"sv,
      "一つ目のメッセージ。\0二つ目のメッセージ、同じページに続きます。"sv,
      "ぁぃぅぇぉっゃゅょゎ、。，．・：；？！゛゜ヽヾゝゞ々ー）〕］｝〉》」』】"sv,
  };
  const std::uint8_t styles[][kStyleBytes] = {{0x28, 0x13}, {0x3B, 0x05}, {0x62, 0x1A}, {0xA4, 0x00}, {0x1F, 0x09}};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    const std::string cp932 = utf8ToCp932(texts[i]).value_or(std::string());
    seeds.write("message_layout_fuzz", styles[i], bytesOf(cp932));
  }
  const std::string cutLead = utf8ToCp932("最後の文字").value_or(std::string()) + "\x82";
  seeds.write("message_layout_fuzz", styles[0], bytesOf(cutLead));

  // Translated paragraphs, one per language of the target's table.
  const std::string_view paragraphs[] = {
      "The fisherman hadn’t seen the town for years.\nNothing was as he remembered it."sv,
      "« Où êtes-vous allé ? » demanda-t-elle, déjà loin."sv,
      "Съешь же ещё этих мягких французских булок."sv,
      "我们今天去公园散步，天气很好。然后我们回家吃饭。"sv,
      "「こんにちは」と言った。ぁぃぅ、ーっ。"sv,
      "قال الصياد ABC 123 إنه لم ير المدينة منذ سنوات."sv,
      "שלום עולם, hello (world)."sv,
      "Tiếng Việt có dấu: ấ ở ự ỷ, e\u0301."sv,
  };
  for (std::size_t i = 0; i < std::size(paragraphs); ++i) {
    const std::uint8_t style[] = {std::uint8_t(i | (i & 1) << 7), std::uint8_t(0x35 + 0x20 * (i % 4))};
    seeds.write("paragraph_layout_fuzz", style, bytesOf(std::string(paragraphs[i])));
  }

  // A translation as a PO editor and msgmerge leave one: a header, a context,
  // a fuzzy entry, a string continued over lines with escapes, an obsolete one.
  const std::string translation =
      "# French\nmsgid \"\"\nmsgstr \"\"\n\"Language: fr\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
      "#. window title\n#: start.txt:1\nmsgctxt \"window title\"\nmsgid \"星の見える丘\"\nmsgstr \"La colline\"\n\n"
      "#, fuzzy\nmsgid \"丘へ行こう。\"\nmsgstr \"Allons-y.\"\n\n"
      "msgid \"夜になった。\"\nmsgstr \"\"\n\"La nuit \\\"tomba\\\",\\n\"\n\"enfin.\"\n\n"
      "#~ msgid \"古い\"\n#~ msgstr \"Vieux\"\n";
  seeds.write("po_catalogue_fuzz", bytesOf(translation));
}

}  // namespace vex::fuzz
