/*
 * Copies the current picture's name, so later loads leave the copy unchanged.
 */
#include "player/graphics/pictures/script_images.h"

namespace vex {

void ScriptImages::recordNames(bool keep) {
  if (keep)
    shownPictureName_ = currentPicture_.name();
  else
    shownPictureName_.clear();
}

}  // namespace vex
