// Runtime services, the director's visible area and its deferred scene replacement.
#include <gtest/gtest.h>

#include "engine/actions/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Driver.h"

using namespace engine;
using testkit::Driver;

// The inner block ends the first driver before the second is made. log, runtime and
// Runtime::current all reach whichever runtime is alive, so a line logged in the first must not
// appear in the second.
TEST(Runtime, EachTestGetsAFreshRuntimeReachedThroughOneAccessor) {
    {
        Driver d;
        log("first");
        EXPECT_EQ(&runtime(), &d.rt());
        EXPECT_TRUE(d.consoleHas("first"));
    }
    Driver d2;
    EXPECT_FALSE(d2.consoleHas("first"));
    EXPECT_EQ(Runtime::current(), &d2.rt());
}

// nowSeconds gives whole seconds, rounded down: after 0.99 the clock still shows the start, and
// the further 0.01 completes the second. Real time passing during the test has no effect.
TEST(Runtime, FixedClockAdvancesWithSimulatedTimeOnly) {
    Driver d({.clock = 1501035413});
    EXPECT_EQ(deviceClock().nowSeconds(), 1501035413);
    d.advance(0.99);
    EXPECT_EQ(deviceClock().nowSeconds(), 1501035413);
    d.advance(0.01);
    EXPECT_EQ(deviceClock().nowSeconds(), 1501035414);
}

// Both parts of the sum are clamped before they are added. A start of INT64_MAX becomes
// kLatestFixedStart, INT64_MIN with 2 seconds becomes kEarliestFixedStart + 2, and 1e300 seconds
// becomes kLongestSimulated. The fraction of 1.5 is dropped, so it counts as 1.
TEST(Clock, AFixedStartStaysInItsRangeAndNeverOverflows) {
    // Whatever a caller hands it (the command line refuses these), the sum with simulated
    // time stays well inside int64: under UBSan an overflow here fails the run.
    const struct Case {
        int64_t start;
        double simulated;
        int64_t expected;
    } cases[] = {
        {Clock::kLatestFixedStart, 1.5, Clock::kLatestFixedStart + 1},
        {INT64_MAX, 0, Clock::kLatestFixedStart},
        {INT64_MIN, 2, Clock::kEarliestFixedStart + 2},
        {0, 1e300, int64_t(Clock::kLongestSimulated)},
    };
    for (const auto& c : cases) {
        Clock clock(c.start);
        clock.advance(c.simulated);
        EXPECT_EQ(clock.nowSeconds(), c.expected) << c.start;
    }
}

TEST(Runtime, RandomDrawCoversBothEndsAndIsReproducible) {
    Driver d;
    rng().seed(42);
    // Eight slots let the values 1 to 7 index directly, leaving slot 0 unused. The ASSERT checks
    // in the loop come before the write, so a value outside the range ends the test instead of
    // writing past the array.
    bool seen[8] = {};
    std::vector<int> first;
    for (int i = 0; i < 400; ++i) {
        int v = rng().draw(7);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 7);
        seen[v] = true;
        if (i < 20) first.push_back(v);
    }
    for (int v = 1; v <= 7; ++v) EXPECT_TRUE(seen[v]) << v;
    // The same seed must give the same sequence, so the first 20 values are drawn again and
    // compared one by one.
    rng().seed(42);
    for (int v : first) EXPECT_EQ(rng().draw(7), v);
    EXPECT_EQ(rng().draw(1), 1);
}

TEST(Runtime, PlatformFlag) {
    // The temporary driver lives until the end of the statement, so its runtime is still there
    // when isAndroid is asked.
    EXPECT_FALSE(Driver().rt().isAndroid());
    EXPECT_TRUE(Driver({.android = true}).rt().isAndroid());
}

