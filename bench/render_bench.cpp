// What each SDL drawing path costs on the software renderer, at the headless screen size:
// axis-aligned copies, rotated copies and skewed geometry.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchKit.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// A picture of `w` x `h` made by drawing colour layers off screen.
TexturePtr picture(int w, int h) {
    OffscreenTarget target(w, h);
    auto root = Scene::create();
    auto half = LayerColor::create({200, 80, 40, 255});
    // The layer covers half the width, so the picture holds more than one colour.
    half->setContentSize({w / 2.0, double(h)});
    root->addChild(half);
    target.draw(*root, 1.0, {40, 120, 200, 255});
    return target.snapshot();
}

// Draws the scene once per iteration into a single target built before the timed loop, so creating
// the target is not timed. The renderer's totals are then divided by the iteration count to report
// averages per frame.
void drawFrames(benchmark::State& state, Scene& scene) {
    OffscreenTarget target(2280, 1280);
    for (auto _ : state) target.draw(scene, 1.0);
    state.counters["copies"] = target.renderer().stats().copies / double(state.iterations());
    state.counters["rotated"] =
        target.renderer().stats().rotatedCopies / double(state.iterations());
    state.counters["geometry"] = target.renderer().stats().geometry / double(state.iterations());
}

void FullScreenAxisAligned(benchmark::State& state) {
    // Declared first so that it is destroyed last: locals go in reverse order, and the scene and
    // sprite handles are released while the runtime still exists.
    Runtime rt(bench::quietConfig());
    auto scene = Scene::create();
    auto s = Sprite::createWithTexture(picture(2280, 1280));
    // Half of 2280 x 1280, the middle of the target.
    s->setPosition(1140, 640);
    scene->addChild(s);
    drawFrames(state, *scene);
}
BENCHMARK(FullScreenAxisAligned)->Unit(benchmark::kMillisecond);

void HundredRotatedSprites(benchmark::State& state) {
    Runtime rt(bench::quietConfig());
    auto scene = Scene::create();
    // One texture is shared by all the sprites, so the loop adds draws and not pictures.
    auto texture = picture(128, 128);
    for (int i = 0; i < 100; ++i) {
        auto s = Sprite::createWithTexture(texture);
        // A grid of ten columns and ten rows: i = 37 is column 7, row 3, at (1500, 430).
        s->setPosition(100 + (i % 10) * 200, 100 + (i / 10) * 110);
        s->setRotation(i * 7 + 3);
        scene->addChild(s);
    }
    drawFrames(state, *scene);
}
BENCHMARK(HundredRotatedSprites)->Unit(benchmark::kMillisecond);

void FullScreenSkewed(benchmark::State& state) {
    Runtime rt(bench::quietConfig());
    auto scene = Scene::create();
    auto parent = Node::create();
    parent->setPosition(1140, 640);
    // Unequal scales on the parent act on a child that is already rotated, so the picture's
    // corners stop being right angles. Equal scales would leave it a plain rotated rectangle.
    parent->setScale(1.2, 0.8);
    auto s = Sprite::createWithTexture(picture(2280, 1280));
    s->setRotation(10);
    parent->addChild(s);
    scene->addChild(parent);
    drawFrames(state, *scene);
}
BENCHMARK(FullScreenSkewed)->Unit(benchmark::kMillisecond);

}  // namespace
