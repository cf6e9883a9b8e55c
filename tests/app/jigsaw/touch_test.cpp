// Taking, dragging, snapping and releasing pieces, by the headless driver's touches and by the
// mouse in a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/jigsaw/JigsawKit.h"
#include "engine/platform/SdlInput.h"

using namespace jigsawkit;

namespace {
// Places draggable pieces in the empty middle of the screen, far from their own slots, so a
// test knows exactly what lies under the finger (the others stay in their margin strips).
// Middle of a 2280-wide screen, around the slot of piece 16.
const Vec2 kLeft(700, 360), kRight(900, 360);
}  // namespace

TEST(JigsawTouch, OverlappingPiecesTheHigherNumberedIsHeldAndOnTop) {
    Game g;
    g.toPlay();
    g.piece(4).setPosition(kLeft);   // box x 586 .. 814
    g.piece(9).setPosition(kRight);  // box x 739.5 .. 1060.5
    const Vec2 overlap(780, 360), onlyFour = kLeft;
    for (int i = 1; i <= 20; ++i) {
        bool under = g.piece(i).getBoundingBox().containsPoint(overlap);
        EXPECT_EQ(under, i == 4 || i == 9) << "piece " << i << " under the overlap";
    }

    // Piece 4 taken alone comes above piece 9.
    g.d.down(onlyFour.x, onlyFour.y);
    EXPECT_EQ(g.game().currentTag(), 4);
    g.d.up(onlyFour.x, onlyFour.y);
    EXPECT_EQ(g.game().currentTag(), Scene::NO_PIECE);
    EXPECT_EQ(g.piece(4).getLocalZOrder(), Scene::Z_RAISED);
    EXPECT_EQ(g.piece(9).getLocalZOrder(), Scene::Z_PIECE);
    EXPECT_GT(g.drawIndex(g.piece(4)), g.drawIndex(g.piece(9)));

    // Both under the finger: both rise, and 9 is held and drawn on top.
    g.d.down(overlap.x, overlap.y);
    EXPECT_EQ(g.game().currentTag(), 9);
    EXPECT_EQ(g.piece(4).getLocalZOrder(), Scene::Z_RAISED);
    EXPECT_EQ(g.piece(9).getLocalZOrder(), Scene::Z_RAISED);
    EXPECT_GT(g.drawIndex(g.piece(9)), g.drawIndex(g.piece(4)));
    // A raised piece is above every untouched one.
    EXPECT_GT(g.drawIndex(g.piece(4)), g.drawIndex(g.piece(20)));

    g.d.move(overlap.x, overlap.y + 100);
    EXPECT_EQ(g.piece(9).getPosition(), overlap + Vec2(0, 100));
    EXPECT_EQ(g.piece(4).getPosition(), kLeft);
}

TEST(JigsawTouch, OnePieceHeldForTheWholeScene) {
    Game g;
    g.toPlay();
    g.piece(4).setPosition(kLeft);
    g.d.down(kLeft.x, kLeft.y, 1);
    ASSERT_EQ(g.game().currentTag(), 4);

    // A second finger on nothing keeps piece 4 held, and its moves drag piece 4.
    const Vec2 empty(1140, 1200);
    g.d.down(empty.x, empty.y, 2);
    EXPECT_EQ(g.game().currentTag(), 4);
    g.d.move(empty.x - 20, empty.y, 2);
    EXPECT_EQ(g.piece(4).getPosition(), empty - Vec2(20, 0));

    // A cancelled touch releases nothing; the other finger's end does.
    g.d.cancel(empty.x, empty.y, 1);
    EXPECT_EQ(g.game().currentTag(), 4);
    g.d.up(empty.x - 40, empty.y, 2);
    EXPECT_EQ(g.game().currentTag(), Scene::NO_PIECE);
    EXPECT_EQ(g.piece(4).getPosition(), empty - Vec2(40, 0));

    // With nothing held, moves and ends move nothing.
    g.d.down(kRight.x, kRight.y);
    g.d.move(kRight.x + 50, kRight.y);
    g.d.up(kRight.x + 60, kRight.y);
    EXPECT_EQ(g.piece(4).getPosition(), empty - Vec2(40, 0));
}

