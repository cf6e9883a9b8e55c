// How long each scene takes to build and enter, and the program's start-up to its first drawn
// frame. Cold: a fresh run, nothing cached (the files are in the system's cache). Warm: the
// same scene built again in that run, its pictures cached. `cold_per_frame` is the median
// cold build over the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "app/MyApp.h"
#include "app/pairgame/LookAgainScene.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "app/scenes/LoadingScene.h"
#include "engine/assets/Texture.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Director.h"

namespace {

using namespace bench;
using MakeScene = std::function<std::shared_ptr<engine::Scene>()>;

void buildScene(benchmark::State& state, const MakeScene& make) {
    std::vector<double> coldMs, firstDrawMs, warmMs;
    for (auto _ : state) {
        GameRuntime game;
        Stopwatch cold;
        game.enter(make());
        coldMs.push_back(cold.ms());
        engine::OffscreenTarget target(kWidth, kHeight);
        Stopwatch draw;
        target.draw(*game.scene(), 1.0);
        firstDrawMs.push_back(draw.ms());
        Stopwatch warm;
        game.enter(make());  // also releases the first one
        warmMs.push_back(warm.ms());
        state.SetIterationTime(coldMs.back() / 1000);
    }
    state.counters["cold_ms"] = median(coldMs);
    state.counters["cold_max_ms"] = maximum(coldMs);
    state.counters["first_draw_ms"] = median(firstDrawMs);
    state.counters["warm_ms"] = median(warmMs);
    state.counters["cold_per_frame"] = median(coldMs) / kFrameBudgetMs;
    state.counters["cold_per_warm"] = median(warmMs) > 0 ? median(coldMs) / median(warmMs) : 0;
}

// The desktop program's start, in process: runtime, game state, the opening scene entered,
// its first frame stepped and drawn off screen at the design size.
void startUp(benchmark::State& state) {
    std::vector<double> totalMs, runtimeMs, sceneMs, drawMs;
    for (auto _ : state) {
        Stopwatch total;
        auto game = std::make_unique<GameRuntime>();
        runtimeMs.push_back(total.ms());
        Stopwatch scene;
        MyApp().run();
        game->rt().director().applyPendingScene();
        game->rt().frame(kFrame);
        sceneMs.push_back(scene.ms());
        Stopwatch draw;
        engine::OffscreenTarget target(kWidth, kHeight);
        target.draw(*game->scene(), 1.0);
        drawMs.push_back(draw.ms());
        totalMs.push_back(total.ms());
        state.SetIterationTime(totalMs.back() / 1000);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["startup_ms"] = median(totalMs);
    state.counters["runtime_ms"] = median(runtimeMs);
    state.counters["first_scene_ms"] = median(sceneMs);
    state.counters["first_draw_ms"] = median(drawMs);
    state.counters["startup_per_frame"] = median(totalMs) / kFrameBudgetMs;
}

// What a cold build spends on its largest pictures: decoding (and, for palette pictures, the
// conversion to RGBA) on the thread that builds the scene.
void decodePicture(benchmark::State& state, const std::string& path) {
    engine::Runtime rt(quietConfig());
    std::vector<double> ms;
    double megapixels = 0;
    for (auto _ : state) {
        Stopwatch watch;
        engine::TexturePtr picture =
            engine::loadTextureFile(std::string(PELLAMOOR_RES_DIR) + "/" + path);
        ms.push_back(watch.ms());
        state.SetIterationTime(ms.back() / 1000);
        if (picture) megapixels = picture->width() * double(picture->height()) / 1e6;
    }
    state.counters["decode_ms"] = median(ms);
    state.counters["megapixels"] = megapixels;
    state.counters["decode_per_frame"] = median(ms) / kFrameBudgetMs;
}

const bool registered = [] {
    const std::pair<const char*, MakeScene> scenes[] = {
        {"LoadingScene", [] { return std::make_shared<LoadingScene>(); }},
        {"HouseScene", [] { return std::make_shared<HouseScene>(); }},
        {"RoomScene1", [] { return std::make_shared<RoomScene>(1); }},
        {"RoomScene2", [] { return std::make_shared<RoomScene>(2); }},
        {"RoomScene3", [] { return std::make_shared<RoomScene>(3); }},
        {"LookAgainScene", [] { return std::make_shared<LookAgainScene>(1); }},
    };
    for (const auto& [name, make] : scenes)
        benchmark::RegisterBenchmark((std::string("Build/") + name).c_str(),
                                     [make](benchmark::State& s) { buildScene(s, make); })
            ->Iterations(15)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const char* picture :
         {"LoadingScene/kaichangdonghua/kaichangdonghua0.png", "HouseScene/image/h_bg.png",
          "HouseScene/image/h_house_bg.png", "HouseScene/image/xiangche/xiangche0.png",
          "HouseScene/image/SHOUYE/SHOUYE0.png", "RoomScene/image/r_circle.png"})
        benchmark::RegisterBenchmark((std::string("Build/Decode/") + picture).c_str(),
                                     [picture](benchmark::State& s) { decodePicture(s, picture); })
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Build/StartUpToFirstDrawnFrame", startUp)
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
