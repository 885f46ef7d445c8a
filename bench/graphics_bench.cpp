// Picture kernels on the 640 x 480 display: screen-effect steps and CP4
// decoding against a plain copy of the frame (the memory bound). Each
// benchmark reports "vs_copy", its time divided by that of a frame copy made
// in the same run. The limits: a step that reads one frame and writes one
// (fades, tints) about 1x, a crossfade, which reads two, about 1.5x; aims:
// 1.8x at most for every blended step and 32x for decoding a picture.

#include "player/graphics/pictures/cp4_reader.h"
#include "player/graphics/effects/crossfade_transition.h"
#include "player/graphics/effects/fade_in_transition.h"
#include "player/graphics/effects/fade_out_transition.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace vex {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class NullHost : public TransitionHost {
 public:
  void present(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void stopWindowTimer() override {}
};

void fillPattern(PixelBuffer& buffer, unsigned seed) {
  for (std::size_t i = 0; i < buffer.byteSize(); ++i) buffer.pixels()[i] = std::uint8_t((i * 7 + seed) ^ (i >> 9));
}

struct Screens {
  Screens() {
    display.create(kWidth, kHeight, 24);
    picture.create(kWidth, kHeight, 24);
    fillPattern(display, 1);
    fillPattern(picture, 99);
  }
  Surface display;
  PixelBuffer picture;
};

// Times each drawing call against a frame copy made right before it, so
// that both see the same machine load; reports only the drawing time.
template <typename Draw>
void runAgainstCopy(benchmark::State& state, Draw draw) {
  Screens copyScreens;
  using Clock = std::chrono::steady_clock;
  double copyTotal = 0;
  double drawTotal = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    copyScreens.picture.copyTo(copyScreens.display);
    benchmark::ClobberMemory();
    const auto copied = Clock::now();
    draw();
    benchmark::ClobberMemory();
    const auto drawn = Clock::now();
    const double drawTime = std::chrono::duration<double>(drawn - copied).count();
    copyTotal += std::chrono::duration<double>(copied - begin).count();
    drawTotal += drawTime;
    state.SetIterationTime(drawTime);
  }
  state.counters["vs_copy"] = copyTotal > 0 ? drawTotal / copyTotal : 0;
}

void FrameCopy(benchmark::State& state) {
  Screens screens;
  runAgainstCopy(state, [&] { screens.picture.copyTo(screens.display); });
  state.SetBytesProcessed(state.iterations() * std::int64_t(screens.display.byteSize()));
}
BENCHMARK(FrameCopy)->UseManualTime();

template <typename Effect>
void EffectStep(benchmark::State& state, bool simple) {
  Screens screens;
  NullHost host;
  Effect effect;
  effect.start(host, screens.display, screens.picture, {.steps = 16, .width = kWidth, .height = kHeight});
  effect.setProgress(simple ? 96 : 128);
  runAgainstCopy(state, [&] { benchmark::DoNotOptimize(simple ? effect.stepSimple() : effect.step()); });
}

void CrossfadeStep(benchmark::State& state) { EffectStep<CrossfadeTransition>(state, false); }
void FadeInStep(benchmark::State& state) { EffectStep<FadeInTransition>(state, false); }
void FadeOutStep(benchmark::State& state) { EffectStep<FadeOutTransition>(state, false); }
void SimpleStep(benchmark::State& state) { EffectStep<CrossfadeTransition>(state, true); }
BENCHMARK(CrossfadeStep)->UseManualTime();
BENCHMARK(FadeInStep)->UseManualTime();
BENCHMARK(FadeOutStep)->UseManualTime();
BENCHMARK(SimpleStep)->UseManualTime();

// A tint toward a colour that is not grey, which mixes each channel apart
// (the message window's panel is tinted so once per picture change).
void ColourTint(benchmark::State& state) {
  Screens screens;
  runAgainstCopy(state, [&] { screens.display.tintRect(0, 0, kWidth, kHeight, 0x804020, 127); });
}
BENCHMARK(ColourTint)->UseManualTime();

// A CP4 file of a smooth picture, compressed greedily with references to the
// byte, the pixel and the row before, as a real encoder would find them.
std::vector<std::uint8_t> cp4OfGradient() {
  const std::size_t stride = kWidth * 3;
  std::vector<std::uint8_t> rows(stride * kHeight);
  for (std::size_t y = 0; y < kHeight; ++y)
    for (std::size_t i = 0; i < stride; ++i) rows[y * stride + i] = std::uint8_t((i / 3 / 40) * 16 + y / 30 + i % 3);
  for (std::size_t i = rows.size(); i-- > stride;) rows[i] ^= rows[i - stride];

  std::vector<std::uint8_t> file{'C', 'P', '4', kWidth & 0xFF, kWidth >> 8, kHeight & 0xFF, kHeight >> 8, 24};
  std::size_t flagAt = 0;
  int tokens = 8;
  for (std::size_t at = 0; at < rows.size();) {
    if (tokens == 8) {
      flagAt = file.size();
      file.push_back(0);
      tokens = 0;
    }
    std::size_t bestLength = 0, bestDistance = 0;
    for (std::size_t distance : {std::size_t(1), std::size_t(3), stride}) {
      if (distance > at) continue;
      std::size_t length = 0;
      while (length < 18 && at + length < rows.size() && rows[at + length] == rows[at + length - distance]) ++length;
      if (length > bestLength) bestLength = length, bestDistance = distance;
    }
    if (bestLength >= 3) {
      const std::size_t position = (4078 + at - bestDistance) % 4096;
      file.push_back(std::uint8_t(position & 0xFF));
      file.push_back(std::uint8_t(((position >> 4) & 0xF0) | (bestLength - 3)));
      at += bestLength;
    } else {
      file[flagAt] |= std::uint8_t(1u << tokens);
      file.push_back(rows[at++]);
    }
    ++tokens;
  }
  return file;
}

void Cp4Decode(benchmark::State& state) {
  const std::vector<std::uint8_t> file = cp4OfGradient();
  PixelBuffer picture;
  runAgainstCopy(state, [&] { benchmark::DoNotOptimize(readCp4(file, picture)); });
  state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth * 3 * kHeight));
  state.counters["compressed_bytes"] = double(file.size());
}
BENCHMARK(Cp4Decode)->UseManualTime();

}  // namespace
}  // namespace vex
