#pragma once

#include "player/graphics/colour.h"
#include "player/graphics/pixel_buffer.h"

#include <array>
#include <cstdint>

namespace vex {

// One 256-entry lookup table per colour channel, built from a formula of the
// channel value v and the colour's component k for that channel. Used to
// tint and fade: each pixel's blue byte goes through the blue table, and so on.
class ChannelTables {
public:
    template <typename Formula>
    static ChannelTables build(Colour colour, Formula formula) {
        ChannelTables tables;
        const std::uint8_t components[3] = {blueOf(colour), greenOf(colour), redOf(colour)};
        for (int channel = 0; channel < 3; ++channel)
            for (int v = 0; v < 256; ++v) tables.table_[channel][v] = std::uint8_t(formula(v, components[channel]));
        return tables;
    }

    // destination pixel = tables(source pixel) over the rectangle, at the same
    // place in both 24-bit buffers (which may be one and the same). The
    // rectangle must lie inside both.
    void apply(const PixelBuffer& source, PixelBuffer& destination, std::int32_t x, std::int32_t y, std::int32_t w,
               std::int32_t h) const;

private:
    std::array<std::array<std::uint8_t, 256>, 3> table_{};
};

}  // namespace vex
