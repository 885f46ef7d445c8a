#pragma once

// The player's own texts as they are measured and drawn: the seed's
// Shift-JIS text with its TextRenderer while the interface is Japanese (the
// same calls, so the same pixels), its translation laid out by the text
// engine in the renderer's style otherwise (InterfaceLanguage).

#include "player/graphics/surface.h"
#include "player/graphics/text/text_renderer.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vex {

// Legible text is never set smaller than this to fit.
constexpr std::int32_t kSmallestLabelHeight = 12;

// The width of a label on one line, as measureText gives it.
std::int32_t labelWidth(const TextRenderer& font, std::string_view sjisText);
// The widest line and the lines' height, wrapped at maxWidth, as
// measureBlock gives them.
TextSize labelBlock(const TextRenderer& font, std::string_view sjisText, std::int32_t maxWidth);
// Draws the label from (x, y) as font.drawText does, lines wrapped at the
// renderer's right limit and nothing drawn past its limits.
void drawLabel(Surface& surface, TextRenderer& font, std::string_view sjisText, std::int32_t x, std::int32_t y);

// Sets the font smaller, down to kSmallestLabelHeight, while a translated
// label is wider than maxWidth; a Japanese one keeps its height.
void fitLabel(TextRenderer& font, std::string_view sjisText, std::int32_t maxWidth);
// The same for labels set side by side `gap` pixels apart, all at one height.
void fitLabels(TextRenderer& font, std::span<const std::string_view> sjisTexts, std::int32_t gap,
               std::int32_t maxWidth);

// Sets the font smaller while a translated text, wrapped at maxWidth, is
// taller than maxHeight.
void fitLabelBlock(TextRenderer& font, std::string_view sjisText, std::int32_t maxWidth, std::int32_t maxHeight);

// A translation measured and drawn in the renderer's style, on one line
// unless it holds line breaks; for texts whose translation is found
// otherwise (the menu bar's, without their access marks).
std::int32_t translationWidth(const TextRenderer& font, const std::string& translation);
void drawTranslation(Surface& surface, const TextRenderer& font, const std::string& translation, std::int32_t x,
                     std::int32_t y);

}  // namespace vex
