/*
 * Draws the picture over the target as a per-channel blend with the colour, where progress p
 * weighs the picture and the rest weighs the colour.
 */
#include "player/graphics/fade_in_transition.h"

#include "player/graphics/channel_tables.h"

#include <algorithm>

namespace vex {

namespace {

ChannelTables fadeInTables(Colour colour, int p) {
    if (colour == 0) return ChannelTables::build(colour, [p](int v, int) { return (p * v) >> 8; });
    if (colour == 0xFFFFFF) {
        // At p = 256 the difference is -1; without the floor of 0, v = 200 would give (51200 -
        // 255) >> 8 = 199 instead of 200.
        return ChannelTables::build(colour, [p](int v, int) { return (p * v + std::max(255 - p, 0) * 255) >> 8; });
    }
    return ChannelTables::build(colour, [p](int v, int k) { return (p * v + (256 - p) * k) >> 8; });
}

}  // namespace

bool FadeInTransition::step() {
    if (isOver()) return false;
    fadeInTables(colour_, int(std::min(progress_, complete))).apply(*picture_, *target_, originX_, originY_, width_, height_);
    return true;
}

bool FadeInTransition::stepSimple() { return drawPatternPhase(picture_); }

}  // namespace vex
