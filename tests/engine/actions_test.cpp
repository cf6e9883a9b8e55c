// Actions on the simulated clock: exact delays whatever the frame size, overshoot carried
// across sequences, easings, and the rules that tie actions to their node.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Scene.h"
#include "support/Driver.h"

using namespace engine;
using testkit::Driver;

namespace {
// The node joins the scene before the scene is entered, so an action given to it afterwards starts
// with the next frame. The caller gets only the node; the scene is left to the driver.
std::shared_ptr<Node> runningNode(Driver& d) {
    auto scene = Scene::create();
    auto n = Node::create();
    scene->addChild(n);
    d.enter(scene);
    return n;
}
}  // namespace

TEST(Actions, DelayFiresAtItsTimeWhateverTheFrameSize) {
    for (double frame : {1.0 / 60, 1.0 / 30, 0.1, 0.017, 0.5}) {
        // A new driver for each frame size starts the clock at zero, so firedAt can be compared
        // with 1.7 directly. With 0.5 s frames the clock goes 1.5, 2.0 and the call comes at 2.0,
        // inside the allowed 1.7 to 2.2.
        Driver d;
        auto n = runningNode(d);
        double firedAt = -1;
        n->runAction(sequence(delay(1.7), callFunc([&] { firedAt = d.rt().simulatedTime(); })));
        while (d.rt().simulatedTime() < 3 && firedAt < 0) d.rt().frame(frame);
        // Fires in the first frame that reaches 1.7 s.
        EXPECT_GE(firedAt, 1.7 - 1e-6) << frame;
        EXPECT_LT(firedAt, 1.7 + frame) << frame;
    }
    Driver d;
    auto n = runningNode(d);
    bool fired = false;
    n->runAction(sequence(delay(1.7), callFunc([&] { fired = true; })));
    d.advance(1.69);
    EXPECT_FALSE(fired);
    d.advance(0.01);
    EXPECT_TRUE(fired);
}

TEST(Actions, SequenceCarriesOvershootIntoTheNextAction) {
    Driver d;
    auto n = runningNode(d);
    n->runAction(sequence(delay(1.0), std::make_shared<MoveBy>(1.0, Vec2(100, 0))));
    d.rt().frame(0.6);
    d.rt().frame(0.6);  // 0.2 s into the move
    // 1.2 s have passed and the delay took 1.0 of them. A sequence that dropped the overshoot
    // would still have the node at 0 here.
    EXPECT_NEAR(n->getPositionX(), 20, 1e-9);
    // The clock reaches 2.1 s, 0.1 s past the end of the move; the node must stop at 100 and not
    // run on to 110.
    d.rt().frame(0.9);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-9);
}

TEST(Actions, RepeatRunsNTimesAndForeverUntilStopped) {
    Driver d;
    auto n = runningNode(d);
    int count = 0;
    n->runAction(std::make_shared<Repeat>(sequence(delay(0.5), callFunc([&] { ++count; })), 3));
    // The three rounds are over after 1.5 s; the rest of the time shows that no fourth follows.
    d.advance(10);
    EXPECT_EQ(count, 3);
    int ever = 0;
    n->runAction(std::make_shared<RepeatForever>(sequence(delay(0.25), callFunc([&] { ++ever; }))));
    // Calls fall at 0.25, 0.5, 0.75 and 1.0 s, the last one exactly on the end of this advance.
    d.advance(1.0);
    EXPECT_EQ(ever, 4);
    n->stopAllActions();
    d.advance(1.0);
    EXPECT_EQ(ever, 4);
}

TEST(Actions, IntervalsReachTheirEndValues) {
    Driver d;
    auto n = runningNode(d);
    n->setPosition(10, 10);
    // From 350 to 10 the short way is 20 degrees forward, so the node passes 360 at half time and
    // ends at 370. The angle is not wrapped back to 10.
    n->setRotation(350);
    n->runAction(spawn(std::make_shared<MoveTo>(0.5, Vec2(110, 60)),
                       std::make_shared<RotateTo>(0.5, 10),  // the short way, through 360
                       std::make_shared<ScaleTo>(0.5, 2.0, -1.0),
                       std::make_shared<FadeTo>(0.5, 100)));
    d.advance(0.25);
    EXPECT_NEAR(n->getRotation(), 360, 1e-6);
    d.advance(0.25);
    // Position, scale and opacity are compared exactly: the last step has to set the end value
    // itself, not a sum of small steps that comes close to it.
    EXPECT_EQ(n->getPosition(), Vec2(110, 60));
    EXPECT_NEAR(n->getRotation(), 370, 1e-6);
    EXPECT_EQ(n->getScaleX(), 2.0);
    EXPECT_EQ(n->getScaleY(), -1.0);
    EXPECT_EQ(n->getOpacity(), 100);
}

