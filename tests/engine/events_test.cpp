// Touch and key dispatch: claiming, swallowing, topmost first, hidden versus covered.
#include "engine/events/Events.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/Driver.h"

using namespace engine;
using testkit::Driver;

namespace {
// Makes touch listeners that write "name phase" into one shared log, so the order across several
// nodes can be compared. The listeners capture this, so the probe must exist whenever a touch is
// dispatched.
struct Probe {
    std::vector<std::string> log;
    // claim is what the began handler returns, and decides whether the listener gets the rest of
    // the touch. swallow is separate, and decides whether nodes further down are asked at all.
    // name is captured by value because the argument is gone when the handlers run.
    TouchListenerPtr listen(const std::string& name, bool claim, bool swallow) {
        auto l = std::make_shared<TouchListener>();
        l->swallowTouches = swallow;
        l->onTouchBegan = [this, name, claim](Touch&) {
            log.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch&) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch&) { log.push_back(name + " ended"); };
        return l;
    }
};
}  // namespace

// The listeners are added bottom first, so the order in the log comes from drawing order and not
// from registration. "low" refuses the touch and hears nothing more; "high" claims it without
// swallowing, so the scene is still asked and gets the rest too.
TEST(Events, TopmostDrawnFirstAndOnlyClaimersGetTheRest) {
    Driver d;
    auto scene = Scene::create();
    auto low = Node::create(), high = Node::create();
    scene->addChild(low, 1);
    scene->addChild(high, 2);
    d.enter(scene);
    Probe p;
    events().addTouchListener(p.listen("scene", true, false), scene.get());
    events().addTouchListener(p.listen("low", false, false), low.get());
    events().addTouchListener(p.listen("high", true, false), high.get());
    d.down(1, 1);
    d.move(2, 2);
    d.up(2, 2);
    EXPECT_EQ(p.log,
              (std::vector<std::string>{"high began", "low began", "scene began", "high moved",
                                        "scene moved", "high ended", "scene ended"}));
}

// Here the top node both claims and swallows, so the scene, though willing to claim, never hears
// of the touch, not even its began.
TEST(Events, SwallowingStopsTheBeganAtTheClaimer) {
    Driver d;
    auto scene = Scene::create();
    auto top = Node::create();
    scene->addChild(top);
    d.enter(scene);
    Probe p;
    events().addTouchListener(p.listen("scene", true, false), scene.get());
    events().addTouchListener(p.listen("top", true, true), top.get());
    d.tap(1, 1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"top began", "top ended"}));
}

TEST(Events, HiddenNodesTakeNoTouchesCoveredOnesDo) {
    Driver d;
    auto scene = Scene::create();
    auto parent = Node::create();
    auto child = Node::create();
    auto cover = Node::create();
    parent->addChild(child);
    scene->addChild(parent, 0);
    scene->addChild(cover, 5);  // drawn over, takes nothing itself
    d.enter(scene);
    Probe p;
    events().addTouchListener(p.listen("child", true, false), child.get());
    d.tap(1, 1);
    // One tap logs two lines, began and ended. The node drawn over the child has no listener, so
    // it does not block the touch.
    EXPECT_EQ(p.log.size(), 2u);
    // Hiding the parent is enough: the child's own visible flag is untouched, yet the second tap
    // adds nothing to the log.
    parent->setVisible(false);
    d.tap(1, 1);
    EXPECT_EQ(p.log.size(), 2u);
}

TEST(Events, ListenersEndWithTheirNode) {
    Driver d;
    auto scene = Scene::create();
    auto n = Node::create();
    scene->addChild(n);
    d.enter(scene);
    Probe p;
    events().addTouchListener(p.listen("n", true, false), n.get());
    d.down(1, 1);
    // Taking the node out of the scene and dropping the last reference destroys it while its touch
    // is still open. The release must then find no listener, so "n ended" is missing and the
    // listener count is back at 0.
    n->removeFromParent();  // mid-touch
    n.reset();
    d.up(1, 1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"n began"}));
    EXPECT_EQ(events().listenerCount(), 0u);
}

TEST(Events, KeyReleaseReachesListenersOfTheRunningScene) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    std::vector<KeyCode> keys;
    auto l = std::make_shared<KeyListener>();
    l->onKeyReleased = [&](KeyCode k) { keys.push_back(k); };
    events().addKeyListener(l, scene.get());
    d.key(KeyCode::Back);
    d.key(KeyCode::Menu);
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Menu}));
    // The running scene changes and the test drops its reference to the old one. The test still
    // holds the listener l itself, but that does not keep it registered, so the last key adds
    // nothing.
    d.enter(Scene::create());
    scene.reset();
    d.key(KeyCode::Back);
    EXPECT_EQ(keys.size(), 2u);
}

