#pragma once

// A game's title picture, read with the player's own picture readers, as
// the library's thumbnail.

#include "player/library/game_library.h"

#include <QPixmap>
#include <QSize>

namespace vex {

inline constexpr QSize kThumbnailSize{160, 120};

// A null pixmap for a missing folder or a game without a picture.
QPixmap gameThumbnail(const LibraryGame& game);

}  // namespace vex
