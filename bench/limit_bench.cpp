// Every screen against the limit of the backend, side by side in one run: frame by frame, the
// engine's frame (input, update, the drawn tree) and the fastest exact SDL loop that draws only
// the pictures a person can see with the same transforms (VisibleLoop), on one software
// renderer, over a scripted second of play (60 frames). Also the engine drawing without its
// culling, as it drew before. At 2280 x 1280 and at the default window's 1280 x 720, where
// design units are scaled down.
//
// Counters: `ratio` = engine / loop of the medians, `engine_ms`, `loop_ms`; the worst frames
// `engine_worst_ms`, `loop_worst_ms` and `worst_ratio`; `unculled_ratio` for the engine with
// culling off; `update_worst_ms` for input and update alone; `differing_px`, the most pixels
// that differed between the engine's and the loop's picture on the frames compared.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchKit.h"
#include "LimitScreens.h"
#include "SpriteScenes.h"
#include "VisibleLoop.h"
#include "engine/scene/Director.h"

namespace {

using namespace bench;

constexpr int kFrames = 60;

void screenVsLimit(benchmark::State& state, const LimitScreen& screen, int width, int height) {
    GameRuntime game(kGateOpenClock, width, height);
    screen.enter(game);
    const double scale = game.rt().director().getContentScale();
    SharedTarget target(width, height);
    SharedTarget unculledTarget(width, height);
    unculledTarget.engine().setCulling(false);
    VisibleLoop loop(target.sdl(), width, height);
    // What is on screen when the second begins is uploaded, as on a screen shown before.
    target.drawTree(*game.scene(), scale);
    unculledTarget.drawTree(*game.scene(), scale);
    loop.prepare(target.engine().frameQuads());
    loop.draw();

    std::vector<double> engineMs, loopMs, unculledMs, updateMs;
    long differing = 0;
    double calls = 0, quads = 0;
    int frame = 0;
    for (auto _ : state) {
        Stopwatch engineWatch;
        screen.play(game, frame);
        game.rt().frame(kFrame);
        updateMs.push_back(engineWatch.ms());
        engine::Scene* scene = game.scene();
        if (scene) target.drawTree(*scene, scale);
        engineMs.push_back(engineWatch.ms());
        state.SetIterationTime(engineMs.back() / 1000);
        const bool compare = frame % 20 == 0 || frame == kFrames - 1;
        std::vector<uint32_t> enginePixels;
        if (compare) enginePixels = target.pixels();

        loop.prepare(target.engine().frameQuads());
        Stopwatch loopWatch;
        loop.draw();
        loopMs.push_back(loopWatch.ms());
        if (compare)
            differing = std::max(differing, differingPixels(enginePixels, target.pixels()));

        Stopwatch unculledWatch;
        if (scene) unculledTarget.drawTree(*scene, scale);
        unculledMs.push_back(updateMs.back() + unculledWatch.ms());
        calls += double(loop.calls());
        quads += double(target.engine().frameQuads().size() - target.engine().frameStart());
        ++frame;
    }
    const double e = median(engineMs), l = median(loopMs), u = median(unculledMs);
    const double ew = maximum(engineMs), lw = maximum(loopMs);
    state.counters["engine_ms"] = e;
    state.counters["loop_ms"] = l;
    state.counters["ratio"] = l > 0 ? e / l : 0;
    state.counters["engine_worst_ms"] = ew;
    state.counters["loop_worst_ms"] = lw;
    state.counters["worst_ratio"] = lw > 0 ? ew / lw : 0;
    state.counters["unculled_ms"] = u;
    state.counters["unculled_ratio"] = l > 0 ? u / l : 0;
    state.counters["update_ms"] = median(updateMs);
    state.counters["update_worst_ms"] = maximum(updateMs);
    state.counters["differing_px"] = double(differing);
    state.counters["engine_quads"] = quads / frame;
    state.counters["loop_calls"] = calls / frame;
}

const bool registered = [] {
    for (const LimitScreen& screen : limitScreens())
        for (auto [w, h] : {std::pair{2280, 1280}, std::pair{1280, 720}})
            benchmark::RegisterBenchmark(
                ("ScreenVsLimit/" + screen.name + "/" + std::to_string(w) + "x" + std::to_string(h))
                    .c_str(),
                [screen, w = w, h = h](benchmark::State& s) { screenVsLimit(s, screen, w, h); })
                ->Iterations(kFrames)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
