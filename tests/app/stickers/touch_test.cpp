// Touches on the canvas: taking copies from the strip, carrying, placing and deleting
// stickers, scrolling the strip and its snaps back, and several fingers at once.
#include <gtest/gtest.h>

#include <cmath>

#include "app/stickers/CanvasKit.h"
#include "engine/events/Events.h"

using namespace canvaskit;

namespace {
// effects() is compared as a whole list, so this stands for exactly two sounds in this order: one
// when a copy is taken, one when it is let go at or below the drop line.
const std::vector<std::string> kTakeAndDelete = {audio("c_dianji"), audio("c_delete")};
// Where a strip swipe of dx begins, below the thumbnails: on the strip however far it is
// scrolled in the cases here.
double startOnStrip(double dx) { return dx < 0 ? 1700 : 30; }
}  // namespace

// stripXFor works on start and travel alone, without a canvas. A sum from -1716 to 0 is used as it
// is. Above 0 the sum is halved: -200 + 201 = 1 gives 0.5. Below -1716 the start stays whole and
// the travel is halved: -3800 - 150 / 2 = -3875. The sums -1715, -1716 and -1717 sit on either
// side of that far limit.
TEST(CanvasStrip, PositionFollowsTheFingerWithDampedEnds) {
    struct Case {
        double start, dx, x;
    } cases[] = {
        {0, 300, 150},          {0, -1700, -1700},
        {0, -1716, -1716},      {0, -1717, -858.5},
        {-3000, 1283, -2358.5}, {-3000, 1285, -1715},
        {-3800, -150, -3875},   {-4400, 200, -4300},
        {-4400, -200, -4500},   {0, 0, 0},
        {-200, 200, 0},         {-200, 201, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Scene::stripXFor(c.start, c.dx), c.x) << c.start << " + " << c.dx;
}

// Through real swipes: the finger's whole travel counts, wherever it went in between.
TEST(CanvasStrip, SnapsBackOnlyAfterALongSwipeBeyondAnEnd) {
    // start is the strip's x before the swipe, during its x while the finger is down and just
    // after release, after its x once a snap has had time to end. A snap needs more than 100 of
    // travel and a strip beyond the end the swipe pulls towards: from 0, 100 stays at 50 but 101
    // returns to 0; from -4400, 200 stays at -4300, while -200 returns to -3861.
    struct Case {
        double start, dx, during, after;
    } cases[] = {
        {0, 300, 150, 0},
        {0, 80, 40, 40},
        {0, 100, 50, 50},
        {0, 101, 50.5, 0},
        {-4400, 200, -4300, -4300},
        {-4400, -200, -4500, -3861},
        {-3800, -150, -3875, -3861},
        {-3800, -100, -3850, -3850},
        {0, -1700, -1700, -1700},
        {0, -1717, -858.5, -858.5},
        {-3000, 1283, -2358.5, -2358.5},
        {-3000, 1285, -1715, -1715},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.dx));
        auto g = Canvas::ready();
        g->setStripX(c.start);
        const double from = startOnStrip(c.dx);
        g->d.down(from, 20);
        // The stop halfway shows that x comes from the start and the whole travel: adding up
        // damped steps could give another value.
        g->d.move(from + c.dx / 2, 20);
        g->d.move(from + c.dx, 20);
        EXPECT_DOUBLE_EQ(g->stripX(), c.during);
        // Far above the drop line: a strip gesture stays one.
        g->d.up(from + c.dx, 900);
        EXPECT_DOUBLE_EQ(g->stripX(), c.during);
        g->d.advance(0.5 + kFrame);
        EXPECT_NEAR(g->stripX(), c.after, 1e-9);
        EXPECT_EQ(g->scene().gesture(), Gesture::Idle);
        EXPECT_TRUE(g->stickers().empty());
        EXPECT_TRUE(g->effects().empty());
    }
}

