// The frame cost of each real screen, in one run: the headless frame (Runtime::frame, no
// drawing) and the same frame drawn off screen at 2280 x 1280. Time is the drawn frame;
// `update_per_1ms` and `drawn_per_frame` are the medians over their budgets, and
// `drawn_per_update` tells how much of a drawn frame the drawing is.
#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "Screens.h"
#include "engine/render/OffscreenTarget.h"

namespace {

using namespace bench;

void screenFrames(benchmark::State& state, const Screen& screen) {
    GameRuntime game;
    screen.enter(game);
    engine::OffscreenTarget target(kWidth, kHeight);
    target.draw(*game.scene(), 1.0);  // uploads its pictures, as the first frame on screen does

    std::vector<double> updateMs, drawMs, drawnMs;
    double particles = 0, nodes = 0;
    for (auto _ : state) {
        screen.keepGoing(game);
        Stopwatch update;
        game.rt().frame(kFrame);
        const double u = update.ms();
        Stopwatch draw;
        if (engine::Scene* scene = game.scene()) target.draw(*scene, 1.0);
        const double d = draw.ms();
        updateMs.push_back(u);
        drawMs.push_back(d);
        drawnMs.push_back(u + d);
        state.SetIterationTime((u + d) / 1000);
        if (engine::Scene* scene = game.scene()) {
            const Census c = censusOf(*scene);
            particles += double(c.particles);
            nodes += double(c.nodes);
        }
    }
    const double frames = double(state.iterations());
    const double update = median(updateMs), drawn = median(drawnMs);
    state.counters["update_us"] = update * 1000;
    state.counters["update_max_us"] = maximum(updateMs) * 1000;
    state.counters["draw_ms"] = median(drawMs);
    state.counters["drawn_ms"] = drawn;
    state.counters["drawn_max_ms"] = maximum(drawnMs);
    state.counters["update_per_1ms"] = update / 1.0;
    state.counters["drawn_per_frame"] = drawn / kFrameBudgetMs;
    state.counters["drawn_per_update"] = update > 0 ? drawn / update : 0;
    state.counters["nodes"] = nodes / frames;
    state.counters["particles"] = particles / frames;
}

const bool registered = [] {
    for (const Screen& screen : screens())
        benchmark::RegisterBenchmark(("Screen/" + screen.name).c_str(),
                                     [screen](benchmark::State& s) { screenFrames(s, screen); })
            ->Iterations(420)  // 7 s of play: the pair game's level 3 lasts longer
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
