// The result layer on its own: its nodes per kind, the pop-in, the digit roll and its tick
// clock, and the continue item outside a quiz.
#include <gtest/gtest.h>

#include "app/GameDriver.h"
#include "app/Question/WinLayer.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using engine::Sprite;
using engine::Vec2;

namespace {
constexpr const char* kTick = "question/images/numVoid.mp3";
constexpr const char* kPopIn = "question/images/winVoid.mp3";
// Frames longer than the roll's interval: one roll step per frame, and 18 steps (0.63 s) from
// one tick to the next, well clear of the 0.6 s boundary.
constexpr double kStep = 0.035;
// The pop-in takes 0.5 s. 14 frames make 0.49 s and fall just short, so tests that want to see the
// first roll step run one frame less than this and then watch the next.
constexpr int kPopInFrames = 15;  // 0.525 s: the roll starts on the last of them

// A bare scene to hang the layer in. Members are built in order, so the driver is there before the
// scene is created and is destroyed after it.
struct Host {
    testkit::GameDriver d;
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    Host() { d.enter(scene); }
    // The scene takes over the layer, so the returned pointer is good until the layer is removed.
    // 300 is the tag by which the last test looks it up.
    WinLayer* show(int kind, int count) {
        auto layer = WinLayer::create(kind, count);
        scene->addChild(layer, 100, 300);
        return layer.get();
    }
    // Counts from the start of the host, since nothing clears the log; ticks of successive layers
    // add up.
    size_t ticks() const {
        // Kept in a local so that both iterators below belong to the same list.
        auto played = d.played();
        return size_t(std::count(played.begin(), played.end(), kTick));
    }
};

// Null for a layer that has no digits.
Sprite* digit(WinLayer& layer, int tag) { return layer.rootNode()->getChildByTag<Sprite>(tag); }
// Searches direct children only and returns the first match, so the caller must name the right
// parent: a picture on the panel is not found from the root.
Sprite* picture(engine::Node& parent, const std::string& path) {
    for (auto& c : parent.getChildren())
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->getSourcePath() == path) return s;
    return nullptr;
}
}  // namespace