TEST(JigsawTouch, ReleasedAwayFromItsSlotItStaysAndCanBeTakenAgain) {
    Game g;
    g.toPlay();
    const Vec2 from = g.piece(20).getPosition();  // the last piece: on top wherever it lies
    g.d.down(from.x, from.y);
    g.dragPath(from, kLeft);
    g.d.up(kRight.x, kRight.y);  // ends somewhere else than the last move
    EXPECT_EQ(g.piece(20).getPosition(), kRight);
    EXPECT_FALSE(g.placed(20));
    EXPECT_TRUE(g.draggable(20));
    EXPECT_EQ(g.game().correctnum(), 0);

    g.d.down(kRight.x, kRight.y);
    EXPECT_EQ(g.game().currentTag(), 20);
}

TEST(JigsawTouch, SnapsOnlyOnMovesNearItsOwnSlotEdgesIncluded) {
    struct Case {
        const char* name;
        Vec2 fraction;  // the finger's offset from the slot, in half piece sizes
        double extra;   // plus this many units along x
        bool snaps;
    } cases[] = {
        {"on the slot", {0, 0}, 0, true},
        {"right edge", {1, 0}, 0, true},
        {"lower edge", {0, -1}, 0, true},
        {"corner", {-1, 1}, 0, true},
        {"just past the right edge", {1, 0}, 0.5, false},
        {"just past the left edge", {-1, 0}, -0.5, false},
        {"past the top", {0, 1.01}, 0, false},
    };
    const int i = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.toPlay();
        g.piece(i).setPosition(kRight);
        g.d.down(kRight.x, kRight.y);
        ASSERT_EQ(g.game().currentTag(), i);
        g.d.clearAudio();
        const Vec2 h = g.halfSize(i);
        const Vec2 at = g.slot(i) + Vec2(h.x * c.fraction.x + c.extra, h.y * c.fraction.y);
        g.d.move(at.x, at.y);
        EXPECT_EQ(g.placed(i), c.snaps);
        EXPECT_EQ(g.draggable(i), !c.snaps);
        EXPECT_EQ(g.game().correctnum(), c.snaps ? 1 : 0);
        EXPECT_EQ(g.game().currentTag(), c.snaps ? Scene::NO_PIECE : i);
        EXPECT_EQ(g.d.played(),
                  c.snaps ? std::vector<std::string>{audio("s143on")} : std::vector<std::string>{});
        if (!c.snaps) continue;

        // Placed: below raised pieces, sliding home in 0.2 s, never taken again.
        EXPECT_EQ(g.piece(i).getLocalZOrder(), Scene::Z_PLACED);
        EXPECT_EQ(g.piece(i).getPosition(), at);
        g.d.move(at.x + 30, at.y);
        EXPECT_EQ(g.piece(i).getPosition(), at) << "the finger no longer drags it";
        g.d.up(at.x + 30, at.y);
        g.d.advance(0.2 + kFrame);
        EXPECT_EQ(g.piece(i).getPosition(), g.slot(i));
        g.d.down(g.slot(i).x, g.slot(i).y);
        EXPECT_NE(g.game().currentTag(), i);
        EXPECT_EQ(g.piece(i).getLocalZOrder(), Scene::Z_PLACED);
        EXPECT_EQ(g.d.find(i), nullptr);
        EXPECT_EQ(g.d.find(Scene::TAG_PLACED + i), &g.piece(i));
    }
}

TEST(JigsawTouch, NoOtherSlotAttracts) {
    Game g;
    g.toPlay();
    const int i = 12;
    g.piece(i).setPosition(kRight);
    g.d.down(kRight.x, kRight.y);
    for (int other = 1; other <= 20; ++other) {
        if (other == i) continue;
        // Only where piece 12 would not also cover its own slot.
        const Vec2 d = g.slot(other) - g.slot(i), h = g.halfSize(i);
        if (std::abs(d.x) <= h.x && std::abs(d.y) <= h.y) continue;
        g.d.move(g.slot(other).x, g.slot(other).y);
        EXPECT_FALSE(g.placed(i)) << "over the slot of piece " << other;
    }
    EXPECT_EQ(g.game().correctnum(), 0);
    EXPECT_EQ(g.game().currentTag(), i);
}

