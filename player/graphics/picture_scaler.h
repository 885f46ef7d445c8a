#pragma once

// Enlarges a picture of 32-bit pixels to an output size, rectangle by
// rectangle, so that a frame in which little changed costs little.  Each
// output row and column takes one source pixel, or blends two neighbours
// with a weight: at a whole multiple every output pixel is a copy (the
// rows by the repeat kernel), sharp bilinear blends only the output pixels
// on the edges between two source pixels (a step one output pixel wide),
// smooth blends them all.  Rows blend with the blend kernel, columns with
// the interpolating kernel, over the output pixels in question only.

#include "player/platform/display.h"
#include "player/platform/geometry.h"

#include <cstdint>
#include <vector>

namespace vex {

class PictureScaler {
 public:
  // The size a picture of size `source` takes in an area of size `area`:
  // the largest whole multiple (at least one) for integer scaling, else
  // as large as fits with the aspect kept (as Rect's rounding: the
  // nearest whole pixels).
  static Size scaledSize(Size source, Size area, Scaling scaling);

  PictureScaler() = default;
  // Scales a picture of size `source` to exactly `output`.  With Integer
  // or SharpBilinear the output should be scaledSize()'s for its area.
  PictureScaler(Size source, Size output, Scaling scaling);

  Size output() const { return output_; }
  // The output pixels whose value depends on the source pixels in
  // `changed`; empty when none do.
  Rect affected(const Rect& changed) const;
  // Writes the output pixels in `area` (output coordinates): `source` is
  // the picture, top row first, `sourceStride` pixels a row; `out` points
  // at the output's top-left pixel, `outStride` pixels a row.
  void scale(const std::uint32_t* source, std::size_t sourceStride, std::uint32_t* out, std::size_t outStride,
             const Rect& area);

 private:
  // For each output pixel along one side: the first source pixel it takes
  // and the weight, 0 to 255 out of 256, of the next one blended in.
  struct Taps {
    std::vector<std::int32_t> first;
    std::vector<std::uint16_t> weight;
    // Every output pixel copies one source pixel, each the same number of
    // times: the side is this whole multiple of the source's, else 0.
    std::int32_t wholeMultiple = 0;

    static Taps of(std::int32_t source, std::int32_t output, Scaling scaling);
    static double sample(double position, double scale, Scaling scaling);
    // The last source pixel output pixel `at` reads.
    std::int32_t last(std::size_t at) const { return first[at] + (weight[at] ? 1 : 0); }
    // The output pixels reading any of the source pixels [from, to).
    std::pair<std::int32_t, std::int32_t> reading(std::int32_t from, std::int32_t to) const;
  };

  void scaleRow(const std::uint32_t* source, std::uint32_t* out, std::int32_t left, std::int32_t right) const;
  // The source row scaled across the columns of the area being drawn, kept
  // for the two rows a blended output row needs.
  const std::uint32_t* scaledRow(const std::uint32_t* source, std::size_t sourceStride, std::int32_t row,
                                 std::int32_t left, std::int32_t right);

  Size output_;
  Taps columns_;
  Taps rows_;
  std::vector<std::uint32_t> rowBuffers_[2];
  std::int32_t bufferedRows_[2] = {-1, -1};
};

}  // namespace vex
