#include "player/graphics/picture_scaler.h"

#include "player/graphics/pixel_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vex {

namespace {

std::int32_t wholeMultipleThatFits(Size source, Size area) {
  return std::max(1, std::min(area.width / source.width, area.height / source.height));
}

}  // namespace

Size PictureScaler::scaledSize(Size source, Size area, Scaling scaling) {
  if (source.width <= 0 || source.height <= 0) return {};
  if (scaling == Scaling::Integer) {
    const std::int32_t multiple = wholeMultipleThatFits(source, area);
    return {source.width * multiple, source.height * multiple};
  }
  const double scale = std::min(double(area.width) / source.width, double(area.height) / source.height);
  if (scale <= 0) return source;
  return {std::int32_t(std::lround(source.width * scale)), std::int32_t(std::lround(source.height * scale))};
}

PictureScaler::PictureScaler(Size source, Size output, Scaling scaling)
    : output_(output),
      columns_(Taps::of(source.width, output.width, scaling)),
      rows_(Taps::of(source.height, output.height, scaling)) {}

// Where output pixel x's centre falls in the source, p = (x + 0.5) / scale,
// and the source position it samples, its pixels' centres at whole
// positions: p - 0.5 for smooth scaling.  Sharp bilinear samples the
// centre of the source pixel p lies in, except in the last half output
// pixel on each side of it, where it moves on to the neighbour's centre
// at the pace of the output: each source pixel a block of copies, with a
// one output pixel wide step between two blocks.  At a whole multiple that
// step is never taken.
double PictureScaler::Taps::sample(double position, double scale, Scaling scaling) {
  if (scaling == Scaling::Smooth) return position - 0.5;
  const double pixel = std::floor(position);
  const double fromCentre = position - pixel - 0.5;
  const double flat = 0.5 - 0.5 / scale;
  return pixel + (fromCentre - std::clamp(fromCentre, -flat, flat)) * scale;
}

PictureScaler::Taps PictureScaler::Taps::of(std::int32_t source, std::int32_t output, Scaling scaling) {
  Taps taps;
  if (source <= 0 || output <= 0) return taps;
  if (output % source == 0 && scaling != Scaling::Smooth) taps.wholeMultiple = output / source;
  const double scale = double(output) / source;
  taps.first.resize(std::size_t(output));
  taps.weight.resize(std::size_t(output));
  for (std::int32_t x = 0; x < output; ++x) {
    const double at = std::clamp(sample((x + 0.5) / scale, scale, scaling), 0.0, double(source - 1));
    auto first = std::int32_t(std::floor(at));
    auto weight = std::int32_t(std::lround((at - first) * 256));
    if (weight == 256) {
      ++first;
      weight = 0;
    }
    taps.first[std::size_t(x)] = first;
    taps.weight[std::size_t(x)] = std::uint16_t(weight);
  }
  return taps;
}

std::pair<std::int32_t, std::int32_t> PictureScaler::Taps::reading(std::int32_t from, std::int32_t to) const {
  // Both the first and the last pixel read grow with the output pixel.
  const auto count = std::int32_t(first.size());
  std::int32_t begin = 0;
  while (begin < count && last(std::size_t(begin)) < from) ++begin;
  std::int32_t end = begin;
  while (end < count && first[std::size_t(end)] < to) ++end;
  return {begin, end};
}

Rect PictureScaler::affected(const Rect& changed) const {
  if (changed.isEmpty()) return {};
  const auto [left, right] = columns_.reading(changed.x, changed.right());
  const auto [top, bottom] = rows_.reading(changed.y, changed.bottom());
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

void PictureScaler::scaleRow(const std::uint32_t* source, std::uint32_t* out, std::int32_t left,
                             std::int32_t right) const {
  const std::int32_t multiple = columns_.wholeMultiple;
  if (multiple > 0 && left % multiple == 0 && right % multiple == 0) {
    repeatPixels(out, source + left / multiple, std::size_t((right - left) / multiple), std::size_t(multiple));
    return;
  }
  interpolatePixels(out, source, &columns_.first[std::size_t(left)], &columns_.weight[std::size_t(left)],
                    std::size_t(right - left));
}

const std::uint32_t* PictureScaler::scaledRow(const std::uint32_t* source, std::size_t sourceStride, std::int32_t row,
                                              std::int32_t left, std::int32_t right) {
  for (int slot = 0; slot < 2; ++slot)
    if (bufferedRows_[slot] == row) return rowBuffers_[slot].data();
  // Rows are drawn top down: the older of the two is no longer needed.
  const int slot = bufferedRows_[0] < bufferedRows_[1] ? 0 : 1;
  rowBuffers_[slot].resize(std::size_t(right - left));
  scaleRow(source + std::size_t(row) * sourceStride, rowBuffers_[slot].data(), left, right);
  bufferedRows_[slot] = row;
  return rowBuffers_[slot].data();
}

void PictureScaler::scale(const std::uint32_t* source, std::size_t sourceStride, std::uint32_t* out,
                          std::size_t outStride, const Rect& area) {
  bufferedRows_[0] = bufferedRows_[1] = -1;
  const auto width = std::size_t(area.width);
  for (std::int32_t y = area.y; y < area.bottom(); ++y) {
    std::uint32_t* target = out + std::size_t(y) * outStride + std::size_t(area.x);
    const std::int32_t row = rows_.first[std::size_t(y)];
    const std::uint16_t weight = rows_.weight[std::size_t(y)];
    if (weight) {
      const auto* upper = reinterpret_cast<const std::uint8_t*>(scaledRow(source, sourceStride, row, area.x, area.right()));
      const auto* lower =
          reinterpret_cast<const std::uint8_t*>(scaledRow(source, sourceStride, row + 1, area.x, area.right()));
      blendBytes(reinterpret_cast<std::uint8_t*>(target), upper, lower, 4 * width, weight);
    } else if (y > area.y && !rows_.weight[std::size_t(y - 1)] && rows_.first[std::size_t(y - 1)] == row) {
      std::memcpy(target, target - outStride, 4 * width);
    } else if (columns_.wholeMultiple) {
      scaleRow(source + std::size_t(row) * sourceStride, target, area.x, area.right());
    } else {
      // The blended rows around it may need this row too: scaled once.
      std::memcpy(target, scaledRow(source, sourceStride, row, area.x, area.right()), 4 * width);
    }
  }
}

}  // namespace vex