TEST(JigsawTouch, NeverSnapsOnBeganOrEnded) {
    Game g;
    g.toPlay();
    const int i = 6;
    // Lying right on its slot, a tap lifts it and leaves it there, unplaced.
    g.piece(i).setPosition(g.slot(i));
    g.d.clearAudio();
    g.d.tap(g.slot(i).x, g.slot(i).y);
    EXPECT_FALSE(g.placed(i));
    EXPECT_EQ(g.piece(i).getLocalZOrder(), Scene::Z_RAISED);
    EXPECT_EQ(g.piece(i).getPosition(), g.slot(i));

    // Released onto its slot after moves that stayed away: still unplaced.
    const Vec2 far = g.slot(i) + Vec2(0, -400);
    g.d.down(g.slot(i).x, g.slot(i).y - 1);  // a point on it that is not the slot itself
    EXPECT_EQ(g.game().currentTag(), i);
    g.d.up(g.slot(i).x, g.slot(i).y);
    EXPECT_FALSE(g.placed(i));
    g.piece(i).setPosition(far);
    g.d.down(far.x, far.y);
    g.d.move(far.x, far.y - 10);
    g.d.up(g.slot(i).x, g.slot(i).y);
    EXPECT_FALSE(g.placed(i));
    EXPECT_EQ(g.piece(i).getPosition(), g.slot(i));
    EXPECT_EQ(g.game().correctnum(), 0);
    EXPECT_TRUE(g.d.played().empty());

    // The next move snaps it.
    g.d.down(g.slot(i).x, g.slot(i).y);
    g.d.move(g.slot(i).x + 1, g.slot(i).y);
    EXPECT_TRUE(g.placed(i));
}

// The mouse in a window: a piece dragged out past any edge of the window and let go there.
TEST(JigsawTouch, APieceLetGoPastTheWindowEdgeStaysWithinReachAndThePuzzleStillEnds) {
    // 1140 x 640 window pixels show the 2280 x 1280 design: two units a pixel, y down.
    auto mouse = [](Uint32 type, Vec2 design) {
        SDL_Event e{};
        e.type = type;
        const int x = int(std::lround(design.x / 2)), y = int(std::lround((1280 - design.y) / 2));
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    };
    const struct Case {
        const char* edge;
        Vec2 outside;  // where the mouse is let go, in design units beyond the window
        Vec2 edgePoint;
    } cases[] = {
        {"left", {-300, 640}, {0, 640}},
        {"right", {2800, 640}, {2280, 640}},
        {"top", {1140, 1700}, {1140, 1280}},
        {"bottom", {1140, -900}, {1140, 0}},
    };
    const int i = 20;  // drawn on top wherever it lies
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        Game g;
        g.toPlay();
        engine::SdlInput input(g.d.rt());
        input.setWindowSize(1140, 640);
        const Vec2 from = g.piece(i).getPosition();
        input.handle(mouse(SDL_MOUSEBUTTONDOWN, from));
        ASSERT_EQ(g.game().currentTag(), i);
        input.handle(mouse(SDL_MOUSEMOTION, (from + c.outside) * 0.5));
        input.handle(mouse(SDL_MOUSEMOTION, c.outside));
        input.handle(mouse(SDL_MOUSEBUTTONUP, c.outside));
        EXPECT_EQ(g.piece(i).getPosition(), c.edgePoint) << "at the edge, half of it in view";
        EXPECT_FALSE(g.placed(i));

        // Taken again from the part that shows, and dragged home.
        const Vec2 inside = c.edgePoint + (Vec2(1140, 640) - c.edgePoint) * 0.02;
        input.handle(mouse(SDL_MOUSEBUTTONDOWN, inside));
        ASSERT_EQ(g.game().currentTag(), i);
        input.handle(mouse(SDL_MOUSEMOTION, g.slot(i)));
        EXPECT_TRUE(g.placed(i));
        input.handle(mouse(SDL_MOUSEBUTTONUP, g.slot(i)));

        for (int other = i - 1; other >= 1; --other) {
            g.placeByDrag(other);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
        EXPECT_EQ(g.game().correctnum(), pintu::kPieces + 1) << "the picture is complete";
    }
}
