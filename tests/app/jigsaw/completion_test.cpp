// Assembling the whole picture, the single completion and the return to the room, and leaving
// early by the back button or the back key.
#include <gtest/gtest.h>

#include "app/jigsaw/JigsawKit.h"
#include "app/room/RoomScene.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/PushButton.h"

using namespace jigsawkit;

namespace {
// Drives jigsaw games by touch and checks how they end. The first test drags the pieces home one
// at a time and follows the lift after the last snap into the burst, the win sound and the timed
// return to the room. The second leaves by button or key at different moments and makes sure that
// a return already pending does not lead to a second room.
engine::ParticleSystem* burstOf(Scene& s) {
    for (auto& c : s.getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get())) return p;
    return nullptr;
}

// Goes by z-order and takes the first child that has it; the result is null too if that child is
// not a PushButton.
engine::PushButton* backButton(Scene& s) {
    for (auto& c : s.getChildren())
        if (c->getLocalZOrder() == Scene::Z_PINTU_MENU)
            return dynamic_cast<engine::PushButton*>(c.get());
    return nullptr;
}
}  // namespace

TEST(JigsawCompletion, DraggingEveryPieceHomeCompletesOnceAndReturns) {
    struct Case {
        int room, width;
        const char* roomLine;
    } cases[] = {{1, 2280, "----------> scenes1"}, {3, 1706, "----------> scenes3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        Game g(c.room, {.width = c.width});
        g.toPlay();
        g.d.clearAudio();
        // Counting down keeps the wanted piece the highest-numbered one left, which is the one a
        // touch takes where pieces overlap.
        for (int i = 20; i >= 1; --i) {
            SCOPED_TRACE("piece " + std::to_string(i));
            const Vec2 from = g.piece(i).getPosition();
            g.d.down(from.x, from.y);
            ASSERT_EQ(g.game().currentTag(), i);
            // Along the way it snaps at the first move that comes within half its size.
            const Vec2 delta = g.slot(i) - from, h = g.halfSize(i);
            // Moves of at most 25 units: a path of 1010 takes 41 steps of about 24.6.
            const int steps = int(std::ceil(delta.length() / 25));
            Vec2 at = from;
            for (int k = 1; k <= steps && !g.placed(i); ++k) {
                at = from + delta * (double(k) / steps);
                g.d.move(at.x, at.y);
                const Vec2 off = at - g.slot(i);
                EXPECT_EQ(g.placed(i), std::abs(off.x) <= h.x && std::abs(off.y) <= h.y);
            }
            ASSERT_TRUE(g.placed(i));
            // Piece 20 makes the count 1 and piece 1 makes it 20; the lift that completes the game
            // takes it to 21.
            EXPECT_EQ(g.game().correctnum(), 21 - i);
            // The 20th snap: nothing more until the finger lifts.
            EXPECT_EQ(burstOf(g.game()), nullptr);
            g.d.up(at.x, at.y);
        }
        EXPECT_TRUE(g.game().touchSpriteArray().empty());
        EXPECT_EQ(count(g.d.played(), audio("s143on")), 20u);

        // Completed at the end of that touch.
        auto* burst = burstOf(g.game());
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->hasDefinition());
        EXPECT_EQ(burst->getLocalZOrder(), Scene::Z_BURST);
        EXPECT_DOUBLE_EQ(burst->getScale(), 2);
        EXPECT_EQ(burst->getPosition(), Vec2(c.width / 2.0, 640));
        EXPECT_TRUE(burst->isAutoRemoveOnFinish());
        EXPECT_EQ(count(g.d.played(), audio("pubthrough")), 1u);
        EXPECT_EQ(g.game().correctnum(), 21);

        // The picture stands assembled once the last piece has slid home.
        g.d.advance(0.2 + kFrame);
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.piece(i).getPosition(), g.slot(i)) << i;

        // More touches change nothing.
        g.d.tap(c.width / 2.0, 640);
        EXPECT_EQ(count(g.d.played(), audio("pubthrough")), 1u);

        // Counted from the last lift, and leaving aside any time the tap takes: 0.2 s and one
        // frame have passed, so this stops two frames short of 2.5 s, and the three frames after
        // it end one past.
        g.d.advance(2.5 - 0.2 - 3 * kFrame);
        ASSERT_NE(g.d.running<Scene>(), nullptr) << "still the jigsaw just before 2.5 s";
        g.d.advance(3 * kFrame);
        ASSERT_NE(g.d.running<RoomScene>(), nullptr);
        EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), c.room);
        g.d.advance(5);
        // One line from the jigsaw, one from the one room it returned to.
        EXPECT_EQ(g.d.consoleCount(c.roomLine), 2u);
    }
}

TEST(JigsawCompletion, BackLeavesAtOnceDuringTheIntroAndAfterCompletion) {
    enum class When { Intro, Play, AfterCompletion };
    enum class How { Button, Key };
    struct Case {
        When when;
        How how;
    } cases[] = {{When::Intro, How::Button},
                 {When::Intro, How::Key},
                 {When::Play, How::Key},
                 {When::AfterCompletion, How::Button},
                 {When::AfterCompletion, How::Key}};
    for (const auto& c : cases) {
        SCOPED_TRACE("when " + std::to_string(int(c.when)) + " how " + std::to_string(int(c.how)));
        // Android, because the level events counted below are logged only there.
        Game g(2, {.android = true});
        if (c.when == When::Intro) g.d.advance(0.5);
        if (c.when != When::Intro) g.toPlay();
        if (c.when == When::AfterCompletion) {
            g.assemble();
            ASSERT_EQ(g.game().correctnum(), 21);
            // Inside the 2.5 s wait before the automatic return, so the player leaves while that
            // return is still pending.
            g.d.advance(1.0);
        }
        if (c.how == How::Key) {
            g.d.key(engine::KeyCode::Back);
        } else {
            auto* back = backButton(g.game());
            ASSERT_NE(back, nullptr);
            g.d.tapNode(*back);
        }
        ASSERT_NE(g.d.running<RoomScene>(), nullptr);
        EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), 2);
        // With the 1.0 s above this passes 2.5 s, when the pending return would have come due.
        g.d.advance(4);
        EXPECT_EQ(g.d.consoleCount("----------> scenes2"), 2u) << "no second return";
        size_t finishes = 0;
        // Adds 1 for a match and 0 otherwise; completing and then leaving must still log a single
        // finishLevel.
        for (auto& e : g.d.analyticsEvents()) finishes += e.kind == "finishLevel";
        EXPECT_EQ(finishes, 1u);
    }
}
