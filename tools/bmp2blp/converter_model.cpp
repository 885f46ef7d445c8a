/*
 * Keeps an ordered list of file names and reports the outcome of its commands as boxes. search()
 * replaces the list, remove() and the moves edit it, and convert() walks it from the top and
 * leaves it as it was. Indices come from the caller, so they are checked against the present list
 * before use.
 */
#include "tools/bmp2blp/converter_model.h"

#include "common/game_path.h"
#include "common/sjis.h"
#include "tools/bmp2blp/bitmap_converter.h"

#include <utility>

namespace vex::bmp2blp {

namespace {

constexpr std::string_view searchPattern = "*.bmp";

struct Texts {
  Cp932Text oops{"おおっと"};
  Cp932Text report{"結果報告"};
  Cp932Text notFound{"ファイルは発見できませんでした。"};
  Cp932Text nothingSelected{"選択されていません。"};
  Cp932Text nothingToConvert{"変換するファイルがありません。"};
  Cp932Text conversionFailed{"変換に失敗しました。"};
  Cp932Text trueColourOnly{"24ビットカラーのビットマップファイル以外は使用できません。"};
  Cp932Text finished{"ファイルの変換が終了しました。"};
};

// Built on the first call and kept until the program ends, so views into these texts stay valid
// while a box is shown.
const Texts& texts() {
  static const Texts converted;
  return converted;
}

}  // namespace

ConverterModel::ConverterModel(std::filesystem::path folder, BoxReporter& boxes)
    : folder_(std::move(folder)), boxes_(boxes) {}

void ConverterModel::fail(std::string_view text) { boxes_.show(texts().oops, text, BoxKind::Failure); }

void ConverterModel::search() {
  names_.clear();
  for (const GamePath::Listing& file : GamePath(folder_).listFiles("", searchPattern)) {
    names_.push_back(file.path.filename());
  }
  if (names_.empty()) fail(std::string(searchPattern) + texts().notFound.str());
}

void ConverterModel::remove(std::optional<std::size_t> selected) {
  // An empty list is left without a box, whatever index was passed.
  if (names_.empty()) return;
  if (!isSelection(selected)) {
    boxes_.show(texts().report, texts().nothingSelected, BoxKind::Failure);
    return;
  }
  names_.erase(names_.begin() + std::ptrdiff_t(*selected));
}

std::optional<std::size_t> ConverterModel::moveUp(std::optional<std::size_t> selected) {
  if (!isSelection(selected) || *selected == 0) return selected;
  std::swap(names_[*selected], names_[*selected - 1]);
  return *selected - 1;
}

std::optional<std::size_t> ConverterModel::moveDown(std::optional<std::size_t> selected) {
  // With three names, 2 + 1 == 3 keeps the last one in place. An index past the end, such as 7,
  // also comes back unchanged.
  if (!isSelection(selected) || *selected + 1 == names_.size()) return selected;
  std::swap(names_[*selected], names_[*selected + 1]);
  return *selected + 1;
}

bool ConverterModel::convert() {
  if (names_.empty()) {
    fail(texts().nothingToConvert);
    return false;
  }
  for (const std::filesystem::path& name : names_) {
    const ConversionResult result = convertBitmap(name.is_absolute() ? name : folder_ / name);
    if (result == ConversionResult::Converted) continue;
    // A wrong colour depth shows two boxes, first the reason and then the general failure. Files
    // converted earlier in the loop keep their output.
    if (result == ConversionResult::NotTrueColour) fail(texts().trueColourOnly);
    fail(texts().conversionFailed);
    return false;
  }
  boxes_.show(texts().report, texts().finished, BoxKind::Success);
  return true;
}

}  // namespace vex::bmp2blp
