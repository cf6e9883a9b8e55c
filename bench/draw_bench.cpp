// The engine's draw cost against the limit of the backend: the same N sprites drawn by the
// scene graph and by the fastest hand-written SDL loop, frame by frame in turn on one
// software renderer. Time is the engine's frame; `ratio` is engine / raw of the medians.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchKit.h"
#include "SpriteScenes.h"

namespace {

using namespace bench;

void drawSprites(benchmark::State& state, SpriteSet set, int n) {
    engine::Runtime rt(quietConfig());
    const Atlas atlas = makeAtlas();
    const auto sprites = layoutOf(set, n);
    auto scene = engineScene(atlas, sprites);
    SharedTarget target(kWidth, kHeight);
    RawLoop raw(target.sdl(), atlas, set, sprites);

    // Both draw the same picture: compared once, after the uploads.
    target.drawTree(*scene);
    const auto enginePixels = target.pixels();
    raw.draw();
    const long differing = differingPixels(enginePixels, target.pixels());
    target.engine().resetStats();

    std::vector<double> engineMs, rawMs;
    bool engineFirst = true;
    for (auto _ : state) {
        // Alternating which goes first cancels any advantage of the warmer cache.
        double e = 0, r = 0;
        for (int pass = 0; pass < 2; ++pass) {
            Stopwatch watch;
            if ((pass == 0) == engineFirst) {
                target.drawTree(*scene);
                e = watch.ms();
            } else {
                raw.draw();
                r = watch.ms();
            }
        }
        engineFirst = !engineFirst;
        engineMs.push_back(e);
        rawMs.push_back(r);
        state.SetIterationTime(e / 1000);
    }
    const double frames = double(state.iterations());
    const double engineMedian = median(engineMs), rawMedian = median(rawMs);
    state.counters["engine_ms"] = engineMedian;
    state.counters["raw_ms"] = rawMedian;
    state.counters["ratio"] = rawMedian > 0 ? engineMedian / rawMedian : 0;
    state.counters["differing_px"] = double(differing);
    state.counters["copies"] = target.engine().stats().copies / frames;
    state.counters["copiesEx"] = target.engine().stats().rotatedCopies / frames;
}

// Turned copies cost SDL's software renderer about 150 us each, so they get fewer frames.
int framesFor(SpriteSet set, int n) {
    if (set == SpriteSet::Turned) return n <= 100 ? 60 : n <= 1000 ? 16 : 4;
    return n <= 100 ? 300 : n <= 1000 ? 100 : 16;
}

const bool registered = [] {
    for (int n : {100, 1000, 10000}) {
        benchmark::RegisterBenchmark(
            ("Draw/AxisAligned/" + std::to_string(n)).c_str(),
            [n](benchmark::State& s) { drawSprites(s, SpriteSet::AxisAligned, n); })
            ->Iterations(framesFor(SpriteSet::AxisAligned, n))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("Draw/TurnedScaledFaded/" + std::to_string(n)).c_str(),
            [n](benchmark::State& s) { drawSprites(s, SpriteSet::Turned, n); })
            ->Iterations(framesFor(SpriteSet::Turned, n))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
