#include "player/graphics/crossfade_transition.h"

#include <algorithm>

namespace vex {

namespace {

// Rows blended at a time through a small buffer that stays in the cache.
constexpr std::int32_t bandRows = 8;

}  // namespace

bool CrossfadeTransition::step() {
    if (isOver()) return false;
    if (band_.width() != width_ && !band_.create(width_, bandRows, 24)) return false;
    const auto alpha = std::int32_t(progress_);
    for (std::int32_t top = originY_; top < originY_ + height_; top += bandRows) {
        const std::int32_t rows = std::min(bandRows, originY_ + height_ - top);
        snapshot_.copyRect(band_, originX_, top, width_, rows, 0, 0);
        picture_->blendRect(band_, originX_, top, width_, rows, 0, 0, alpha);
        band_.copyRect(*target_, 0, 0, width_, rows, originX_, top);
    }
    return true;
}

bool CrossfadeTransition::stepSimple() { return drawPatternPhase(picture_); }

}  // namespace vex
