/*
 * Holds what the transitions share: the rectangle cut to both buffers, a snapshot of the display,
 * the progress, and the drawing helpers. start must come first, as it stores the buffers and takes
 * the snapshot that marks the effect as active. Steps then draw into the target until isOver, and
 * finish copies the picture over whatever they left. An effect without a snapshot draws no frames
 * but can still be finished.
 */
#include "player/graphics/effects/transition.h"

#include <algorithm>
#include <cstring>

namespace vex {

namespace {

constexpr int patternPhases = 7;
constexpr std::uint32_t progressPerPhase = 32;

struct Offset {
  int dx, dy;
};

// The two positions inside each 4 x 4 cell that every phase adds.
constexpr Offset patternPositions[patternPhases][2] = {
    {{2, 0}, {0, 2}}, {{0, 0}, {2, 2}}, {{1, 3}, {3, 1}}, {{1, 1}, {3, 3}},
    {{1, 0}, {3, 2}}, {{3, 0}, {1, 2}}, {{0, 1}, {2, 3}},
};

void copyEveryFourthPixel(std::uint8_t* out, const std::uint8_t* in, std::int32_t count) {
  // 12 bytes are four 24-bit pixels, the width of a pattern cell.
  for (std::int32_t i = 0; i < count; ++i, out += 12, in += 12) std::memcpy(out, in, 3);
}

void paintEveryFourthPixel(std::uint8_t* out, Colour colour, std::int32_t count) {
  const std::uint8_t bgr[3] = {blueOf(colour), greenOf(colour), redOf(colour)};
  for (std::int32_t i = 0; i < count; ++i, out += 12) std::memcpy(out, bgr, 3);
}

}  // namespace

void Transition::start(TransitionHost& host, Surface& target, PixelBuffer& picture,
                       const TransitionParameters& parameters) {
  storeParameters(host, target, picture, parameters);
  takeSnapshot();
}

bool Transition::step() { return false; }

bool Transition::stepSimple() { return false; }

void Transition::finish() {
  // No target means that start has not run.
  if (!target_) return;
  picture_->copyRect(*target_, originX_, originY_, width_, height_, originX_, originY_);
  host_->present(originX_, originY_, width_, height_);
  // An empty snapshot makes isOver true, so later steps draw nothing.
  snapshot_.release();
  host_->stopWindowTimer();
}

void Transition::setElapsed(std::uint32_t elapsedMs, std::uint32_t durationMs) {
  // The product is taken in 64 bits, since elapsedMs * 256 passes 32 bits from 16777216 ms on.
  progress_ = elapsedMs > durationMs || durationMs == 0
                  ? complete
                  : std::uint32_t(std::uint64_t(elapsedMs) * complete / durationMs);
}

void Transition::storeParameters(TransitionHost& host, Surface& target, PixelBuffer& picture,
                                 const TransitionParameters& parameters) {
  host_ = &host;
  target_ = &target;
  picture_ = &picture;
  // Zero keeps the count already held; isOver divides by it.
  if (parameters.steps != 0) steps_ = parameters.steps;
  progress_ = 0;
  colour_ = parameters.colour;
  originX_ = std::max<std::int16_t>(parameters.originX, 0);
  originY_ = std::max<std::int16_t>(parameters.originY, 0);
  const bool usable = target.bitsPerPixel() == 24 && picture.bitsPerPixel() == 24;
  // Measured from the origin as given, before it was raised to 0: origin -5 with width 20 ends at
  // 15, so 15 columns remain.
  const std::int32_t right = std::min({parameters.originX + parameters.width, target.width(), picture.width()});
  const std::int32_t bottom = std::min({parameters.originY + parameters.height, target.height(), picture.height()});
  width_ = usable ? std::max(right - originX_, 0) : 0;
  height_ = usable ? std::max(bottom - originY_, 0) : 0;
}

bool Transition::takeSnapshot() {
  snapshot_.release();
  if (width_ == 0 || height_ == 0) return false;
  // The whole target is copied, not just the rectangle, so the same coordinates address both
  // buffers.
  if (!snapshot_.create(target_->width(), target_->height(), 24)) return false;
  target_->copyTo(snapshot_);
  return true;
}

// With 16 steps the limit is 256 - 16 = 240: progress 240 still draws, 241 does not.
bool Transition::isOver() const { return snapshot_.isEmpty() || progress_ > complete - complete / steps_; }

// Draws only the current phase's positions and relies on earlier phases still being on the target.
// Progress 100 gives phase 100 / 32 = 3.
bool Transition::drawPatternPhase(const PixelBuffer* source) {
  const std::uint32_t phase = progress_ / progressPerPhase;
  if (isOver() || phase >= patternPhases) return false;
  for (const Offset& offset : patternPositions[phase]) {
    const std::int32_t left = originX_ + offset.dx;
    for (std::int32_t y = originY_ + offset.dy; y < originY_ + height_; y += 4) {
      // Rounds up so that a cut cell still counts: width 6 with dx 1 gives (5 + 3) / 4 = 2, for
      // columns 1 and 5.
      const std::int32_t count = left < originX_ + width_ ? (originX_ + width_ - left + 3) / 4 : 0;
      if (source) {
        copyEveryFourthPixel(target_->pixelAddress(left, y), source->pixelAddress(left, y), count);
      } else {
        paintEveryFourthPixel(target_->pixelAddress(left, y), colour_, count);
      }
    }
  }
  return true;
}

void Transition::mixRect(const PixelBuffer& source, const ChannelMix& mix) {
  // Bottom row first: rows lie bottom-up, so the memory is read in order.
  for (std::int32_t y = originY_ + height_ - 1; y >= originY_; --y) {
    mix.apply(target_->pixelAddress(originX_, y), source.pixelAddress(originX_, y), std::size_t(width_));
  }
}

}  // namespace vex
