/*
 * Gets the style's face from the shared library; the height is multiplied in 64 bits so that the
 * range check sees the true product before it is narrowed.
 */
#include "player/graphics/fonts/font.h"

#include "player/graphics/fonts/font_library.h"

namespace vex {

bool Font::createFont(std::int32_t scale) {
  deleteFont();
  const std::int64_t cellHeight = std::int64_t(height) * scale;
  if (cellHeight <= 0 || cellHeight > FontLibrary::maxCellHeight) return false;
  handle_ = FontLibrary::instance().face(faceNameView(), std::int32_t(cellHeight), weight >= boldWeight);
  return handle_ != nullptr;
}

}  // namespace vex