TEST(Actions, JumpRisesToItsHeightAndLandsOnTheTarget) {
    Driver d;
    auto n = runningNode(d);
    n->runAction(std::make_shared<JumpTo>(1.0, Vec2(200, 0), 200, 1));
    // Half time of a single jump is its top: the full height of 200, with x halfway along at 100.
    d.advance(0.5);
    EXPECT_NEAR(n->getPositionY(), 200, 1e-6);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-6);
    d.advance(0.5);
    EXPECT_EQ(n->getPosition(), Vec2(200, 0));
}

TEST(Actions, EasingCurves) {
    // The table takes curves that need nothing but t. elasticOut and easeOut have a second
    // parameter and are checked below it.
    struct Case {
        const char* name;
        double (*f)(double);
        double t, expected;
    } cases[] = {
        {"sineIn", easing::sineIn, 0.5, 1 - std::cos(M_PI / 4)},
        {"sineOut", easing::sineOut, 0.5, std::sin(M_PI / 4)},
        {"sineInOut", easing::sineInOut, 0.25, 0.5 * (1 - std::cos(M_PI / 4))},
        {"bounceOut end", easing::bounceOut, 1, 1},
        {"bounceIn start", easing::bounceIn, 0, 0},
        {"bounceInOut mid", easing::bounceInOut, 0.5, 0.5},
        {"backOut end", easing::backOut, 1, 1},
        {"backIn dips", easing::backIn, 0.2, 0.04 * (2.70158 * 0.2 - 1.70158)},
    };
    // backIn at 0.2 is expected at about -0.046: the curve goes below zero before it rises.
    for (auto c : cases) EXPECT_NEAR(c.f(c.t), c.expected, 1e-9) << c.name;
    EXPECT_EQ(easing::elasticOut(0, 0.3), 0);
    // The formula used in the next check would give about 1.0005 at t = 1, so the exact 1 has to
    // come from treating the end separately.
    EXPECT_EQ(easing::elasticOut(1, 0.3), 1);
    // 0.075 is a quarter of the period 0.3. The sine is -1 at this point, so the expected value is
    // 1 - 0.125 = 0.875.
    EXPECT_NEAR(easing::elasticOut(0.3, 0.3),
                std::pow(2, -3) * std::sin((0.3 - 0.075) * 2 * M_PI / 0.3) + 1, 1e-12);
    // easeOut raises t to 1 / rate: the square root of 0.25 is 0.5.
    EXPECT_NEAR(easing::easeOut(0.25, 2), 0.5, 1e-12);
}

TEST(Actions, EasingsNest) {
    Driver d;
    auto n = runningNode(d);
    // The outer easing bends time first: the share at t is elasticOut(sineIn(t)).
    n->runAction(easeSineIn(easeElasticOut(std::make_shared<RotateBy>(1.7, -45), 0.3)));
    d.advance(0.85);
    // sineIn(0.5) is about 0.293 and elasticOut of that about 0.87. Nested the other way round the
    // share would be about 1.02, so this check tells the two orders apart.
    double share = easing::elasticOut(easing::sineIn(0.5), 0.3);
    EXPECT_NEAR(n->getRotation(), -45 * share, 1e-6);
    d.advance(0.85);
    EXPECT_NEAR(n->getRotation(), -45, 1e-9);
}

TEST(Actions, ActionsWaitUntilTheNodeEntersAndEndWithIt) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    auto n = Node::create();
    bool fired = false;
    // The node has no parent yet. The action is kept but not stepped, however long the clock runs.
    n->runAction(sequence(delay(0.5), callFunc([&] { fired = true; })));
    d.advance(1);
    EXPECT_FALSE(fired);  // not running yet
    scene->addChild(n);
    d.advance(0.5);
    EXPECT_TRUE(fired);

    bool late = false;
    auto m = Node::create();
    scene->addChild(m);
    m->runAction(sequence(delay(0.5), callFunc([&] { late = true; })));
    m->removeFromParent();
    // The parent let go of the node on the line above and the test lets go here, with the delay
    // still pending.
    m.reset();
    d.advance(1);
    EXPECT_FALSE(late);
}