// The height is always 1280 and the width follows the screen's shape: 1920 x 1080 gives 1920 *
// 1280 / 1080 = 2275.56, and 1024 x 768 gives 1706.67. The origin stays at zero whatever the
// shape.
TEST(Director, VisibleAreaHasFixedHeight) {
    struct Case {
        int w, h;
        double visibleWidth;
    } cases[] = {
        {1920, 1080, 2275.56}, {1024, 768, 1706.67}, {2280, 1280, 2280}, {1280, 720, 2275.56}};
    for (auto c : cases) {
        Driver d({.width = c.w, .height = c.h});
        EXPECT_NEAR(visibleSize().width, c.visibleWidth, 0.01) << c.w << "x" << c.h;
        EXPECT_EQ(visibleSize().height, 1280);
        EXPECT_EQ(visibleOrigin(), Vec2(0, 0));
    }
}

TEST(Director, TheDesignSpaceIsTheConfigurations) {
    Driver d({.width = 2280, .height = 1280, .design = {1140, 640}});
    EXPECT_EQ(director().getDesignSize(), Size(1140, 640));
    EXPECT_EQ(visibleSize(), Size(1140, 640));
    // The content scale is screen height over design height, 1280 / 640 = 2. The square 1280 x
    // 1280 screen below keeps that scale, so its visible width is 1280 / 2 = 640.
    EXPECT_EQ(director().getContentScale(), 2);
    d.rt().director().setScreenSize(1280, 1280);
    EXPECT_EQ(visibleSize(), Size(640, 640)) << "the design height stays";
}

namespace {
// Kept apart from the scenes so that the lines can still be read after a scene has been destroyed.
struct Journal {
    std::vector<std::string> lines;
};

// Writes a line when it is entered, when it is left and, from its destructor, when the last owner
// lets go. It holds the journal by reference, so the journal has to be declared before the driver
// that owns the running scene.
class TracedScene : public Scene {
public:
    TracedScene(Journal& j, std::string name) : j_(j), name_(std::move(name)) {}
    void onEnter() override { j_.lines.push_back(name_ + " enter"); }
    void onExit() override { j_.lines.push_back(name_ + " exit"); }
    ~TracedScene() override { j_.lines.push_back(name_ + " released"); }

private:
    Journal& j_;
    std::string name_;
};
}  // namespace

TEST(Director, ReplacementAskedInAHandlerRunsAfterTheHandler) {
    Journal j;  // outlives the scenes the driver releases
    Driver d;
    auto a = std::make_shared<TracedScene>(j, "A");
    d.enter(a);
    bool delayedStepRan = false;
    // Two delayed steps, one an action and one a scheduled call, both due after 1 second.
    // Advancing 2 seconds after the replacement shows that neither outlives the scene.
    a->runAction(sequence(delay(1.0), callFunc([&] { delayedStepRan = true; })));
    a->scheduleOnce([&](double) { delayedStepRan = true; }, 1.0, "later");
    a->setTouchHandler([&](const std::string& phase, double, double) {
        if (phase == "began") {
            director().replaceScene(std::make_shared<TracedScene>(j, "B"));
            j.lines.push_back("rest of handler");
        }
        return true;
    });
    // Gives up the test's own reference. Otherwise scene A would survive the replacement and "A
    // released" would not appear.
    a.reset();
    d.down(10, 10);
    // replaceScene only notes the request: "rest of handler" comes before "A exit". The old scene
    // is left and destroyed before the new one is entered, so the two are never active together.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"A enter", "rest of handler", "A exit",
                                                 "A released", "B enter"}));
    d.advance(2);
    EXPECT_FALSE(delayedStepRan);
    d.up(10, 10);  // the old scene's listener is gone
}

TEST(Director, ReplacementFromATimerTakesEffectInTheSameFrame) {
    Journal j;  // outlives the scenes the driver releases
    Driver d;
    auto a = std::make_shared<TracedScene>(j, "A");
    d.enter(a);
    a->runAction(sequence(delay(1.7), callFunc([&] {
                              director().replaceScene(std::make_shared<TracedScene>(j, "B"));
                          })));
    a.reset();
    // At 1.69 the action is not yet due. The next 0.01 reaches 1.7, and B must be entered within
    // that same advance, without waiting for another frame.
    d.advance(1.69);
    EXPECT_EQ(j.lines.back(), "A enter");
    d.advance(0.01);
    EXPECT_EQ(j.lines.back(), "B enter");
}