TEST(Events, NodeTouchHandlerGetsPhasesAndClaimsWithBegan) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    std::vector<std::string> phases;
    // Captured by reference, so changing it later changes the handler's answer. With false the tap
    // yields just "began 5"; with true the next touch goes on to "moved 8" and "ended 9".
    bool claim = false;
    scene->setTouchHandler([&](const std::string& phase, double x, double) {
        phases.push_back(phase + " " + std::to_string(int(x)));
        return claim;
    });
    d.tap(5, 5);
    claim = true;
    d.down(7, 1);
    d.move(8, 1);
    d.up(9, 1);
    EXPECT_EQ(phases, (std::vector<std::string>{"began 5", "began 7", "moved 8", "ended 9"}));
}

// Topmost first across drawing orders below zero; a node's own listeners in their order.
TEST(Events, NodesAreAskedInReverseDrawingOrder) {
    Driver d;
    auto scene = Scene::create();
    auto parent = Node::create(), under = Node::create(), over = Node::create();
    parent->addChild(under, -1);  // drawn before its parent
    parent->addChild(over, 1);
    scene->addChild(parent);
    d.enter(scene);
    Probe p;
    events().addTouchListener(p.listen("under", false, false), under.get());
    // Two listeners on one node are asked in the order they were added, although the nodes
    // themselves are asked in reverse drawing order. The nodes are drawn as under, parent, over,
    // hence over, parent, parent2, under in the log.
    events().addTouchListener(p.listen("parent", false, false), parent.get());
    events().addTouchListener(p.listen("parent2", false, false), parent.get());
    events().addTouchListener(p.listen("over", false, false), over.get());
    // This node was never added to the scene, so its listener is registered but not asked.
    auto outside = Node::create();  // not in the running scene
    events().addTouchListener(p.listen("outside", false, false), outside.get());
    d.down(1, 1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"over began", "parent began", "parent2 began",
                                               "under began"}));
}

// A handler may remove listeners not yet asked, or add some: neither is asked this time.
TEST(Events, HandlersMayRemoveOrAddListenersDuringADispatch) {
    Driver d;
    auto scene = Scene::create();
    auto a = Node::create(), b = Node::create();
    scene->addChild(a, 2);
    scene->addChild(b, 1);
    d.enter(scene);
    Probe p;
    // It would claim the touch and so leave lines in the log if it were asked during the dispatch
    // that adds it.
    auto added = p.listen("added", true, false);
    auto first = p.listen("a", false, false);
    first->onTouchBegan = [&](Touch&) {
        p.log.push_back("a began");
        // Node a has drawing order 2 and b has 1, so a is asked first and b's listener is gone
        // before its turn.
        events().removeListenersFor(b.get());
        events().addTouchListener(added, scene.get());
        return false;
    };
    events().addTouchListener(first, a.get());
    events().addTouchListener(p.listen("b", true, false), b.get());
    d.tap(1, 1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"a began"}));

    std::vector<std::string> keys;
    auto second = std::make_shared<KeyListener>();
    second->onKeyReleased = [&](KeyCode) { keys.push_back("second"); };
    auto later = std::make_shared<KeyListener>();
    later->onKeyReleased = [&](KeyCode) { keys.push_back("later"); };
    auto firstKey = std::make_shared<KeyListener>();
    firstKey->onKeyReleased = [&](KeyCode) {
        keys.push_back("first");
        // The same rule for keys: second is removed before its turn, and later is added too late
        // for this dispatch.
        events().removeKeyListener(second.get());
        events().addKeyListener(later, scene.get());
    };
    events().addKeyListener(firstKey, scene.get());
    events().addKeyListener(second, scene.get());
    d.key(KeyCode::Back);
    EXPECT_EQ(keys, (std::vector<std::string>{"first"}));
    keys.clear();
    // On the second key the first handler runs again, removing second once more and adding later
    // again. Removing a listener that is already gone has no effect, and later is asked a single
    // time.
    d.key(KeyCode::Back);
    EXPECT_EQ(keys, (std::vector<std::string>{"first", "later"}));
}