TEST(CanvasStrip, TheSnapEasesOutAtRateTwo) {
    auto g = Canvas::ready();
    g->d.down(30, 20);
    g->d.move(330, 20);
    g->d.up(330, 20);
    g->d.advance(0.25);
    EXPECT_NEAR(g->stripX(), 150 * (1 - std::sqrt(0.5)), 1e-6);
}

TEST(CanvasStrip, ASwipeFromBetweenThumbnailsTakesNoSticker) {
    auto g = Canvas::ready();
    const double between = (g->thumb(1).x + g->thumb(2).x) / 2;
    g->d.down(between, 85);
    // With no thumbnail under the finger there is nothing to wait for: the gesture is Scrolling
    // from the touch itself, where a thumbnail gives Pending.
    EXPECT_EQ(g->scene().gesture(), Gesture::Scrolling);
    g->d.move(between - 60, 1000);
    EXPECT_EQ(g->stripX(), -60);
    EXPECT_EQ(g->scene().gesture(), Gesture::Scrolling);
    g->d.up(between - 60, 1000);
    EXPECT_TRUE(g->stickers().empty());
    EXPECT_TRUE(g->effects().empty());
}

// A tap on a thumbnail stays in the strip band, so its release counts as letting the copy go below
// the drop line. The copy is made on touch, not on release, which is why the sound, the sprite and
// the brush number are all there before the finger lifts.
TEST(CanvasTouch, ATapOnAThumbnailDeletesItsCopy) {
    auto g = Canvas::ready();
    const Vec2 t = g->thumb(5);
    g->d.down(t.x, t.y);
    EXPECT_EQ(g->effects(), std::vector<std::string>{audio("c_dianji")});
    ASSERT_EQ(g->stickers().size(), 1u);
    Sprite* copy = g->lastSticker();
    EXPECT_EQ(g->scene().curSprite(), copy);
    EXPECT_EQ(copy->getFrameName(), "brushS5.png");
    EXPECT_EQ(copy->getPosition(), Vec2(t.x, 85));
    EXPECT_EQ(copy->getScale(), 1);
    EXPECT_EQ(copy->getLocalZOrder(), Scene::Z_STICKER);
    EXPECT_EQ(copy->getParent(), &g->scene());
    EXPECT_EQ(g->scene().curBrushIndex(), 5);
    EXPECT_EQ(g->scene().gesture(), Gesture::Pending);
    g->d.advance(0.2);
    EXPECT_GT(copy->getScale(), 1);  // growing
    g->d.up(t.x, t.y);
    EXPECT_EQ(g->effects(), kTakeAndDelete);
    EXPECT_TRUE(g->stickers().empty());
    EXPECT_EQ(g->scene().gesture(), Gesture::Idle);
    EXPECT_EQ(g->scene().curSprite(), nullptr);
    // The end of a gesture resets the sprite and the start point but keeps the brush number, so
    // curBrushIndex alone does not tell that a copy is held.
    EXPECT_EQ(g->scene().touchBeginPos(), Vec2(0, 0));
    EXPECT_EQ(g->scene().curBrushIndex(), 5);  // kept
    EXPECT_NE(g->thumbnail(5), nullptr);
}

