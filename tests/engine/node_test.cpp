// Scene-graph rules: drawing order, tags, transforms, bounding boxes and space conversion.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Driver.h"

using namespace engine;
using testkit::Driver;

namespace {
// Collects tags in the order walkInDrawOrder visits the nodes. The walk includes the root, which
// is left out by address because tags need not be unique.
std::vector<int> drawOrderTags(Node& root) {
    std::vector<int> tags;
    root.walkInDrawOrder([&](Node* n) {
        if (n != &root) tags.push_back(n->getTag());
    });
    return tags;
}

// The anchor is put in the middle so that setPosition places the centre of the box, and scale and
// rotation work about that centre.
std::shared_ptr<Node> sized(double w, double h) {
    auto n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint({0.5, 0.5});
    return n;
}
}  // namespace

TEST(Node, DrawingOrderThenOrderOfArrivalAndResettingMakesLatest) {
    Driver d;
    auto root = Node::create();
    root->addChild(Node::create(), 1, 10);
    root->addChild(Node::create(), 0, 11);
    root->addChild(Node::create(), 1, 12);
    root->addChild(Node::create(), -1, 13);
    // Orders -1 and 0 come first; 10 and 12 tie at order 1 and keep their order of arrival.
    EXPECT_EQ(drawOrderTags(*root), (std::vector<int>{13, 11, 10, 12}));
    root->getChildByTag(10)->setLocalZOrder(1);  // same order, now the latest of it
    EXPECT_EQ(drawOrderTags(*root), (std::vector<int>{13, 11, 12, 10}));
}

