// The update cost of N running actions (and of N node timers) against a bare loop doing the
// same arithmetic on plain structs, frame by frame in turn. Time is the engine's frame;
// `ratio` is engine / bare of the medians.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchKit.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

using namespace bench;
using engine::Vec2;

// What MoveBy keeps and does for one node, without the node.
struct Moving {
    // Starting all-zero with a delta of (1, 1) matches the MoveBy(1e9, (1, 1)) that each engine
    // node runs, so both sides do the same sums.
    Vec2 position, start, previous, delta{1, 1};
    double elapsed = 0, duration = 1e9;
};

// Steps each entry as a relative move: the new position is the start plus delta times the elapsed
// fraction. After one second of a 1e9 s move, t is 1e-9 and each axis has moved by 1e-9.
void moveAll(std::vector<Moving>& moving, double dt) {
    for (auto& m : moving) {
        m.elapsed += dt;
        // With a duration of 1e9 s this branch is not taken in the 300 benchmark frames, so every
        // entry pays for the full step.
        if (m.elapsed >= m.duration - engine::kTimeEpsilon) continue;
        const double t = m.elapsed / m.duration;
        // Shifts the start by whatever moved the position since the last step, so an outside
        // change is kept and not overwritten. Nothing else moves these entries, so the shift is
        // zero, but its cost still counts.
        m.start = m.start + (m.position - m.previous);
        m.position = m.start + m.delta * t;
        m.previous = m.position;
    }
}

// Members are destroyed in reverse order, so the nodes and the scene are released while the
// runtime still exists. Keep rt first.
struct Running {
    engine::Runtime rt{quietConfig()};
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    std::vector<std::shared_ptr<engine::Node>> nodes;
    explicit Running(int n) {
        rt.director().runWithScene(scene);
        rt.director().applyPendingScene();
        for (int i = 0; i < n; ++i) {
            auto node = engine::Node::create();
            scene->addChild(node);
            nodes.push_back(node);
        }
    }
};

// Runs one engine frame and one bare pass per iteration, so a slow spell of the machine falls on
// both. Only the engine's time goes to the benchmark; the bare time shows up in the counters.
template <class Bare>
void sideBySide(benchmark::State& state, engine::Runtime& rt, Bare bare) {
    std::vector<double> engineUs, bareUs;
    for (auto _ : state) {
        Stopwatch e;
        rt.frame(kFrame);
        engineUs.push_back(e.ms() * 1000);
        Stopwatch b;
        bare();
        // A compiler barrier before the watch is read, so that writes to reachable memory are not
        // put off past the timed part.
        benchmark::ClobberMemory();
        bareUs.push_back(b.ms() * 1000);
        state.SetIterationTime(engineUs.back() / 1e6);
    }
    const double em = median(engineUs), bm = median(bareUs);
    state.counters["engine_us"] = em;
    state.counters["bare_us"] = bm;
    state.counters["ratio"] = bm > 0 ? em / bm : 0;
}

void moveActions(benchmark::State& state, int n) {
    Running running(n);
    for (auto& node : running.nodes)
        node->runAction(std::make_shared<engine::MoveBy>(1e9, Vec2(1, 1)));
    std::vector<Moving> moving(static_cast<size_t>(n));
    sideBySide(state, running.rt, [&] { moveAll(moving, kFrame); });
    state.counters["actions"] = double(running.rt.actions().totalActions());
}

void nodeTimers(benchmark::State& state, int n) {
    Running running(n);
    for (auto& node : running.nodes) {
        engine::Node* target = node.get();
        // The callback holds a raw pointer because a shared_ptr would let a node's own timer keep
        // it alive. The pointer stays valid since running.nodes owns the node for the whole run.
        node->schedule(
            [target](double dt) { target->setRotation(target->getRotation() + 90 * dt); }, "spin");
    }
    std::vector<double> rotation(static_cast<size_t>(n));
    sideBySide(state, running.rt, [&] {
        for (double& r : rotation) r += 90 * kFrame;
    });
    state.counters["timers"] = double(running.rt.scheduler().totalEntries());
}

// Initialising this constant registers the benchmarks before main runs. Iterations is fixed at
// 300, so each median is taken over 300 frames.
const bool registered = [] {
    for (int n : {100, 1000, 10000}) {
        benchmark::RegisterBenchmark(("Update/MoveByActions/" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { moveActions(s, n); })
            ->Iterations(300)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Update/NodeTimers/" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { nodeTimers(s, n); })
            ->Iterations(300)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