TEST(CanvasTouch, ACopyDrawnUpStaysAsThePictureFrame) {
    auto g = Canvas::ready();
    const Vec2 t = g->thumb(3);
    g->d.down(t.x, t.y);
    g->d.advance(0.6);  // fully grown copy
    // The first point above the drop line: the copy changes from brushS3.png to brush3.png and its
    // scale goes from 1.3 back to 1.
    g->d.move(t.x, 300);
    EXPECT_EQ(g->scene().gesture(), Gesture::Dragging);
    ASSERT_EQ(g->stickers().size(), 1u);
    Sprite* sticker = g->lastSticker();
    EXPECT_EQ(sticker->getFrameName(), "brush3.png");
    EXPECT_EQ(sticker->getScale(), 1);
    EXPECT_TRUE(g->scene().hasChange());
    g->d.move(t.x + 20, 380);
    g->d.up(t.x + 20, 400);
    ASSERT_EQ(g->stickers().size(), 1u);
    EXPECT_EQ(g->lastSticker(), sticker);
    EXPECT_EQ(sticker->getPosition(), Vec2(t.x + 20, 400));
    EXPECT_EQ(sticker->getScale(), 1);
    // No growth action may be left running, or the placed sticker would go on changing size.
    EXPECT_EQ(sticker->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(g->effects(), std::vector<std::string>{audio("c_dianji")});

    // The thumbnail is still on the strip and gives another copy.
    EXPECT_EQ(g->thumbnail(3)->getScale(), 1.5);
    g->d.tap(t.x, t.y);
    EXPECT_EQ(g->stickers().size(), 1u);
    EXPECT_EQ(g->effects().size(), 3u);
}

// Carrying needs a move upwards whose sideways share, |dx| divided by the distance, is under 0.88.
// With dx 88 and dy about 47.5 the distance is 100 and the share exactly 0.88, so the strip
// scrolls; with dx 87.9 the share is about 0.8798 and the copy is carried. Level, downward and
// zero moves scroll, whatever their share.
TEST(CanvasTouch, TheFirstMoveDecidesBetweenCarryingAndScrolling) {
    // From thumbnail 1's centre, (171.75, 85).
    struct Case {
        const char* name;
        double dx, dy;
        Gesture after;
    } cases[] = {
        {"exactly 0.88", 88, std::sqrt(100.0 * 100 - 88 * 88), Gesture::Scrolling},
        {"just under 0.88", 87.9, std::sqrt(100.0 * 100 - 88 * 88), Gesture::Dragging},
        {"straight up", 0, 30, Gesture::Dragging},
        {"slightly up", 0, 0.5, Gesture::Dragging},
        {"up and left", -40, 60, Gesture::Dragging},
        {"level", 5, 0, Gesture::Scrolling},
        {"down", 0, -5, Gesture::Scrolling},
        {"steep but down", 1, -30, Gesture::Scrolling},
        {"nowhere", 0, 0, Gesture::Scrolling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Canvas::ready();
        const Vec2 from = g->thumb(1), to(from.x + c.dx, from.y + c.dy);
        // The points are built by adding to 171.75 and 85, and rounding there could push the share
        // off the limit. The exact comparison stops the case if it no longer tests the limit
        // itself.
        if (std::string(c.name) == "exactly 0.88") {
            const double dx = to.x - from.x, dy = to.y - from.y;
            ASSERT_EQ(std::abs(dx) / std::hypot(dx, dy), 0.88);
        }
        g->d.down(from.x, from.y);
        Sprite* copy = g->lastSticker();
        g->d.move(to.x, to.y);
        EXPECT_EQ(g->scene().gesture(), c.after);
        ASSERT_EQ(g->stickers().size(), 1u);
        EXPECT_EQ(g->lastSticker(), copy);  // still below the drop line: no frame swap
        if (c.after == Gesture::Dragging) {
            EXPECT_EQ(g->stripX(), 0);
            EXPECT_EQ(copy->getPosition(), to);
        } else {
            EXPECT_DOUBLE_EQ(g->stripX(), Scene::stripXFor(0, c.dx));
            // The copy rides on its thumbnail.
            EXPECT_EQ(copy->getPosition(), Vec2(171.75 + g->stripX(), 85));
            EXPECT_TRUE(g->scene().hasMove());
        }
    }
}

TEST(CanvasTouch, TheDropLineDecidesWhatStays) {
    // The line lies at y 161 and belongs to the strip's side: 161 deletes, 161.5 keeps.
    struct Case {
        double y;
        bool stays;
    } cases[] = {{161, false}, {161.5, true}, {400, true}, {100, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        auto g = Canvas::ready();
        const Vec2 t = g->thumb(7);
        g->d.down(t.x, t.y);
        // Each copy goes above the line first and so has its picture frame; the release point
        // still decides, and having been up there does not save it.
        g->d.move(t.x, 500);
        g->d.move(t.x + 10, c.y);
        g->d.up(t.x + 10, c.y);
        EXPECT_EQ(g->stickers().size(), c.stays ? 1u : 0u);
        EXPECT_EQ(g->effects(),
                  c.stays ? std::vector<std::string>{audio("c_dianji")} : kTakeAndDelete);
        if (c.stays) {
            EXPECT_EQ(g->lastSticker()->getPosition(), Vec2(t.x + 10, c.y));
        }
        EXPECT_EQ(g->scene().gesture(), Gesture::Idle);
    }
}

// The frame swap belongs to the move, not to the release. Released at 400 straight after a last
// move at 161, the copy is placed with its thumbnail frame and its grown scale of 1.3.
TEST(CanvasTouch, OnlyAMoveAboveTheLineSwapsTheFrame) {
    auto g = Canvas::ready();
    const Vec2 t = g->thumb(2);
    g->d.down(t.x, t.y);
    g->d.move(t.x, 161);  // up, but not above the line
    EXPECT_EQ(g->scene().gesture(), Gesture::Dragging);
    g->d.advance(0.6);
    g->d.up(t.x, 400);
    ASSERT_EQ(g->stickers().size(), 1u);
    Sprite* s = g->lastSticker();
    EXPECT_EQ(s->getFrameName(), "brushS2.png");
    EXPECT_NEAR(s->getScale(), 1.3, 1e-9);
    EXPECT_EQ(s->getPosition(), Vec2(t.x, 400));

    // Taken again, it keeps its thumbnail frame, also when moved above the line.
    g->d.down(t.x, 400);
    g->d.move(t.x, 700);
    g->d.up(t.x, 700);
    EXPECT_EQ(g->lastSticker(), s);
    EXPECT_EQ(s->getFrameName(), "brushS2.png");
}

// A level first move makes the copy ride on the scrolling strip; a later point above the drop line
// turns the same gesture into carrying. Staying in the band, as at y 150, keeps it scrolling, and
// the release then takes the copy away.
TEST(CanvasTouch, ASidewaysCopyRidesThenIsCarriedOnceAboveTheLine) {
    struct Case {
        const char* name;
        int n;  // the thumbnail, one on screen
        double start, dx;
        double liftY;  // the finger's next point after the sideways move
        bool carried;  // lifted above the line
        double stripAfter;
    } cases[] = {
        // Lifted above the line: dx > 0 asks scrollLeft and dx < 0 scrollRight, so a strip
        // pulled past one of its ends this way stays there.
        {"right, lifted", 4, 0, 60, 500, true, 30},
        {"left from beyond the start, lifted", 4, 200, -50, 500, true, 0},
        {"left beyond the end, lifted", 17, -3861, -40, 500, true, -3881},
        {"right, let go in the band", 4, 0, 60, 150, false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Canvas::ready();
        g->setStripX(c.start);
        // Read after the strip has been moved, since the thumbnail's place depends on it: number
        // 17 stands at 5319.75 on the strip and at 1458.75 on the scene when the strip is at
        // -3861.
        const Vec2 t = g->thumb(c.n);
        g->d.down(t.x, t.y);
        ASSERT_EQ(g->stickers().size(), 1u);
        // A shared pointer keeps the sprite alive after the canvas has dropped it, so its parent
        // can still be read below.
        const std::shared_ptr<Sprite> copy = g->stickers().back();
        g->d.move(t.x + c.dx, t.y);
        EXPECT_EQ(g->scene().gesture(), Gesture::Scrolling);
        EXPECT_EQ(copy->getPosition(), g->thumb(c.n));
        g->d.move(t.x + c.dx, c.liftY);
        if (c.carried) {
            EXPECT_EQ(g->scene().gesture(), Gesture::Dragging);
            ASSERT_EQ(g->stickers().size(), 1u);
            EXPECT_EQ(g->lastSticker()->getFrameName(), Scene::pictureFrame(c.n));
            EXPECT_EQ(g->lastSticker()->getPosition(), Vec2(t.x + c.dx, c.liftY));
            g->d.up(t.x + c.dx, c.liftY + 50);
            ASSERT_EQ(g->stickers().size(), 1u);
            EXPECT_EQ(g->lastSticker()->getPosition(), Vec2(t.x + c.dx, c.liftY + 50));
            EXPECT_EQ(g->effects(), std::vector<std::string>{audio("c_dianji")});
        } else {
            EXPECT_EQ(g->scene().gesture(), Gesture::Scrolling);
            g->d.up(t.x + c.dx, c.liftY);
            EXPECT_TRUE(g->stickers().empty());
            EXPECT_EQ(copy->getParent(), nullptr);
            // Removed without a sound.
            EXPECT_EQ(g->effects(), std::vector<std::string>{audio("c_dianji")});
        }
        g->d.advance(0.5 + kFrame);
        // From 200, dx -50 makes 150, halved to 75, and the strip then goes back to 0, though the
        // travel is under 100. From 0, dx 60 gives 30 and stays; from -3861, dx -40 gives -3881
        // and stays.
        EXPECT_NEAR(g->stripX(), c.stripAfter, 1e-9);
    }
}

TEST(CanvasTouch, APlacedStickerJumpsToTheFingerAndCanBeDeleted) {
    auto g = Canvas::ready();
    Sprite* s = g->place(3, {800, 600});
    ASSERT_NE(s, nullptr);
    const double half = s->getContentSize().width / 2;
    g->d.clearAudio();
    // Two units inside the lower right corner. half comes from the width and serves for y as well,
    // which needs a sticker at least as tall as it is wide.
    const Vec2 edge(800 + half - 2, 600 - half + 2);
    g->d.down(edge.x, edge.y);
    EXPECT_EQ(g->scene().curSprite(), s);
    EXPECT_EQ(s->getPosition(), edge);  // before any move
    EXPECT_EQ(g->scene().gesture(), Gesture::Dragging);
    EXPECT_TRUE(g->effects().empty());
    g->d.move(900, 700);
    g->d.up(900, 700);
    EXPECT_EQ(s->getPosition(), Vec2(900, 700));

    // Carried into the strip band, it is deleted.
    g->d.down(900, 700);
    g->d.move(900, 120);
    g->d.up(900, 120);
    EXPECT_TRUE(g->stickers().empty());
    EXPECT_EQ(g->effects(), std::vector<std::string>{audio("c_delete")});
}

TEST(CanvasTouch, OverlappingStickersGiveTheOneAddedLast) {
    auto g = Canvas::ready();
    Sprite* a = g->place(1, {800, 600});
    Sprite* b = g->place(2, {900, 600});
    g->d.down(850, 600);
    EXPECT_EQ(g->scene().curSprite(), b);
    g->d.up(850, 600);

    // Taking the one underneath does not bring it forward.
    g->d.down(700, 600);
    // b jumped to the finger at 850 in the last touch and stands there now, so 700 is on a alone.
    EXPECT_EQ(g->scene().curSprite(), a);
    g->d.up(880, 600);
    EXPECT_EQ(g->stickers()[0].get(), a);
    EXPECT_EQ(g->stickers()[1].get(), b);
    g->d.down(880, 600);
    EXPECT_EQ(g->scene().curSprite(), b);
    g->d.up(900, 600);

    // A copy that has just taken its picture frame is on top of all.
    Sprite* c = g->place(5, {880, 600});
    EXPECT_EQ(g->stickers().back().get(), c);
    g->d.down(880, 600);
    EXPECT_EQ(g->scene().curSprite(), c);
    g->d.up(880, 600);
    std::vector<engine::Node*> drawn;
    // Draw order has to agree with the order touches use, or the finger would take a sticker
    // hidden under another. The walk passes other nodes too, so just these three are kept.
    g->scene().walkInDrawOrder([&](engine::Node* n) {
        if (n == a || n == b || n == c) drawn.push_back(n);
    });
    EXPECT_EQ(drawn, (std::vector<engine::Node*>{a, b, c}));
}

TEST(CanvasTouch, APlacedStickerOverTheStripIsTakenInsteadOfTheStrip) {
    auto g = Canvas::ready();
    Sprite* s = g->place(4, {600, 250});  // 278 high: reaches down to y 111
    ASSERT_NE(s, nullptr);
    // The sticker must reach below y 115, here 250 - 139 = 111, or the touch would land on the
    // strip alone and the test would show nothing.
    ASSERT_LT(s->getPositionY() - s->getContentSize().height / 2, 115);
    g->d.clearAudio();
    g->d.down(600, 115);
    EXPECT_EQ(g->scene().curSprite(), s);
    g->d.move(800, 115);
    EXPECT_EQ(g->stripX(), 0);
    EXPECT_EQ(s->getPosition(), Vec2(800, 115));
    // Back above the drop line before the release, since letting go at 115 would delete the
    // sticker.
    g->d.move(800, 400);
    g->d.up(800, 400);
    EXPECT_EQ(g->stickers().size(), 1u);
    EXPECT_TRUE(g->effects().empty());
}

// Claimed means that the touch handler ran, as its one console line tells. No sprite is held, so a
// move down into the strip band neither scrolls nor takes a copy.
TEST(CanvasTouch, ATouchOnNothingIsClaimedAndChangesNothing) {
    auto g = Canvas::ready();
    g->d.clearConsole();
    g->d.down(1200, 800);
    EXPECT_EQ(g->scene().gesture(), Gesture::Idle);
    g->d.move(1300, 100);
    g->d.up(1300, 100);
    EXPECT_EQ(g->d.consoleCount("touchBegin!"), 1u);
    EXPECT_EQ(g->stripX(), 0);
    EXPECT_TRUE(g->stickers().empty());
    EXPECT_TRUE(g->effects().empty());
}

// A cancel ends nothing: gesture and held copy stay as they were. The tap lands on empty canvas
// and starts no new gesture, and its release ends the old one at (1200, 700).
TEST(CanvasTouch, ACancelledTouchLeavesTheGestureForTheNextTouchToEnd) {
    auto g = Canvas::ready();
    const Vec2 t = g->thumb(5);
    g->d.down(t.x, t.y);
    Sprite* copy = g->lastSticker();
    g->d.cancel(t.x, t.y);
    EXPECT_EQ(g->scene().gesture(), Gesture::Pending);
    EXPECT_EQ(g->scene().curSprite(), copy);
    // The next claimed touch ends the copy's gesture: let go above the line, it stays there.
    g->d.tap(1200, 700);
    EXPECT_EQ(g->scene().gesture(), Gesture::Idle);
    ASSERT_EQ(g->stickers().size(), 1u);
    EXPECT_EQ(copy->getPosition(), Vec2(1200, 700));
}

TEST(CanvasTouch, APickedUpStickerWhoseTouchIsCancelledLeavesTheCanvasLive) {
    auto g = Canvas::ready();
    Sprite* s = g->place(3, {800, 600});
    g->d.down(800, 600, 0);
    g->d.cancel(800, 600, 0);
    // Another finger is taken again: it carries the sticker still held, as after any cancel.
    g->d.down(1000, 900, 1);
    // Finger 1 touched empty canvas, so the sticker it moves is the one held since finger 0.
    g->d.up(1000, 900, 1);
    EXPECT_EQ(s->getPosition(), Vec2(1000, 900));
    g->d.down(1000, 900, 2);
    g->d.move(1100, 950, 2);
    g->d.up(1100, 950, 2);
    EXPECT_EQ(s->getPosition(), Vec2(1100, 950));
}

TEST(CanvasTouch, FingersShareOneGestureButLeaveStickersOnThePictureAlone) {
    // Finger 0 acts first, then finger 1 joins. Strip touches share the one gesture; a touch on
    // a sticker already on the picture while another finger is down is ignored, and so is any
    // touch while such a sticker is picked up.
    struct Case {
        const char* name;
        void (*play)(Canvas& g);
        size_t stickers;
        // The effects since the canvas was ready, in order. A case that uses place() has one
        // c_dianji from taking that sticker off the strip.
        std::vector<std::string> effects;
    } cases[] = {
        {"a tap on a thumbnail while the strip scrolls",
         [](Canvas& g) {
             g.d.down(300, 20, 0);
             g.d.move(250, 20, 0);
             const Vec2 t = g.thumb(6);
             g.d.tap(t.x, t.y, 1);  // deletes its copy, and ends the scroll too
             // Finger 0 is still down, but its scroll has ended, so this move is ignored and the
             // strip stays at -50.
             g.d.move(100, 20, 0);
             g.d.up(100, 20, 0);
             EXPECT_EQ(g.stripX(), -50);
         },
         0, kTakeAndDelete},
        {"a copy let go above the line while the strip scrolls",
         [](Canvas& g) {
             g.d.down(300, 20, 0);
             g.d.move(250, 20, 0);
             const Vec2 t = g.thumb(6);
             g.d.down(t.x, t.y, 1);
             // One gesture for the scene: the end drops the copy, then the scroll's end takes
             // the copy it still holds away again, silently.
             g.d.up(t.x, 600, 1);
         },
         0,
         {audio("c_dianji")}},
        {"a thumbnail taken and lifted while another sticker is carried",
         [](Canvas& g) {
             const Vec2 a = g.thumb(2), b = g.thumb(6);
             g.d.down(a.x, a.y, 0);
             g.d.move(a.x, 600, 0);
             g.d.down(b.x, b.y, 1);
             g.d.move(b.x, 700, 0);  // finger 0 now carries finger 1's copy
             g.d.up(b.x, b.y, 1);    // in the band: that copy goes
             // The gesture went with finger 1's copy, so finger 0 moves nothing; its own first
             // copy stays at (a.x, 600) as the one sticker left.
             g.d.move(a.x + 300, 900, 0);
             g.d.up(a.x + 300, 900, 0);
         },
         1,
         {audio("c_dianji"), audio("c_dianji"), audio("c_delete")}},
        {"two fingers on one placed sticker: it follows the first",
         [](Canvas& g) {
             Sprite* s = g.place(3, {800, 600});
             g.d.down(800, 600, 0);
             g.d.down(810, 610, 1);
             // Finger 1 was ignored on touch, so its release neither moves the sticker nor ends
             // finger 0's hold.
             g.d.up(1000, 800, 1);
             g.d.move(500, 300, 0);
             g.d.up(500, 400, 0);
             EXPECT_EQ(s->getPosition(), Vec2(500, 400));
         },
         1,
         {audio("c_dianji")}},
        {"a placed sticker touched while the strip scrolls",
         [](Canvas& g) {
             Sprite* s = g.place(3, {800, 600});
             g.d.down(300, 20, 0);
             g.d.move(250, 20, 0);
             g.d.down(800, 600, 1);
             g.d.move(100, 20, 0);
             g.d.up(100, 20, 0);
             g.d.move(900, 700, 1);
             g.d.up(900, 700, 1);
             EXPECT_EQ(s->getPosition(), Vec2(800, 600));
             EXPECT_EQ(g.stripX(), -200);
         },
         1,
         {audio("c_dianji")}},
        {"a placed sticker touched while a copy waits on its thumbnail",
         [](Canvas& g) {
             Sprite* s = g.place(3, {800, 600});
             const Vec2 t = g.thumb(6);
             g.d.down(t.x, t.y, 0);
             g.d.down(800, 600, 1);
             g.d.move(t.x - 150, t.y, 0);  // scrolls; only the copy rides
             g.d.up(t.x - 150, t.y, 0);    // ends the scroll: the copy goes
             g.d.up(800, 600, 1);
             EXPECT_EQ(s->getPosition(), Vec2(800, 600));
         },
         1,
         {audio("c_dianji"), audio("c_dianji")}},
        {"a thumbnail touched while a placed sticker is picked up",
         [](Canvas& g) {
             Sprite* s = g.place(3, {800, 600});
             g.d.down(800, 600, 0);
             const Vec2 t = g.thumb(6);
             // Ignored as a whole: no copy, no sound, and its release leaves finger 0's sticker
             // held.
             g.d.tap(t.x, t.y, 1);
             g.d.move(900, 700, 0);
             g.d.up(900, 700, 0);
             EXPECT_EQ(s->getPosition(), Vec2(900, 700));
         },
         1,
         {audio("c_dianji")}},
        {"a strip touch, then a placed sticker while it waits",
         [](Canvas& g) {
             Sprite* s = g.place(3, {800, 600});
             g.d.down(300, 20, 0);  // on the strip, not yet moved
             g.d.down(800, 600, 1);
             g.d.up(810, 120, 1);  // would delete it if it had been taken
             g.d.up(300, 20, 0);
             EXPECT_EQ(s->getPosition(), Vec2(800, 600));
         },
         1,
         {audio("c_dianji")}},
        {"a strip swipe while a new sticker is carried",
         [](Canvas& g) {
             const Vec2 a = g.thumb(2);
             g.d.down(a.x, a.y, 0);
             g.d.move(a.x, 600, 0);  // now its picture frame, on the picture
             g.d.down(300, 20, 1);
             g.d.move(150, 20, 1);  // scrolls; the sticker stays where it is
             g.d.up(150, 20, 1);
             // Inside a void lambda a failed ASSERT returns from the lambda alone; the common
             // expectations in the loop still run.
             ASSERT_EQ(g.stickers().size(), 1u);
             EXPECT_EQ(g.lastSticker()->getPosition(), Vec2(a.x, 600));
             g.d.up(a.x, 600, 0);
         },
         1,
         {audio("c_dianji")}},
        {"two thumbnails at once: the first copy goes",
         [](Canvas& g) {
             const Vec2 a = g.thumb(2), b = g.thumb(3);
             g.d.down(a.x, a.y, 0);
             g.d.down(b.x, b.y, 1);
             g.d.move(b.x + 5, b.y, 1);  // scrolls; copy 3 rides
             g.d.up(b.x + 200, 20, 0);   // ends the scroll: the riding copy goes
             g.d.up(b.x + 5, b.y, 1);
         },
         0,
         {audio("c_dianji"), audio("c_dianji")}},
        {"two thumbnails at once, the second drawn up",
         [](Canvas& g) {
             const Vec2 a = g.thumb(2), b = g.thumb(3);
             g.d.down(a.x, a.y, 0);
             g.d.down(b.x, b.y, 1);
             g.d.move(b.x, 500, 1);
             g.d.up(b.x, 500, 1);
             // Finger 0 lifts in the strip band after the gesture has ended, so it deletes nothing
             // and no c_delete sounds.
             g.d.up(a.x, a.y, 0);
             ASSERT_EQ(g.stickers().size(), 1u);
             EXPECT_EQ(g.lastSticker()->getFrameName(), Scene::pictureFrame(3));
         },
         1,
         {audio("c_dianji"), audio("c_dianji")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Canvas::ready();
        c.play(*g);
        // Longer than a snap's half second, so that no snap is still running when the results are
        // read.
        g->d.advance(1);
        EXPECT_EQ(g->stickers().size(), c.stickers);
        EXPECT_EQ(g->effects(), c.effects);
        EXPECT_EQ(g->scene().gesture(), Gesture::Idle);
        for (auto& s : g->stickers()) EXPECT_EQ(s->getParent(), &g->scene());
        // Counts sprites on the scene by their z-order. A copy dropped from stickers() but left on
        // the scene makes this count differ from the expected one.
        size_t onScene = 0;
        for (auto& n : g->scene().getChildren()) onScene += n->getLocalZOrder() == Scene::Z_STICKER;
        EXPECT_EQ(onScene, c.stickers);
    }
}
