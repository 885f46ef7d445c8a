/*
 * Loads a game's title picture with the player's own image loader and scales it for the library.
 */
#include "player/library/qt/game_thumbnail.h"

#include "common/game_path.h"
#include "player/graphics/pictures/image_loader.h"
#include "player/graphics/pictures/image_record.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"

#include <QImage>

#include <cstring>

namespace vex {
namespace {

// The 24-bit bottom-up picture as a QImage.
QImage imageOf(const PixelBuffer& picture) {
  QImage image(picture.width(), picture.height(), QImage::Format_BGR888);
  for (std::int32_t y = 0; y < picture.height(); ++y) {
    // Rows are copied one at a time because QImage pads each to a multiple of 4 bytes: width 101
    // fills 303 bytes of 304.
    std::memcpy(image.scanLine(y), picture.pixelAddress(0, y), std::size_t(picture.width()) * 3);
  }
  return image;
}

}  // namespace

QPixmap gameThumbnail(const LibraryGame& game) {
  if (game.missing || game.titlePicture.empty()) return {};
  SdlPictureDecoder decoder;
  ImageLoader loader(GamePath(game.folder), decoder);
  ImageRecord picture;
  loader.loadImage(game.titlePicture, picture);
  // imageOf copies 3 bytes per pixel, so other depths get a null pixmap.
  if (picture.isEmpty() || picture.bitsPerPixel() != 24) return {};
  return QPixmap::fromImage(imageOf(picture).scaled(kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace vex
