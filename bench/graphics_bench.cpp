// Picture kernels on the 640 x 480 display: screen-effect steps against a
// plain copy of the frame (the memory bound), and CP4 decoding. Each step
// benchmark reports "vs_copy", its time divided by that of a frame copy.

#include "player/graphics/cp4_reader.h"
#include "player/graphics/crossfade_transition.h"
#include "player/graphics/fade_in_transition.h"
#include "player/graphics/fade_out_transition.h"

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

double nanosecondsPerFrameCopy() {
    static const double measured = [] {
        Screens screens;
        double best = 1e300;
        for (int round = 0; round < 5; ++round) {
            const auto begin = std::chrono::steady_clock::now();
            for (int i = 0; i < 200; ++i) {
                screens.picture.copyTo(screens.display);
                benchmark::ClobberMemory();
            }
            const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - begin;
            best = std::min(best, elapsed.count() / 200);
        }
        return best;
    }();
    return measured;
}

// Runs one drawing call per iteration and reports its cost against a copy.
template <typename Draw>
void runAgainstCopy(benchmark::State& state, Draw draw) {
    const double copy = nanosecondsPerFrameCopy();
    std::int64_t count = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
        ++count;
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - begin;
    state.counters["vs_copy"] = elapsed.count() / double(std::max<std::int64_t>(count, 1)) / copy;
}

void FrameCopy(benchmark::State& state) {
    Screens screens;
    runAgainstCopy(state, [&] { screens.picture.copyTo(screens.display); });
    state.SetBytesProcessed(state.iterations() * std::int64_t(screens.display.byteSize()));
}
BENCHMARK(FrameCopy);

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
BENCHMARK(CrossfadeStep);
BENCHMARK(FadeInStep);
BENCHMARK(FadeOutStep);
BENCHMARK(SimpleStep);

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
    for (auto _ : state) {
        benchmark::DoNotOptimize(readCp4(file, picture));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth * 3 * kHeight));
    state.counters["compressed_bytes"] = double(file.size());
}
BENCHMARK(Cp4Decode);

}  // namespace
}  // namespace vex
