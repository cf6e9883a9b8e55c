// Timers: interval, repeat, delay, elapsed seconds, and their end with the target.
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include "engine/actions/Action.h"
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