TEST(WinLayerNodes, FacesTextsAndDigitsPerKind) {
    struct Case {
        int kind, count;
        const char *face, *text;
        // Says whether the text hangs on the root, next to the digits, or on the panel.
        bool textOnRoot, digits;
    } cases[] = {
        {0, 0, "question/images/lian1.png", "question/images/nuli.png", false, false},
        {1, 12, "question/images/lian2.png", "question/images/huode.png", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Host h;
        WinLayer& layer = *h.show(c.kind, c.count);
        auto* dim = dynamic_cast<engine::LayerColor*>(layer.getChildByTag(WinLayer::TAG_BLACK_BG));
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->getOpacity(), 100);
        EXPECT_EQ(dim->getColor(), (engine::Color3B{0, 0, 0}));
        engine::Node* root = layer.rootNode();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getPosition(), Vec2(1140, 640));
        // The layer starts invisible at scale 0. Positions can be checked now, before any frame
        // has run.
        EXPECT_EQ(root->getScale(), 0);

        Sprite* light = picture(*root, "question/images/guang.png");
        Sprite* panel = picture(*root, "question/images/finish.png");
        ASSERT_TRUE(light && panel);
        EXPECT_EQ(light->getPosition(), Vec2(0, 400));
        EXPECT_EQ(panel->getPosition(), Vec2(0, 181));
        EXPECT_DOUBLE_EQ(panel->getScale(), 1.2);
        const engine::Size p = panel->getContentSize();
        Sprite* face = picture(*panel, c.face);
        Sprite* text = picture(c.textOnRoot ? *root : *panel, c.text);
        ASSERT_TRUE(face && text);
        if (c.kind == 0) {
            EXPECT_EQ(face->getAnchorPoint(), Vec2(0, 1));
            // With its anchor on the top edge, the face hangs from the top of the panel whatever
            // the panel's height.
            EXPECT_EQ(face->getPosition(), Vec2(110, p.height));
            EXPECT_EQ(text->getAnchorPoint(), Vec2(0.5, 1));
            EXPECT_EQ(text->getPosition(), Vec2(p.width / 2 + 5, 245));
        } else {
            EXPECT_EQ(face->getAnchorPoint(), Vec2(0.5, 1));
            EXPECT_EQ(face->getPosition(), Vec2(p.width / 2, p.height));
            EXPECT_EQ(text->getPosition(), Vec2(0, -28));
            EXPECT_DOUBLE_EQ(text->getScale(), 1.2);
        }
        // NUMBER2 is the tens digit on the left and NUMBER3 the units digit on the right.
        for (auto [tag, x] :
             {std::pair{WinLayer::TAG_NUMBER2, -37.0}, {WinLayer::TAG_NUMBER3, 26.0}}) {
            Sprite* d = digit(layer, tag);
            // Both must exist for kind 1 and both must be missing for kind 0; a missing one ends
            // the checks for that tag.
            ASSERT_EQ(d != nullptr, c.digits);
            if (!d) continue;
            EXPECT_EQ(d->getPosition(), Vec2(x, -20));
            EXPECT_EQ(d->getTextureRect().origin, Vec2(0, 450));  // 0 until the roll
            EXPECT_EQ(d->getTextureRect().size, engine::Size(33, 50));
        }
        engine::MenuItem* item = layer.continueItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), WinLayer::TAG_CONTINUE);
        EXPECT_EQ(item->getPosition(), Vec2(220, -227));
        EXPECT_DOUBLE_EQ(item->getPressedSprite()->getScale(), 0.9);

        // Pop-in: 1.1 at 0.3 s, 1 at 0.5 s, then the pop-in sound.
        h.d.advance(0.3);
        EXPECT_NEAR(root->getScale(), 1.1, 1e-9);
        EXPECT_FALSE(layer.rollStarted());
        EXPECT_TRUE(h.d.played().empty());
        // Reaches the end of the pop-in at 0.5 s and adds a frame, in which the sound and the roll
        // can start.
        h.d.advance(0.2 + 1.0 / 60);
        EXPECT_DOUBLE_EQ(root->getScale(), 1);
        EXPECT_TRUE(layer.rollStarted());
        // Compares the whole list, so the roll's first step must not tick yet.
        EXPECT_EQ(h.d.played(), std::vector<std::string>{kPopIn});
    }
}

TEST(WinLayerRoll, UnitsRollFirstThenTensStepByStep) {
    // The step counts follow 18 + 5 × digit: units 5 take 43 steps, 7 take 53 and 9 take 63. A
    // zero still rolls its 18, as the tens of 7 and the units of 10 show.
    struct Case {
        int kind, count;
        int unitsSteps, tensSteps;
    } cases[] = {
        {1, 15, 43, 23}, {1, 10, 18, 23}, {1, 7, 53, 18}, {1, 99, 63, 63}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        Host h;
        WinLayer& layer = *h.show(c.kind, c.count);
        // Stops one frame before the roll, so that the loop sees its very first step.
        h.d.frames(kPopInFrames - 1, kStep);
        ASSERT_FALSE(layer.rollStarted());
        int units = 0, tens = 0;
        // The longest roll, 99, needs 63 + 63 = 126 frames. The rest would reveal a window that
        // doesn't stop.
        for (int frame = 0; frame < 200; ++frame) {
            // Positions before the frame. Any difference after it is that frame's step.
            const int u = layer.unitsTop(), t = layer.tensTop();
            h.d.frames(1, kStep);
            if (layer.unitsTop() != u) {
                EXPECT_EQ(layer.unitsTop(), u - WinLayer::SPEED_ROLL);
                EXPECT_EQ(tens, 0) << "units roll after the tens";
                ++units;
            }
            if (layer.tensTop() != t) {
                EXPECT_EQ(layer.tensTop(), t - WinLayer::SPEED_ROLL);
                ++tens;
            }
            // Adds two truth values: at most one of the windows may move in a frame.
            EXPECT_LE((layer.unitsTop() != u) + (layer.tensTop() != t), 1);
        }
        EXPECT_EQ(units, c.unitsSteps);
        EXPECT_EQ(tens, c.tensSteps);
        // A layer of kind 0 has no digit sprites to read, so for it only the silence is checked.
        if (c.kind == 1) {
            // Each window rests on its digit's cell.
            EXPECT_EQ(digit(layer, WinLayer::TAG_NUMBER3)->getTextureRect().origin.y,
                      WinLayer::digitTop(c.count % 10));
            EXPECT_EQ(digit(layer, WinLayer::TAG_NUMBER2)->getTextureRect().origin.y,
                      WinLayer::digitTop(c.count / 10));
        } else {
            EXPECT_EQ(h.ticks(), 0u);
        }
    }
}

