/*
 * Compares the desktop with the wanted client size and picks one of three questions, or none.
 */
#include "player/core/full_screen_advice.h"

#include "common/sjis.h"
#include "player/locale/ui_text.h"

namespace vex {

namespace {

const Cp932Text kTitle = uiText("おおっと");
const Cp932Text kTooSmallAndFewColours = uiText(
    "この設定ではウィンドウの一部が表示されません。\nまた、色も正しく表示されません。\n"
    "フルスクリーンモードでプレイしますか？");
const Cp932Text kTooSmall = uiText("この設定ではウィンドウの一部が表示されません。\nフルスクリーンモードでプレイしますか？");
const Cp932Text kFewColours = uiText("この設定では色が正しく表示されません。\nフルスクリーンモードでプレイしますか？");

}  // namespace

std::string_view FullScreenAdvice::textFor(const DisplayMode& desktop, std::int32_t width, std::int32_t height) {
  // The window with its frame cannot be shown whole.
  const bool tooSmall = width >= desktop.width || height >= desktop.height;
  // A 16-bit desktop counts as short of colours; 24 and 32 bits do not.
  const bool fewColours = desktop.bitsPerPixel < 24;
  // The double case comes first, as either single test below would mention just half the problem.
  if (tooSmall && fewColours) return kTooSmallAndFewColours;
  if (tooSmall) return kTooSmall;
  if (fewColours) return kFewColours;
  return {};
}

std::string_view FullScreenAdvice::title() { return kTitle; }

}  // namespace vex
