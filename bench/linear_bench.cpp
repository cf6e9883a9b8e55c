// How the engine's bookkeeping grows with the number of items: N timers, actions, touch
// listeners and nodes registered and removed, N nodes ended, a touch-down among N
// listening nodes, and a frame of N actions and timers. `per_item_ns` (median time / N)
// stays flat from N = 1k to 8k when every step costs O(1) or O(log N) per item.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/events/Events.h"
#include "engine/scene/Director.h"

namespace {

using namespace bench;

// A running scene with N child nodes, removed in a shuffled order where that matters.
struct Crowd {
    // Declared first so that it is destroyed last, after the nodes and the scene.
    engine::Runtime rt{quietConfig()};
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    std::vector<std::shared_ptr<engine::Node>> nodes;
    std::vector<size_t> shuffled;
    explicit Crowd(int n) {
        rt.director().runWithScene(scene);
        for (int i = 0; i < n; ++i) {
            auto node = engine::Node::create();
            node->setContentSize({10, 10});
            // The second argument cycles through 0 to 6, so nodes 0, 7 and 14 share a value and
            // the children do not arrive in ascending order.
            scene->addChild(node, i % 7);
            nodes.push_back(node);
        }
        shuffled.resize(nodes.size());
        std::iota(shuffled.begin(), shuffled.end(), size_t(0));
        // The fixed seed gives every pass of the same N the same order, so passes differ in timing
        // and not in the work done. A shuffled order keeps removal from always hitting the first
        // or last entry, which could hide a linear search.
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    }
};

// Answers false to every touch, so no listener made here claims one.
engine::TouchListenerPtr quietListener() {
    auto l = std::make_shared<engine::TouchListener>();
    l->onTouchBegan = [](engine::Touch&) { return false; };
    return l;
}

// One measured pass: `setUp` then `measured` on a fresh crowd of N; reports per item.
void perItem(benchmark::State& state, int n, const std::function<void(Crowd&)>& setUp,
             const std::function<void(Crowd&)>& measured) {
    std::vector<double> ms;
    for (auto _ : state) {
        // Building the crowd and running setUp happen before the watch starts, and the crowd is
        // destroyed after the time is taken, so neither is counted.
        Crowd crowd(n);
        setUp(crowd);
        Stopwatch watch;
        measured(crowd);
        ms.push_back(watch.ms());
        state.SetIterationTime(ms.back() / 1000);
    }
    // Milliseconds to nanoseconds, shared among the items: a median of 2 ms for 4000 items gives 2
    // * 1e6 / 4000 = 500 ns each.
    state.counters["per_item_ns"] = median(ms) * 1e6 / n;
}

// The setUp for cases that time the registration itself as well as the removal.
void nothing(Crowd&) {}

// Each entry pairs a benchmark name with a function taking the state and N. It must stay above
// `registered`, whose initialiser walks this list: constants in one file are initialised in the
// order they are defined.
const std::vector<std::pair<std::string, std::function<void(benchmark::State&, int)>>> kCases = {
    {"TimersScheduledThenUnscheduled",
     [](benchmark::State& s, int n) {
         perItem(s, n, nothing, [](Crowd& c) {
             for (auto& node : c.nodes) node->schedule([](double) {}, "tick", 1);
             for (size_t i : c.shuffled) c.nodes[i]->unschedule("tick");
         });
     }},
    {"ActionsAddedThenStopped",
     [](benchmark::State& s, int n) {
         perItem(s, n, nothing, [](Crowd& c) {
             std::vector<engine::Action*> actions;
             // Keeps the pointer runAction returns, indexed like the nodes, so that stopAction
             // gets the action belonging to node i. No frame runs in between, so the 10 s delays
             // cannot finish first.
             for (auto& node : c.nodes) actions.push_back(node->runAction(engine::delay(10)));
             for (size_t i : c.shuffled) c.nodes[i]->stopAction(actions[i]);
         });
     }},
    {"TouchListenersAddedThenRemoved",
     [](benchmark::State& s, int n) {
         perItem(s, n, nothing, [](Crowd& c) {
             // Holds a reference to each listener, so the raw pointers passed to
             // removeTouchListener below stay valid whatever the event service does with its own.
             std::vector<engine::TouchListenerPtr> listeners;
             for (auto& node : c.nodes) {
                 listeners.push_back(quietListener());
                 c.rt.events().addTouchListener(listeners.back(), node.get());
             }
             for (size_t i : c.shuffled) c.rt.events().removeTouchListener(listeners[i].get());
         });
     }},
    {"NodesWithATimerAnActionAndAListenerRemoved",
     [](benchmark::State& s, int n) {
         perItem(
             s, n,
             [](Crowd& c) {
                 for (auto& node : c.nodes) {
                     node->schedule([](double) {}, "tick", 1);
                     node->runAction(engine::delay(10));
                     c.rt.events().addTouchListener(quietListener(), node.get());
                 }
             },
             [](Crowd& c) {
                 for (size_t i : c.shuffled) {
                     c.nodes[i]->removeFromParent();
                     // Drops the crowd's own reference inside the timed part, so that when it is
                     // the last one, the node's destruction is counted too.
                     c.nodes[i].reset();
                 }
             });
     }},
    {"TouchDownAmongListeningNodes",
     [](benchmark::State& s, int n) {
         perItem(
             s, n,
             [](Crowd& c) {
                 for (auto& node : c.nodes)
                     c.rt.events().addTouchListener(quietListener(), node.get());
             },
             [](Crowd& c) {
                 // A single touch serves the whole crowd, so per_item_ns is here the cost of one
                 // touch-down and release divided by the N listening nodes. The nodes are 10 by 10
                 // and none is given a position, so they all lie in the same place.
                 c.rt.touchBegan(0, {5, 5});
                 c.rt.touchEnded(0, {5, 5});
             });
     }},
    {"FrameOfActionsAndTimers",
     [](benchmark::State& s, int n) {
         perItem(
             s, n,
             [](Crowd& c) {
                 for (auto& node : c.nodes) {
                     node->schedule([](double) {}, "tick");
                     node->runAction(std::make_shared<engine::MoveBy>(1e9, engine::Vec2(1, 1)));
                 }
                 // An untimed first frame, so that one-off work after registration does not fall
                 // into the frame measured next.
                 c.rt.frame(kFrame);
             },
             [](Crowd& c) { c.rt.frame(kFrame); });
     }},
};

const bool registered = [] {
    // Gives every case four sizes, with 20 fresh crowds for each. `run = run` copies the function
    // into the callback, which outlives this loop; a structured binding cannot be captured by its
    // plain name in C++17.
    for (const auto& [name, run] : kCases)
        for (int n : {1000, 2000, 4000, 8000})
            benchmark::RegisterBenchmark(("Linear/" + name + "/" + std::to_string(n)).c_str(),
                                         [run = run, n](benchmark::State& s) { run(s, n); })
                ->Iterations(20)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
