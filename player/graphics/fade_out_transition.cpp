/*
 * Fades the target to a colour by blending a snapshot, taken once in start, afresh at each step,
 * so rounding does not build up from step to step.
 */
#include "player/graphics/fade_out_transition.h"

#include "player/graphics/channel_tables.h"

#include <algorithm>

namespace vex {

namespace {

ChannelTables fadeOutTables(Colour colour, int p) {
    if (colour == 0) return ChannelTables::build(colour, [p](int v, int) { return ((256 - p) * v) >> 8; });
    if (colour == 0xFFFFFF) {
        return ChannelTables::build(colour, [p](int v, int) { return ((256 - p) * v + p * 256) >> 8; });
    }
    return ChannelTables::build(colour, [p](int v, int k) { return ((256 - p) * v + p * k) >> 8; });
}

}  // namespace

void FadeOutTransition::start(TransitionHost& host, Surface& target, PixelBuffer& picture,
                              const TransitionParameters& parameters) {
    // Comes first because it sets the rectangle and colour members that the calls below read.
    storeParameters(host, target, picture, parameters);
    picture.copyRect(target, originX_, originY_, width_, height_, originX_, originY_);
    picture.tintRect(originX_, originY_, width_, height_, colour_, 255);
    host.present(originX_, originY_, width_, height_);
    takeSnapshot();
}

bool FadeOutTransition::step() {
    if (isOver()) return false;
    // Capped at 255 because the white formula would give 256 at p = 256, more than a channel
    // holds; at 255 it gives (v + 65280) >> 8 = 255 for v from 0 to 255.
    const int p = int(std::min(progress_, complete - 1));
    fadeOutTables(colour_, p).apply(snapshot_, *target_, originX_, originY_, width_, height_);
    return true;
}

bool FadeOutTransition::stepSimple() { return drawPatternPhase(nullptr); }

}  // namespace vex
