// Timers: interval, repeat, delay, elapsed seconds, and their end with the target.
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/events/Events.h"
#include "engine/scene/Scene.h"
#include "support/Driver.h"

using namespace engine;
using testkit::Driver;

TEST(Scheduler, IntervalRepeatAndDelay) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    std::vector<double> at;
    scene->schedule([&](double) { at.push_back(d.rt().simulatedTime()); }, "tick", 0.5, 2, 1.0);
    d.advance(5);
    ASSERT_EQ(at.size(), 3u);  // first call after the delay, then two repeats
    EXPECT_NEAR(at[0], 1.0, 1e-6);
    EXPECT_NEAR(at[1], 1.5, 1e-6);
    EXPECT_NEAR(at[2], 2.0, 1e-6);
}

TEST(Scheduler, DeliversElapsedSecondsAndStopsWithTheTarget) {
    Driver d;
    auto scene = Scene::create();
    auto n = Node::create();
    scene->addChild(n);
    d.enter(scene);
    double total = 0;
    int calls = 0;
    n->schedule([&](double dt) { total += dt, ++calls; }, "roll", 0.01);
    d.advance(1.0);
    EXPECT_NEAR(total, 1.0, 1e-6);
    EXPECT_EQ(calls, 60);  // at most once a frame
    n->removeFromParent();
    d.advance(1.0);
    EXPECT_EQ(calls, 60);
    EXPECT_EQ(d.rt().scheduler().totalEntries(), 0u);
}

TEST(Scheduler, OnceEntriesAndReschedulingFromInside) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    int once = 0, chained = 0;
    scene->scheduleOnce([&](double) { ++once; }, 0.3, "once");
    std::function<void(double)> again = [&](double) {
        if (++chained < 3) scene->scheduleOnce(again, 15, "wait");
    };
    scene->scheduleOnce(again, 15, "wait");
    d.advance(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(chained, 3);
}

TEST(Scheduler, AnEntryScheduledByAnActionStartsCountingNextFrame) {
    // A timer set from an action's callback must not also get that frame's time, or a chain of
    // "wait, then schedule the next wait" runs one frame short per link.
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    double firedAt = -1;
    scene->runAction(sequence(
        delay(0.5), callFunc([&] {
            scene->scheduleOnce([&](double) { firedAt = d.rt().simulatedTime(); }, 1.0, "later");
        })));
    d.advance(3);
    EXPECT_NEAR(firedAt, 1.5, 1e-6);  // set at 0.5 s, for 1 s
}

// What a callback may do to the list being run: remove itself, remove an entry that comes
// before or after it, add one, or end its node. Each case runs one frame's worth of calls.
TEST(Scheduler, CallbacksMayChangeTheEntriesWhileTheyRun) {
    struct Case {
        const char* name;
        // The scene has nodes a, b and c, each with a timer named after it that logs its
        // name every frame; `act` is what a's timer also does, once, on its first call.
        std::function<void(Scene&, Node& a, Node& b, Node& c)> act;
        std::vector<std::string> frame1, frame2;
    };
    std::vector<std::string> log;
    const std::vector<Case> cases = {
        {"removes itself",
         [](Scene&, Node& a, Node&, Node&) { a.unschedule("a"); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"removes one that runs after it",
         [](Scene&, Node&, Node&, Node& c) { c.unschedule("c"); },
         {"a", "b"},
         {"a", "b"}},
        {"removes every timer of a node that runs after it",
         [](Scene&, Node&, Node& b, Node&) { b.unscheduleAllCallbacks(); },
         {"a", "c"},
         {"a", "c"}},
        {"adds one: it starts next frame",
         [&log](Scene& s, Node&, Node&, Node&) {
             s.schedule([&log](double) { log.push_back("new"); }, "new");
         },
         {"a", "b", "c"},
         {"a", "b", "c", "new"}},
        {"ends the node after it",
         [](Scene& s, Node&, Node&, Node&) { s.removeChildByTag(3); },
         {"a", "b"},
         {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        auto scene = Scene::create();
        d.enter(scene);
        log.clear();
        bool acted = false;
        std::vector<Node*> nodes;
        for (int i = 1; i <= 3; ++i) {
            auto n = Node::create();
            scene->addChild(n, 0, i);
            nodes.push_back(n.get());
        }
        Node &a = *nodes[0], &b = *nodes[1], &cNode = *nodes[2];
        for (Node* n : nodes) {
            const std::string name(1, char('a' + n->getTag() - 1));
            n->schedule(
                [&, n, name](double) {
                    log.push_back(name);
                    if (n == &a && !acted) {
                        acted = true;
                        c.act(*scene, a, b, cNode);
                    }
                },
                name);
        }
        d.frames(1);
        EXPECT_EQ(log, c.frame1);
        log.clear();
        d.frames(1);
        EXPECT_EQ(log, c.frame2);
    }
}

// A timer, action or listener may hold the last reference to a node that has timers, actions
// and listeners of its own: when it is dropped, that node ends, and its entries with it.
TEST(Scheduler, DroppingAnEntryMayEndANodeWithEntriesOfItsOwn) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    auto heldNode = [] {
        auto n = Node::create();
        n->schedule([](double) {}, "own");
        n->runAction(delay(10));
        auto l = std::make_shared<TouchListener>();
        events().addTouchListener(l, n.get());
        events().addKeyListener(std::make_shared<KeyListener>(), n.get());
        return n;
    };
    // Many at once, so that dropping them happens between frames as well as at a frame's end.
    const size_t before = Node::liveCount();
    for (int i = 0; i < 100; ++i) {
        scene->schedule([held = heldNode()](double) {}, "timer" + std::to_string(i), 100);
        scene->runAction(sequence(delay(100), callFunc([held = heldNode()] {})));
        auto l = std::make_shared<TouchListener>();
        l->onTouchBegan = [held = heldNode()](Touch&) { return false; };
        events().addTouchListener(l, scene.get());
    }
    EXPECT_EQ(Node::liveCount(), before + 300);
    for (int i = 0; i < 100; ++i) scene->unschedule("timer" + std::to_string(i));
    d.frames(1);
    EXPECT_EQ(Node::liveCount(), before + 200);
    scene->stopAllActions();
    d.frames(1);
    EXPECT_EQ(Node::liveCount(), before + 100);
    events().removeListenersFor(scene.get());
    EXPECT_EQ(Node::liveCount(), before);
    EXPECT_EQ(d.rt().scheduler().totalEntries(), 0u);
    EXPECT_EQ(d.rt().actions().totalActions(), 0u);
    EXPECT_EQ(events().listenerCount(), 0u);
}
