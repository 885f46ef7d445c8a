#pragma once

#include "player/graphics/colour.h"
#include "player/graphics/pixel_buffer.h"
#include "player/graphics/pixel_kernels.h"
#include "player/graphics/surface.h"

#include <cstdint>

namespace vex {

// What a screen effect needs from the game around it.
class TransitionHost {
 public:
  virtual void present(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
  virtual void stopWindowTimer() = 0;

 protected:
  ~TransitionHost() = default;
};

struct TransitionParameters {
  std::uint32_t steps = 1;  // 0 keeps the current count
  std::int16_t originX = 0;
  std::int16_t originY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  Colour colour = 0;
};

// A screen effect that moves the display (target) from what it shows to a
// new picture over a series of steps. The driver sets the progress (0 at the
// start, 256 complete) and calls step or stepSimple until one reports the
// end, then finish. This base kind shows the picture without an effect.
//
// The rectangle is cut to the parts of target and picture it covers. An
// effect whose snapshot of the target cannot be made ends at its first step.
class Transition {
 public:
  static constexpr std::uint32_t complete = 256;

  Transition() = default;
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;
  virtual ~Transition() = default;

  virtual void start(TransitionHost& host, Surface& target, PixelBuffer& picture,
                     const TransitionParameters& parameters);
  // Draw the state for the current progress into target; false means the
  // effect is over and nothing was drawn.
  virtual bool step();
  virtual void finish();
  // The 4 x 4 pattern variant, which reveals pixels instead of blending.
  virtual bool stepSimple();

  std::uint32_t progress() const { return progress_; }
  void setProgress(std::uint32_t progress) { progress_ = progress; }
  std::uint32_t steps() const { return steps_; }
  std::int16_t originX() const { return originX_; }
  std::int16_t originY() const { return originY_; }
  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }

  // Fixed stepping: one step further (256 / steps).
  void advanceStep() { progress_ += complete / steps_; }
  // Timed stepping: the progress after elapsedMs of an effect lasting
  // durationMs; complete once the time is over.
  void setElapsed(std::uint32_t elapsedMs, std::uint32_t durationMs);

 protected:
  void storeParameters(TransitionHost& host, Surface& target, PixelBuffer& picture,
                       const TransitionParameters& parameters);
  bool takeSnapshot();
  // Progress past the last blended step, or no snapshot to work from.
  bool isOver() const;
  // Draws the pattern positions of the current phase, from the picture or,
  // with no picture given, in the colour. False when the effect is over.
  bool drawPatternPhase(const PixelBuffer* source);
  // target = mix(source) over the rectangle.
  void mixRect(const PixelBuffer& source, const ChannelMix& mix);

  TransitionHost* host_ = nullptr;
  Surface* target_ = nullptr;
  PixelBuffer* picture_ = nullptr;
  PixelBuffer snapshot_;
  std::uint32_t progress_ = 0;
  std::uint32_t steps_ = 1;
  std::int16_t originX_ = 0;
  std::int16_t originY_ = 0;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  Colour colour_ = 0;
};

}  // namespace vex