TEST(Node, RemoveChildByTagRemovesOneChild) {
    Driver d;
    auto root = Node::create();
    root->addChild(Node::create(), 0, 5);
    root->addChild(Node::create(), 0, 5);
    // Both children carry tag 5, yet a single call may take only one of them.
    root->removeChildByTag(5);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    root->removeChildByTag(99);  // absent: nothing
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST(Node, BoundingBoxFollowsScaleMirrorAndRotation) {
    Driver d;
    struct Case {
        double sx, sy, rot;
        Rect box;
    } cases[] = {
        {1, 1, 0, {50, 80, 100, 40}},
        {2, 1, 0, {0, 80, 200, 40}},
        {-1, 1, 0, {50, 80, 100, 40}},  // mirrored: same box
        {1, 1, 90, {80, 50, 40, 100}},
        {1, 1, 45, {100 - 49.4975, 100 - 49.4975, 98.995, 98.995}},  // (100 + 40) / sqrt 2
    };
    // Each box is left, bottom, width and height. The unscaled node is centred on (100, 100), so
    // its box starts at 100 - 50 = 50 and 100 - 20 = 80; a quarter turn swaps the sides and gives
    // 80 and 50. A mirrored node must still report a positive width.
    for (auto c : cases) {
        auto n = sized(100, 40);
        n->setPosition(100, 100);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        Rect b = n->getBoundingBox();
        EXPECT_NEAR(b.minX(), c.box.minX(), 1e-3) << c.sx << " " << c.rot;
        EXPECT_NEAR(b.minY(), c.box.minY(), 1e-3);
        EXPECT_NEAR(b.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.box.size.height, 1e-3);
    }
}

TEST(Node, RotationIsClockwiseAndSpacesConvertBothWays) {
    Driver d;
    auto parent = Node::create();
    parent->setPosition(1140, -230);
    parent->setRotation(90);  // clockwise: the node's up points to the screen's right
    auto child = Node::create();
    child->setPosition(0, 100);
    parent->addChild(child);
    // The child sits 100 above its parent's origin. The clockwise quarter turn sends that offset
    // to the right, giving 1140 + 100 = 1240 with y unchanged. The tolerance is there because the
    // sine and cosine of the turn are not exact in floating point.
    Vec2 w = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(w.x, 1240, 1e-9);
    EXPECT_NEAR(w.y, -230, 1e-9);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(Node, ScenesAndLayersSpanTheVisibleAreaFromTheirCorner) {
    Driver d({.width = 1024, .height = 768});
    auto layer = Layer::create();
    // The design height stays 1280, so the width follows the screen's shape: 1024 * 1280 / 768 =
    // 1706.67.
    EXPECT_NEAR(layer->getContentSize().width, 1706.67, 0.01);
    layer->setPosition(10, 20);
    // The layer's position is that of its lower-left corner; an anchor shifting it by part of its
    // size would move this point.
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(10, 20));
}

TEST(Node, MissingPictureGivesOneLineAndAnEmptySprite) {
    Driver d;
    // A missing picture still yields a sprite, not null, so callers can use the result at once.
    auto s = Sprite::create("no/such/picture.png");
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    EXPECT_EQ(d.consoleCount("file not found: no/such/picture.png"), 1u);
    auto f = Sprite::createWithSpriteFrameName("nothing.png");
    EXPECT_EQ(f->getContentSize(), Size(0, 0));
    EXPECT_TRUE(d.consoleHas("nothing.png"));
}

TEST(Node, ReleasingATreeLeavesNoLiveNodes) {
    // Counted before the driver exists and compared after it is gone, so nodes held by the driver
    // itself don't disturb the result.
    size_t before = Node::liveCount();
    {
        Driver d;
        auto scene = Scene::create();
        for (int i = 0; i < 10; ++i) {
            auto n = Node::create();
            n->addChild(Node::create());
            scene->addChild(n);
        }
        d.enter(scene);
        // Drops the test's own reference first; entering another scene then has to let go of the
        // whole tree of 21 nodes. A child that owned its parent would form a cycle and keep the
        // count up.
        scene.reset();
        d.enter(Scene::create());
    }
    EXPECT_EQ(Node::liveCount(), before);
}

// Children removed in any order, also from the exit hook of one being removed, leave the
// others in their order, found by tag and counted.
TEST(Node, RemovingChildrenInAnyOrderLeavesTheRestInOrder) {
    // Runs a callback from inside onExit, which lets the test change the list of children while a
    // removal is under way.
    struct ExitHook : Node {
        std::function<void()> onExitDo;
        void onExit() override {
            if (onExitDo) onExitDo();
        }
    };
    Driver d;
    auto scene = Scene::create();
    d.enter(scene);
    std::vector<std::shared_ptr<ExitHook>> kids;
    for (int tag = 1; tag <= 8; ++tag) {
        // `kids` keeps every node alive after its removal, so its parent can still be checked
        // below. The child with a given tag is kids[tag - 1].
        kids.push_back(std::make_shared<ExitHook>());
        scene->addChild(kids.back(), tag % 2, tag);  // odd tags drawn above even ones
    }
    // Child 3 takes child 6 with it when it leaves.
    kids[2]->onExitDo = [&] { scene->removeChildByTag(6); };
    scene->removeChildByTag(5);
    scene->removeChild(kids[0].get());
    scene->removeChildByTag(3);
    scene->removeChildByTag(8);  // the last one
    EXPECT_EQ(scene->getChildrenCount(), 3u);
    EXPECT_EQ(scene->getChildByTag(6), nullptr);
    EXPECT_EQ(scene->getChildByTag(7), kids[6].get());
    std::vector<int> tags;
    for (auto& c : scene->getChildren()) tags.push_back(c->getTag());
    // Tags 2 and 4 have order 0 and 7 has order 1, so the stored list and the drawing order must
    // agree.
    EXPECT_EQ(tags, (std::vector<int>{2, 4, 7}));
    EXPECT_EQ(drawOrderTags(*scene), (std::vector<int>{2, 4, 7}));
    for (int tag : {1, 3, 5, 6, 8}) EXPECT_EQ(kids[size_t(tag - 1)]->getParent(), nullptr);
    scene->addChild(Node::create(), 0, 9);
    // The new child joins order 0 after 2 and 4 but below 7, which shows that sorting still works
    // after the removals.
    EXPECT_EQ(drawOrderTags(*scene), (std::vector<int>{2, 4, 9, 7}));
}
