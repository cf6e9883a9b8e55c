// Every screen against the limit of the backend, side by side in one run: frame by frame, the
// engine's frame (input, update, the drawn tree) and the fastest exact SDL loop that draws only
// the pictures a person can see with the same transforms (VisibleLoop), on one software
// renderer, over a scripted second of play (60 frames). Also the engine drawing without its
// culling, as it drew before. At 2280 x 1280 and at the default window's 1280 x 720, where
// design units are scaled down.
//
// The second is played three times from a fresh run; each frame counts with its fastest time
// of the three, so a frame is slow for what it does, not for what else the machine did.
//
// Counters: `ratio` = engine / loop of the median frames, `engine_ms`, `loop_ms`; the worst
// frames `engine_worst_ms`, `loop_worst_ms` and `worst_ratio`; `unculled_ratio` for the engine
// with culling off; `update_worst_ms` for input and update alone; `differing_px`, the most
// pixels that differed between the engine's and the loop's picture on the frames compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "LimitScreens.h"
#include "SpriteScenes.h"
#include "VisibleLoop.h"
#include "engine/scene/Director.h"

namespace {

using namespace bench;

constexpr int kFrames = 60, kRuns = 3;

// Each frame's fastest time over the runs.
struct FrameTimes {
    std::vector<double> ms = std::vector<double>(kFrames, std::numeric_limits<double>::max());
    void add(int frame, double t) { ms[size_t(frame)] = std::min(ms[size_t(frame)], t); }
};

void screenVsLimit(benchmark::State& state, const LimitScreen& screen, int width, int height) {
    FrameTimes engineMs, loopMs, unculledMs, updateMs;
    long differing = 0;
    double calls = 0, quads = 0;
    std::unique_ptr<GameRuntime> game;
    std::unique_ptr<SharedTarget> target, unculledTarget;
    std::unique_ptr<VisibleLoop> loop;
    double scale = 1;
    int step = 0;
    for (auto _ : state) {
        const int run = step / kFrames, frame = step % kFrames;
        ++step;
        if (frame == 0) {
            loop.reset();
            target.reset();
            unculledTarget.reset();
            game.reset();
            game = std::make_unique<GameRuntime>(kGateOpenClock, width, height);
            screen.enter(*game);
            scale = game->rt().director().getContentScale();
            target = std::make_unique<SharedTarget>(width, height);
            unculledTarget = std::make_unique<SharedTarget>(width, height);
            unculledTarget->engine().setCulling(false);
            loop = std::make_unique<VisibleLoop>(target->sdl(), width, height);
            // What is on screen when the second begins is uploaded, as on a screen shown
            // before.
            target->drawTree(*game->scene(), scale);
            unculledTarget->drawTree(*game->scene(), scale);
            loop->prepare(target->engine().frameQuads());
            loop->draw();
        }
        Stopwatch engineWatch;
        screen.play(*game, frame);
        game->rt().frame(kFrame);
        const double update = engineWatch.ms();
        engine::Scene* scene = game->scene();
        if (scene) target->drawTree(*scene, scale);
        const double engineFrame = engineWatch.ms();
        state.SetIterationTime(engineFrame / 1000);
        // Compared on the first run only: reading the pixels clears the caches.
        const bool compare = run == 0 && (frame % 20 == 0 || frame == kFrames - 1);
        std::vector<uint32_t> enginePixels;
        if (compare) enginePixels = target->pixels();

        loop->prepare(target->engine().frameQuads());
        Stopwatch loopWatch;
        loop->draw();
        const double loopFrame = loopWatch.ms();
        if (compare)
            differing = std::max(differing, differingPixels(enginePixels, target->pixels()));

        Stopwatch unculledWatch;
        if (scene) unculledTarget->drawTree(*scene, scale);
        engineMs.add(frame, engineFrame);
        loopMs.add(frame, loopFrame);
        updateMs.add(frame, update);
        unculledMs.add(frame, update + unculledWatch.ms());
        calls += double(loop->calls());
        quads += double(target->engine().frameQuads().size() - target->engine().frameStart());
    }
    const double e = median(engineMs.ms), l = median(loopMs.ms), u = median(unculledMs.ms);
    const double ew = maximum(engineMs.ms), lw = maximum(loopMs.ms);
    state.counters["engine_ms"] = e;
    state.counters["loop_ms"] = l;
    state.counters["ratio"] = l > 0 ? e / l : 0;
    state.counters["engine_worst_ms"] = ew;
    state.counters["loop_worst_ms"] = lw;
    state.counters["worst_ratio"] = lw > 0 ? ew / lw : 0;
    state.counters["unculled_ms"] = u;
    state.counters["unculled_ratio"] = l > 0 ? u / l : 0;
    state.counters["update_ms"] = median(updateMs.ms);
    state.counters["update_worst_ms"] = maximum(updateMs.ms);
    state.counters["differing_px"] = double(differing);
    state.counters["engine_quads"] = quads / step;
    state.counters["loop_calls"] = calls / step;
}

const bool registered = [] {
    for (const LimitScreen& screen : limitScreens())
        for (auto [w, h] : {std::pair{2280, 1280}, std::pair{1280, 720}})
            benchmark::RegisterBenchmark(
                ("ScreenVsLimit/" + screen.name + "/" + std::to_string(w) + "x" + std::to_string(h))
                    .c_str(),
                [screen, w = w, h = h](benchmark::State& s) { screenVsLimit(s, screen, w, h); })
                ->Iterations(kFrames * kRuns)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
