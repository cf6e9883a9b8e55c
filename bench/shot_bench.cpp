// The cost of one headless shot of the title view, side by side in one run: a new target for
// every shot (as shots once were: every picture uploaded again) against the run's kept target
// (ShotTargets), split into drawing and PNG encoding.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchKit.h"
#include "Screens.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ShotTargets.h"

namespace {

using namespace bench;

void titleViewShots(benchmark::State& state) {
    GameRuntime game;
    screens().front().enter(game);  // the title view
    const std::string path =
        (std::filesystem::temp_directory_path() / "pellamoor-bench-shot.png").string();
    std::vector<double> freshDraw, keptDraw, encode, fresh, kept;
    for (auto _ : state) {
        {
            Stopwatch shot;
            engine::OffscreenTarget target(kWidth, kHeight);
            target.draw(*game.scene(), 1.0);
            freshDraw.push_back(shot.ms());
            target.savePng(path, game.rt().files());
            fresh.push_back(shot.ms());
        }
        Stopwatch shot;
        engine::OffscreenTarget* target = game.rt().shotTargets().target(kWidth, kHeight);
        target->draw(*game.scene(), 1.0);
        keptDraw.push_back(shot.ms());
        Stopwatch encoding;
        target->savePng(path, game.rt().files());
        encode.push_back(encoding.ms());
        kept.push_back(shot.ms());
        state.SetIterationTime(kept.back() / 1000);
        game.advance(kFrame);
    }
    std::filesystem::remove(path);
    state.counters["new_target_shot_ms"] = median(fresh);
    state.counters["new_target_draw_ms"] = median(freshDraw);
    state.counters["kept_target_shot_ms"] = median(kept);
    state.counters["kept_target_draw_ms"] = median(keptDraw);
    state.counters["png_encode_ms"] = median(encode);
}
BENCHMARK(titleViewShots)
    ->Name("Shot/TitleView/2280x1280")
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
