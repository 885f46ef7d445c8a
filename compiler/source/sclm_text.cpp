/*
 * Turns fixed Japanese texts into CP932 once, on first use, and joins those bytes with numbers,
 * names and code points to form messages. Names and patterns from the caller are inserted byte for
 * byte, so they must already be CP932 for a message to be in one encoding.
 */
#include "compiler/source/sclm_text.h"

#include "common/sjis.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace vex::sclm {
namespace {

// The order must be that of SclmText, whose values index this array. Neighbouring literals without
// a comma form one text, as in the last two entries, so a comma lost elsewhere would merge two
// texts.
constexpr std::array kTexts{
    "コマンドが理解できません。",
    "不正なコマンドです。",
    "コマンドが閉じていません。",
    "コマンドが閉じていません",
    "文字列が閉じていません。",
    "ウィンドウタイトルの文字数が長すぎます。",
    "このラベル名は既に使われています。",
    "引数の数が足りません。",
    "ラベル名が長すぎます。",
    "ラベル名にスペースやタブは使えません。",
    "ファイル名が255文字を超えました。\nファイル名は255文字までしか処理できません。",
    "ファイル名の前、またはファイル名中にtab又はspaceが存在します。",
    "引数に数値以外の文字が使用されています。",
    "数値の桁数が多すぎます。",
    "ジャンプ先のラベルが見つかりません。",
    "おおっと",
    "結果報告",
    "終了",
    "検索する拡張子が入力されていない。",
    "移動するファイルがありません。",
    "選択されていません。",
    "削除するファイルがありません。",
    "変換するファイルがありません。",
    "変換と連結が終了しました。",
    "保存すべきファイルがありません。",
    "ファイルの作成に失敗しました。",
    "コマンドの保存に失敗しました。",
    "UTF-8として読めないバイトがあります。",
    "UTF-16で保存されたファイルです。UTF-8かShift-JISで保存し直してください"
    "（iconv -f UTF-16 -t UTF-8）。",
    "EUC-JPで保存されたファイルのようです。UTF-8かShift-JISで保存し直してください"
    "（iconv -f EUC-JP -t UTF-8）。Shift-JISのファイルなら --encoding sjis を付けてください。",
};
// Compares the count with the last enumerator: EucJpSource is 29, so 30 texts are needed. Two
// swapped texts pass unnoticed, and an enumerator added at the end has to be named here instead.
static_assert(kTexts.size() == static_cast<std::size_t>(SclmText::EucJpSource) + 1);

struct Cp932Texts {
  Cp932Texts() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
      texts[i] = Cp932Text(kTexts[i]).str();
    }
  }
  std::array<std::string, kTexts.size()> texts;
};

// Reserves the full length first so that the appends need no further allocation; the third part
// may be left out.
std::string concat(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string result;
  result.reserve(a.size() + b.size() + c.size());
  result.append(a).append(b).append(c);
  return result;
}

}  // namespace

std::string_view sclmText(SclmText id) {
  // Built on the first call and kept until the program ends, so the returned views stay valid
  // between calls.
  static const Cp932Texts table;
  return table.texts[static_cast<std::size_t>(id)];
}

std::string linePrefix(int lineNumber) {
  // The digits are ASCII and have the same bytes in CP932, so they can be joined directly: 12
  // gives "12行目" and a line feed.
  static const Cp932Text kLine{"行目\n"};
  return concat(std::to_string(lineNumber), kLine);
}

std::string processingCaption(std::string_view sourceName) {
  static const Cp932Text kProcessing{"処理中のファイル："};
  return concat(kProcessing, sourceName);
}

std::string noFilesFound(std::string_view pattern) {
  static const Cp932Text kNotFound{"ファイルは発見できませんでした。"};
  return concat(pattern, kNotFound);
}

std::string cannotOpen(std::string_view fileName) {
  static const Cp932Text kBefore{"ファイル「"};
  static const Cp932Text kAfter{"」を開けませんでした。"};
  return concat(kBefore, fileName, kAfter);
}

std::string cannotCreate(std::string_view fileName) {
  static const Cp932Text kBefore{"ファイル「"};
  static const Cp932Text kAfter{"」を作成できませんでした。"};
  return concat(kBefore, fileName, kAfter);
}

std::string notInShiftJis(char32_t codePoint) {
  static const Cp932Text kBefore{"Shift-JISで表せない文字 "};
  static const Cp932Text kAfter{" があります。"};
  // The longest result is "U+", eight hex digits and the terminating zero, 11 bytes. Short values
  // are padded to four digits, as in U+00E9, and longer ones keep all of theirs, as in U+1F600.
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", unsigned(codePoint));
  return concat(kBefore, code, kAfter);
}

std::string mixedWithUtf8(int utf8LineNumber) {
  static const Cp932Text kBefore{"UTF-8として読めないバイトがありますが、"};
  static const Cp932Text kAfter{"行目はUTF-8で書かれています。ファイル全体を一つの文字コードで保存してください。"};
  return concat(kBefore, std::to_string(utf8LineNumber), kAfter);
}

}  // namespace vex::sclm