namespace {
// Held by a listener: removes another listener when the last holder lets go, while the test
// that made it runs.
struct RemovesOnEnd {
    // A plain pointer, used to name the listener to remove. Whoever creates this object has to
    // keep that listener alive, as the test does with second.
    const KeyListener* other;
    // Tells whether the test is still running. Once the test's own flag is destroyed lock() gives
    // null and the destructor does nothing, so it does not call events() while the driver is being
    // taken down.
    std::weak_ptr<bool> armed;
    ~RemovesOnEnd() {
        if (armed.lock()) events().removeKeyListener(other);
    }
};
}  // namespace

// What a listener holds may end with it and remove another listener of the same node, whatever
// came and went meanwhile: each listener leaves once.
TEST(Events, AListenerEndingWithItsNodeMayRemoveAnotherOfIt) {
    for (int churn = 0; churn <= 40; ++churn) {
        SCOPED_TRACE("listeners that came and went meanwhile: " + std::to_string(churn));
        Driver d;
        auto scene = Scene::create();
        d.enter(scene);
        // Declared after the driver, so it is destroyed first and disarms any RemovesOnEnd that is
        // still left at teardown.
        const auto armed = std::make_shared<bool>(true);
        auto n = Node::create();
        scene->addChild(n);
        auto second = std::make_shared<KeyListener>();
        auto first = std::make_shared<KeyListener>();
        // The shared pointer lets copies of the lambda share one RemovesOnEnd, so its destructor
        // runs once, when the last copy goes, and not for every copy.
        first->onKeyReleased = [end = std::shared_ptr<RemovesOnEnd>(
                                    new RemovesOnEnd{second.get(), armed})](KeyCode) {};
        // Moved in, so the test keeps no reference and this listener ends when its node does.
        // second is passed by copy, which leaves the test holding it and the pointer in
        // RemovesOnEnd valid.
        events().addKeyListener(std::move(first), n.get());
        events().addKeyListener(second, n.get());
        // Adds and removes up to 40 listeners on another node, so that the node's end is tried
        // after differing amounts of coming and going in the listener bookkeeping.
        for (int i = 0; i < churn; ++i) {
            auto passing = std::make_shared<KeyListener>();
            events().addKeyListener(passing, scene.get());
            events().removeKeyListener(passing.get());
        }
        n->removeFromParent();
        // Destroying the node ends first, whose held object then asks to remove second while the
        // node's listeners are already being cleared. A count of exactly 0 shows that neither was
        // left behind nor counted out twice.
        n.reset();
        EXPECT_EQ(events().listenerCount(), 0u);
    }
}

// A removed key listener lets go of what it holds at once, or, removed by a handler, once the
// dispatch ends.
TEST(Events, ARemovedKeyListenerLetsGoOfWhatItHolds) {
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    // Builds a listener whose callback owns the only lasting reference to an int, since the local
    // one ends on return. The weak pointer therefore expires exactly when the callback is
    // destroyed.
    const auto holding = [](std::weak_ptr<int>& watch) {
        auto held = std::make_shared<int>(0);
        watch = held;
        auto l = std::make_shared<KeyListener>();
        l->onKeyReleased = [held](KeyCode) {};
        return l;
    };

    std::weak_ptr<int> removed;
    auto listener = holding(removed);
    events().addKeyListener(listener, scene.get());
    events().removeKeyListener(listener.get());
    // The test's own reference has to go as well, or it would keep the callback alive. Expiry
    // after that shows that the event system kept no copy.
    listener.reset();
    EXPECT_TRUE(removed.expired());

    std::weak_ptr<int> ended;
    auto n = Node::create();
    scene->addChild(n);
    // The listener is handed over without being kept here, so the end of the node alone must free
    // it.
    events().addKeyListener(holding(ended), n.get());
    n->removeFromParent();
    n.reset();
    EXPECT_TRUE(ended.expired());

    std::weak_ptr<int> removedByHandler;
    auto victim = holding(removedByHandler);
    auto remover = std::make_shared<KeyListener>();
    bool heldThroughTheDispatch = false;
    // Captures the plain pointer: a shared one would keep the victim alive and hide whether it was
    // let go.
    remover->onKeyReleased = [&, v = victim.get()](KeyCode) {
        events().removeKeyListener(v);
        // Looked at from inside the dispatch, the victim's callback must still exist even though
        // it has just been removed. After d.key returns the same pointer must have expired.
        heldThroughTheDispatch = !removedByHandler.expired();
    };
    events().addKeyListener(remover, scene.get());
    // Moved in, which leaves the event system as the sole owner. What happens to the int then
    // depends on when that system lets go.
    events().addKeyListener(std::move(victim), scene.get());
    d.key(KeyCode::Back);
    EXPECT_TRUE(heldThroughTheDispatch);
    EXPECT_TRUE(removedByHandler.expired());
}
