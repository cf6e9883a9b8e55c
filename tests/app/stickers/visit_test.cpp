// The first visit of the installation (no intro, touches refused for 8 s) and the intro of
// every later visit, with its paging rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/room/RoomScene.h"
#include "app/stickers/CanvasKit.h"

using namespace canvaskit;

namespace {
// "firstTime" as the store file on disk holds it.
bool firstTimeOnDisk(testkit::GameDriver& d) {
    return engine::KeyValueStore(d.rt().store().filePath(), d.rt().files())
        .getBool(Scene::kFirstTimeKey, true);
}
}  // namespace

TEST(CanvasFirstVisit, RefusesTouchesForEightSecondsWithoutAnIntro) {
    Canvas g(2, /*firstVisit=*/true);
    EXPECT_FALSE(g.scene().canTouch());
    // Counted as made, on disk, before the scene has run a single frame.
    EXPECT_FALSE(firstTimeOnDisk(g.d));

    g.thumbnail(1)->setName("built");
    const Vec2 t = g.thumb(5);
    g.d.advance(7.9);
    EXPECT_EQ(g.thumbnail(1)->getName(), "built");  // no pop
    EXPECT_EQ(g.stripX(), 0);                       // no paging
    g.d.clearConsole();
    g.d.tap(t.x, t.y);
    // A touch that begins while refused stays refused, even if it ends after the 8 s.
    g.d.down(t.x, t.y);
    g.d.advance(0.2);
    EXPECT_TRUE(g.scene().canTouch());
    g.d.move(t.x, 500);
    g.d.up(t.x, 500);
    EXPECT_EQ(g.d.consoleCount("touchBegin!"), 2u);
    EXPECT_TRUE(g.effects().empty());
    EXPECT_TRUE(g.stickers().empty());

    g.d.tap(t.x, t.y);
    EXPECT_EQ(g.d.consoleCount("touchBegin!"), 3u);
    EXPECT_EQ(g.effects(), (std::vector<std::string>{audio("c_dianji"), audio("c_delete")}));
}

TEST(CanvasFirstVisit, ButtonsAndBackKeyWorkAtOnce) {
    enum class Control { Back, Camera, BackKey };
    for (Control c : {Control::Back, Control::Camera, Control::BackKey}) {
        SCOPED_TRACE(int(c));
        Canvas g(1, /*firstVisit=*/true);
        g.d.advance(0.1);
        if (c == Control::Back) g.d.tapNode(*g.button(false));
        if (c == Control::Camera) g.d.tapNode(*g.button(true));
        if (c == Control::BackKey) g.d.key(engine::KeyCode::Back);
        if (c == Control::Camera) {
            EXPECT_TRUE(g.d.consoleHas(">>>>>>>>>>>>>>>>>>>>>> fullpath: "));
        } else {
            EXPECT_NE(g.d.running<RoomScene>(), nullptr);
        }
        // Left at once or not, the first visit is counted.
        EXPECT_FALSE(firstTimeOnDisk(g.d));
    }
}

TEST(CanvasFirstVisit, TheNextVisitInAnyRoomRunsTheIntro) {
    Canvas g(1, /*firstVisit=*/true);
    g.d.key(engine::KeyCode::Back);
    ASSERT_NE(g.d.running<RoomScene>(), nullptr);
    g.open(3);
    EXPECT_TRUE(g.scene().canTouch());
    g.thumbnail(1)->setName("built");
    g.d.advance(0.1 + kFrame);
    EXPECT_NE(g.thumbnail(1)->getName(), "built");
}

