/*
 * Recolours a rectangle with one table lookup per byte, whatever formula built the tables.
 */
#include "player/graphics/channel_tables.h"

namespace vex {

void ChannelTables::apply(const PixelBuffer& source, PixelBuffer& destination, std::int32_t x, std::int32_t y,
                          std::int32_t w, std::int32_t h) const {
    const auto& [blue, green, red] = table_;
    for (std::int32_t row = y; row < y + h; ++row) {
        const std::uint8_t* in = source.pixelAddress(x, row);
        std::uint8_t* out = destination.pixelAddress(x, row);
        for (std::int32_t column = 0; column < w; ++column, in += 3, out += 3) {
            // Each output byte depends only on the same input byte, so working in place is fine.
            out[0] = blue[in[0]];
            out[1] = green[in[1]];
            out[2] = red[in[2]];
        }
    }
}

}  // namespace vex
