#pragma once

// The pictures the script works with: the current picture that the script
// loads by name and puts on the screen, and the name of the picture shown,
// kept for saving.

#include "common/game_path.h"
#include "player/graphics/pictures/image_loader.h"
#include "player/graphics/pictures/image_record.h"

#include <string>
#include <string_view>
#include <utility>

namespace vex {

class PictureDecoder;

class ScriptImages {
 public:
  ScriptImages(GamePath folder, PictureDecoder& decoder) : loader_(std::move(folder), decoder) {}

  // Loads the named picture (Shift-JIS) as the current picture; a name that
  // cannot be loaded gives a black picture of the display size.
  void load(std::string_view name) { loader_.loadImage(name, currentPicture_); }
  ImageRecord& currentPicture() { return currentPicture_; }
  const ImageRecord& currentPicture() const { return currentPicture_; }
  // keep: the current picture's name becomes the shown picture's; otherwise
  // the shown picture's name is emptied.
  void recordNames(bool keep);
  const std::string& shownPictureName() const { return shownPictureName_; }
  ImageLoader& loader() { return loader_; }

 private:
  ImageLoader loader_;
  ImageRecord currentPicture_;
  std::string shownPictureName_;
};

}  // namespace vex
