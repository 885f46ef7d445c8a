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
}

}  // namespace vex::fuzz