TEST(CanvasIntro, PopsThreeThumbnailsAndPagesTheStrip) {
    Canvas g(2);
    EXPECT_TRUE(g.scene().canTouch());  // touches are taken throughout the intro
    for (int n = 1; n <= 19; ++n) g.thumbnail(n)->setName("built");

    // A paging step starts moving on the frame after the one that decided it: up to one
    // frame's travel (2252 or 1609 units in 0.5 s) behind the nominal time.
    constexpr double kPageLag = 2252 / 0.5 / 60;
    // Time since the scene started running, the strip's x then, and the thumbnails that have
    // popped by then (each a new sprite with its tag).
    struct Step {
        double at, x, tolerance;
        std::vector<int> popped;
    } steps[] = {
        {0.09, 0, 0, {}},
        {0.11, 0, 0, {1}},
        {1.19, 0, 0, {1}},
        {1.45, -1126, kPageLag, {1}},  // halfway to the first page
        {1.72, -2252, 0, {1}},
        {2.19, -2252, 0, {1}},
        {2.21, -2252, 0, {1, 8}},
        {3.29, -2252, 0, {1, 8}},
        {3.55, -3056.5, kPageLag, {1, 8}},
        {3.82, -3861, 0, {1, 8}},
        {4.29, -3861, 0, {1, 8}},
        {4.31, -3861, 0, {1, 8, 13}},
        {5.39, -3861, 0, {1, 8, 13}},
        {6.4, -1930.5, 1e-6, {1, 8, 13}},  // halfway home, on time
        {7.41, 0, 0, {1, 8, 13}},
    };
    double now = 0;
    for (const auto& s : steps) {
        g.d.advance(s.at - now);
        now = s.at;
        SCOPED_TRACE("at " + std::to_string(s.at));
        if (s.tolerance == 0) {
            EXPECT_EQ(g.stripX(), s.x);
        } else {
            EXPECT_NEAR(g.stripX(), s.x, s.tolerance);
        }
        for (int n = 1; n <= 19; ++n) {
            const bool popped = std::find(s.popped.begin(), s.popped.end(), n) != s.popped.end();
            Sprite* t = g.thumbnail(n);
            ASSERT_NE(t, nullptr) << n;
            EXPECT_EQ(t->getName() != "built", popped) << n;
            EXPECT_EQ(t->getFrameName(), "brushS" + std::to_string(n) + ".png");
        }
        EXPECT_EQ(g.strip().getChildrenCount(), 19u);
    }
}

TEST(CanvasIntro, APoppedThumbnailGrowsFromSmallAndIsTakenLikeAnyOther) {
    Canvas g(1);
    g.thumbnail(1)->setName("built");
    g.d.advance(0.09);
    for (int i = 0; i < 50 && g.thumbnail(1)->getName() == "built"; ++i) g.d.frames(1, 0.001);
    Sprite* popped = g.thumbnail(1);
    ASSERT_NE(popped->getName(), "built");
    EXPECT_NEAR(popped->getScale(), 0.7, 0.01);
    EXPECT_EQ(popped->getPosition(), Vec2(171.75, 85));
    EXPECT_EQ(popped->getLocalZOrder(), 0);
    g.d.advance(0.7);
    EXPECT_GT(popped->getScale(), 1.4);  // elastic: most of the way already
    g.d.advance(0.7);
    EXPECT_DOUBLE_EQ(popped->getScale(), 1.5);
    // Wait until the strip is home and take thumbnail 1.
    g.d.advance(kIntroOver);
    g.d.down(g.thumb(1).x, g.thumb(1).y);
    EXPECT_EQ(g.scene().curBrushIndex(), 1);
    EXPECT_EQ(g.scene().gesture(), Gesture::Pending);
    EXPECT_EQ(g.lastSticker()->getFrameName(), "brushS1.png");
}

TEST(CanvasIntro, AStripMovedOffAPageIsNotPaged) {
    struct Case {
        double dragAt;   // when the child nudges the strip 50 to the right
        double pageAt;   // the paging step that finds the strip off its page
        double stayedX;  // where the strip stays until the glide home
    } cases[] = {{1.0, 1.2, 25}, {2.0, 3.3, -2252 + 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragAt);
        Canvas g(1);
        g.d.advance(c.dragAt);
        // Below the thumbnails, so no copy is taken; 50 is too short to snap.
        g.d.down(300, 20);
        g.d.move(350, 20);
        g.d.up(350, 20);
        EXPECT_NEAR(g.stripX(), c.stayedX, 1e-6);
        g.d.advance(5.39 - c.dragAt);
        EXPECT_NEAR(g.stripX(), c.stayedX, 1e-6);
        g.d.advance(2.02);  // the glide home still runs from 5.4 s to 7.4 s
        EXPECT_NEAR(g.stripX(), 0, 1e-6);
    }
}

TEST(CanvasIntro, MoveRightPagesOnlyFromAPage) {
    struct Case {
        double from, to;
    } cases[] = {{0, -2252}, {-2252, -3861}, {-3861, -3861}, {-100, -100}, {-2251, -2251}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Canvas g(1, /*firstVisit=*/true);  // no intro of its own
        g.setStripX(c.from);
        g.scene().moveRight();
        g.d.advance(0.25);
        if (c.from != c.to) {
            EXPECT_NEAR(g.stripX(), (c.from + c.to) / 2, 1e-6);  // linear
        }
        g.d.advance(0.25 + kFrame);
        EXPECT_EQ(g.stripX(), c.to);
    }
}