TEST(Actions, RemoveSelfInsideASequenceEndsTheRest) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    auto n = Node::create();
    // The tag lets the test look for the node after it has given up its own pointer.
    scene->addChild(n, 0, 7);
    bool after = false;
    n->runAction(
        sequence(delay(0.1), std::make_shared<RemoveSelf>(), callFunc([&] { after = true; })));
    // From here the test holds no pointer to the node, so RemoveSelf may release it while its own
    // sequence is being stepped.
    n.reset();
    d.advance(0.5);
    EXPECT_EQ(scene->getChildByTag(7), nullptr);
    EXPECT_FALSE(after);
}

TEST(Actions, CallbackErrorsAreReportedAndTheRunGoesOn) {
    Driver d;
    auto n = runningNode(d);
    int after = 0;
    n->runAction(
        sequence(callFunc([] { throw std::runtime_error("boom"); }), callFunc([&] { ++after; })));
    d.advance(0.1);
    // The failed call counts as finished: the sequence moves on to the second call, and neither is
    // tried again.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(d.consoleHas("APP ERROR: boom"));
}

// What an action may do to the actions being stepped: add more (they start next frame),
// remove its own node or another node's actions. Nodes a, b and c each run a logging action
// every frame; a's first action also runs `act` once, on its first step.
TEST(Actions, AnActionMayChangeTheActionsWhileTheyAreStepped) {
    struct Case {
        const char* name;
        std::function<void(Scene&, Node& a, Node& b, std::function<ActionPtr(std::string)> log)>
            act;
        // The names logged in the frame in which `act` runs, and in the one after it.
        std::vector<std::string> frame1, frame2;
    };
    const std::vector<Case> cases = {
        {"adds one to its own node and one to another",
         [](Scene&, Node& a, Node& b, auto log) {
             a.runAction(log("a2"));
             b.runAction(log("b2"));
         },
         {"a", "b", "c"},
         {"a", "a2", "b", "b2", "c"}},
        {"stops the actions of a node stepped after it",
         [](Scene&, Node&, Node& b, auto) { b.stopAllActions(); },
         {"a", "c"},
         {"a", "c"}},
        {"removes and releases its own node",
         [](Scene& s, Node&, Node&, auto) { s.removeChildByTag(1); },
         {"b", "c"},
         {"b", "c"}},
        {"removes a node stepped after it, then gives a new node an action",
         [](Scene& s, Node&, Node&, auto log) {
             // The new node may be given the memory that b just freed, so records kept by node
             // address must not take one for the other.
             s.removeChildByTag(2);
             auto n = Node::create();
             s.addChild(n);
             n->runAction(log("new"));
         },
         {"a", "c"},
         {"a", "c", "new"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        auto scene = Scene::create();
        d.enter(scene);
        std::vector<std::string> log;
        // Logs its name at every step, for ever.
        struct Logging : Action {
            std::vector<std::string>* log;
            std::string name;
            double step(double) override {
                log->push_back(name);
                return 0;
            }
            bool isDone() const override { return false; }
        };
        auto logging = [&](std::string name) -> ActionPtr {
            auto a = std::make_shared<Logging>();
            a->log = &log;
            a->name = std::move(name);
            return a;
        };
        // Plain pointers, so that the scene alone owns the nodes and a removal in `act` really
        // releases them. After the first frame some may dangle and must not be used.
        std::vector<Node*> nodes;
        for (int i = 1; i <= 3; ++i) {
            auto n = Node::create();
            scene->addChild(n, 0, i);
            nodes.push_back(n.get());
        }
        Node &a = *nodes[0], &b = *nodes[1];
        bool acted = false;
        // Added before the logging actions, so it is the first thing stepped in the frame. In the
        // case that removes node a, this is why "a" is never logged.
        a.runAction(callFunc([&] {
            acted = true;
            c.act(*scene, a, b, logging);
        }));
        for (Node* n : nodes) n->runAction(logging(std::string(1, char('a' + n->getTag() - 1))));
        d.frames(1);
        // Without this, a case whose expected log happens to match could pass although `act` never
        // ran.
        EXPECT_TRUE(acted);
        EXPECT_EQ(log, c.frame1);
        log.clear();
        d.frames(1);
        EXPECT_EQ(log, c.frame2);
    }
}