TEST(WinLayerRoll, TickClockIsSharedByTheLayersOfARun) {
    Host h;
    WinLayer& first = *h.show(1, 15);
    h.d.frames(kPopInFrames, kStep);  // the roll's first step
    ASSERT_TRUE(first.rollStarted());
    EXPECT_EQ(h.ticks(), 0u);
    // 66 steps in all: a tick on steps 18, 36 and 54, never two within 0.6 s.
    h.d.frames(16, kStep);
    EXPECT_EQ(h.ticks(), 0u);
    h.d.frames(1, kStep);
    EXPECT_EQ(h.ticks(), 1u);
    // The first 18 steps are done, so 48 more complete the 66 of count 15: 43 for the units and 23
    // for the tens.
    h.d.frames(65 - 17, kStep);
    EXPECT_EQ(h.ticks(), 3u);
    // The last tick came on step 54 and set the clock to 0; 12 steps have passed since.
    EXPECT_NEAR(WinLayer::tickClock(), 12 * kStep, 1e-9);
    // The clock runs on after the roll.
    h.d.frames(10, kStep);
    EXPECT_EQ(h.ticks(), 3u);
    EXPECT_NEAR(WinLayer::tickClock(), 22 * kStep, 1e-9);
    first.removeFromParent();

    // A later layer inherits the clock, already past 0.6 s: it ticks on its first step.
    WinLayer& second = *h.show(1, 3);
    // The clock stands still while no layer is rolling: after the whole pop-in but its last frame
    // it has the value the first layer left.
    h.d.frames(kPopInFrames - 1, kStep);
    EXPECT_NEAR(WinLayer::tickClock(), 22 * kStep, 1e-9);
    h.d.frames(1, kStep);
    ASSERT_TRUE(second.rollStarted());
    EXPECT_EQ(h.ticks(), 4u);
    // The clock had reached 0.805 s. It drops to 0 on a tick and doesn't carry the excess over.
    EXPECT_NEAR(WinLayer::tickClock(), 0, 1e-9);
}

TEST(WinLayerContinue, OutsideAQuizItStillPopsOutAndLeaves) {
    Host h;
    WinLayer* layer = h.show(0, 0);
    h.d.advance(0.6);
    // Taken while the layer is up, so its own timer is included in the number.
    const size_t entries = h.d.rt().scheduler().totalEntries();
    h.d.tapNode(*layer->continueItem());
    EXPECT_TRUE(h.d.consoleHas("outside a quiz scene"));
    // The pop-out mirrors the pop-in: up to 1.1 in 0.2 s, then down to 0 in 0.3 s.
    h.d.advance(0.2);
    EXPECT_NEAR(layer->rootNode()->getScale(), 1.1, 1e-9);
    h.d.advance(0.3);
    EXPECT_NEAR(layer->rootNode()->getScale(), 0, 1e-9);
    // Shrunk to nothing, but still in the scene for a further 0.05 s. After the removal below, the
    // layer pointer must not be dereferenced.
    ASSERT_EQ(h.scene->getChildByTag(300), layer);
    h.d.advance(0.05 + 1.0 / 60);
    EXPECT_EQ(h.scene->getChildByTag(300), nullptr);
    EXPECT_EQ(h.d.rt().scheduler().totalEntries(), entries - 1);  // the roll's timer is gone
}
