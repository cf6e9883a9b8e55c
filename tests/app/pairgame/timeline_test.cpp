// The game's timeline: the intro, the pause between levels, the end of level 3, and leaving
// while steps are still pending.
#include <gtest/gtest.h>

#include "app/pairgame/PairKit.h"
#include "app/room/RoomScene.h"
#include "engine/events/Events.h"

using namespace pairkit;

namespace {
// Matches whole strings, so callers pass the same audio(key) value that the log holds. The result
// is unsigned, which is why expected counts are written 0u and 1u.
size_t count(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}
}  // namespace

// Rows come in pairs just before and just after a change: 0.49 and 0.51 bracket the picture-down
// sound, 3.98, 3.995 and 4.02 bracket the countdown's last fade and the deal. Moving a step in the
// intro means moving its bracketing rows too.
TEST(PairTimeline, IntroDropsTheBoardCountsDownAndDealsAt4s) {
    Game g;
    struct Step {
        double at;
        // Cumulative, because the audio log is not cleared during this test. The same holds for
        // pictureDown.
        int numberSounds;      // s145number so far
        bool pictureDown;      // pubpicturedown so far
        const char* frame;     // countdown frame; nullptr: countdown gone
        int countdownOpacity;  // -1: half way through a 0.01 s fade
        bool boardAtRest;
        bool dealt;
    } steps[] = {
        {0.0, 0, false, "s145time1.png", 0, false, false},
        {0.49, 0, false, "s145time1.png", 0, false, false},
        {0.51, 0, true, "s145time1.png", 0, false, false},
        {0.98, 0, true, "s145time1.png", 0, false, false},
        {0.995, 1, true, "s145time1.png", -1, false, false},
        {1.01, 1, true, "s145time2.png", 255, true, false},
        {1.98, 1, true, "s145time2.png", 255, true, false},
        {2.01, 2, true, "s145time3.png", 255, true, false},
        {3.01, 3, true, "s145time4.png", 255, true, false},
        {3.98, 3, true, "s145time4.png", 255, true, false},
        {3.995, 3, true, "s145time4.png", -1, true, false},
        {4.02, 3, true, nullptr, 0, true, true},
    };
    const Vec2 centre(1140, 640);
    // Kept for the whole test: the loop compares this pointer in each row to prove that the intro
    // moves one board rather than replacing it.
    auto* board = g.d.find<Sprite>(Scene::TAG_BOARD);
    auto* countdown = g.d.find<Sprite>(Scene::TAG_COUNTDOWN);
    ASSERT_TRUE(board && countdown);
    // Both start above the visible area: the board 1000 over the top edge, the countdown on it.
    EXPECT_EQ(board->getPosition(), Vec2(1140, 2280));
    EXPECT_DOUBLE_EQ(board->getScale(), 2.7);
    EXPECT_EQ(board->getLocalZOrder(), 300);
    EXPECT_EQ(countdown->getPosition(), Vec2(1140, 1280));
    EXPECT_EQ(countdown->getLocalZOrder(), 490);
    double now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("at " + std::to_string(s.at));
        // The clock takes a difference while the table holds absolute times: going from the 0.49
        // row to the 0.51 row advances 0.02 s.
        g.d.advance(s.at - now);
        now = s.at;
        auto played = g.d.played();
        EXPECT_EQ(int(count(played, audio("s145number"))), s.numberSounds);
        EXPECT_EQ(count(played, audio("pubpicturedown")), s.pictureDown ? 1u : 0u);
        // Looked up afresh in each row, since the countdown is removed by 4.02 s and the pointer
        // taken before the loop would then be stale.
        auto* cd = g.d.find<Sprite>(Scene::TAG_COUNTDOWN);
        if (s.frame) {
            ASSERT_NE(cd, nullptr);
            EXPECT_EQ(cd->getFrameName(), s.frame);
            if (s.countdownOpacity < 0) {
                EXPECT_GT(cd->getOpacity(), 0);
                EXPECT_LT(cd->getOpacity(), 255);
            } else {
                EXPECT_EQ(cd->getOpacity(), s.countdownOpacity);
            }
            // The countdown comes down together with the board, so its height is checked from the
            // 1.01 row on.
            if (s.boardAtRest) {
                EXPECT_NEAR(cd->getPositionY(), 640, 1e-6);
            }
        } else {
            EXPECT_EQ(cd, nullptr);
        }
        ASSERT_EQ(g.d.find(Scene::TAG_BOARD), board);
        if (s.boardAtRest) {
            EXPECT_NEAR(board->getPositionY(), centre.y, 1e-6);
        } else {
            // The margin of one unit shows the board is still clearly above its rest, not merely
            // off by rounding.
            EXPECT_GT(board->getPositionY(), centre.y + 1);
        }
        // Level 1 deals four pairs, so 8 cards.
        EXPECT_EQ(g.game().canSelectAry().size(), s.dealt ? 8u : 0u);
        // In level 1 touch opens together with the deal. Level 2 opens it 1.5 s after its cards
        // appear.
        EXPECT_EQ(g.game().isTouchGame(), s.dealt);
        EXPECT_EQ(count(played, audio("pubnew")), s.dealt ? 1u : 0u);
    }
}

// The deal depends on the board standing at its rest height of 640. One unit off, 641, is enough
// to prevent it, and so is a missing board. The countdown still ends and the player can still
// leave.
TEST(PairTimeline, ABoardAwayFromItsRestAt4sGetsNoCards) {
    struct Case {
        const char* what;
        bool removeBoard;
    } cases[] = {{"board moved", false}, {"board gone", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game g(2);
        // The board has landed by 1.01 s, so at 3 s no drop is left to overwrite the height set
        // below.
        g.d.advance(3.0);
        if (c.removeBoard)
            g.game().removeChildByTag(Scene::TAG_BOARD);
        else
            g.d.find(Scene::TAG_BOARD)->setPositionY(641);
        // Runs to 5 s, well past the deal's moment at 4 s.
        g.d.advance(2.0);
        EXPECT_EQ(g.d.find(Scene::TAG_COUNTDOWN), nullptr);
        EXPECT_TRUE(g.game().canSelectAry().empty());
        EXPECT_FALSE(g.game().isTouchGame());
        EXPECT_EQ(lastLayoutKey(g.d, "fourPosition"), "");
        g.d.key(engine::KeyCode::Back);
        ASSERT_NE(g.d.running<RoomScene>(), nullptr);
        EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), 2);
    }
}

// Measured from the last match, the level is cleared at about 1.3 s, the new cards are dealt at
// 2.3, their sound plays at 2.8 and touch opens at 3.8. Each moment has a row 0.02 s either side
// of it.
TEST(PairTimeline, TheLastPairOfALevelLeadsToTheNextDeal) {
    Game g;
    g.toPlay();
    // A copy, so taking the last pair off it leaves the game's own list alone.
    std::vector<int> items = g.game().tagNumAry();
    const int last = items.back();
    items.pop_back();
    for (int k : items) {
        g.matchPair(k);
        // Just past the 1.3 s a matched pair needs to leave. Touch is off until then, so a shorter
        // wait would lose the next match.
        g.d.advance(1.35);
    }
    ASSERT_TRUE(g.game().isTouchGame());
    g.matchPair(last);
    g.d.clearAudio();

    struct Step {
        double at;     // since the match
        bool burst;    // the level-cleared burst has been added
        bool allDone;  // puballdone played
        // Rises as the level is cleared, a second before the new level's cards exist.
        int level;
        // The matched pair still counts until it is removed, hence 2 at 1.28 s, then 0, then 12
        // for the six pairs of level 2.
        size_t cards;
        bool newSound;  // pubnew played
        bool touch;
    } steps[] = {
        {1.28, false, false, 1, 2, false, false}, {1.32, true, true, 2, 0, false, false},
        {2.28, true, true, 2, 0, false, false},   {2.32, true, true, 2, 12, false, false},
        {2.78, true, true, 2, 12, false, false},  {2.82, true, true, 2, 12, true, false},
        {3.78, true, true, 2, 12, true, false},   {3.82, true, true, 2, 12, true, true},
    };
    double now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("at " + std::to_string(s.at));
        g.d.advance(s.at - now);
        now = s.at;
        auto played = g.d.played();
        // The burst marks the level's end; the next deal leaves it alone.
        if (s.burst && s.at < 1.4) {
            // Of the rows, the 1.32 one alone gets here. How long the burst lives afterwards is
            // left open.
            auto* burst = g.game().getChildByTag(Scene::TAG_LEVEL_BURST);
            ASSERT_NE(burst, nullptr);
            EXPECT_EQ(burst->getLocalZOrder(), 700);
            EXPECT_DOUBLE_EQ(burst->getScale(), 1.5);
            EXPECT_EQ(burst->getPosition(), Vec2(1140, 640));
        }
        if (!s.burst) {
            EXPECT_EQ(g.game().getChildByTag(Scene::TAG_LEVEL_BURST), nullptr);
        }
        EXPECT_EQ(count(played, audio("puballdone")), s.allDone ? 1u : 0u);
        EXPECT_EQ(g.game().gameLevel(), s.level);
        EXPECT_EQ(g.game().canSelectAry().size(), s.cards);
        EXPECT_EQ(count(played, audio("pubnew")), s.newSound ? 1u : 0u);
        EXPECT_EQ(g.game().isTouchGame(), s.touch);
    }
    EXPECT_NE(g.d.find(Scene::TAG_BOARD), nullptr);  // the board stays through every deal
    EXPECT_NE(lastLayoutKey(g.d, "sixPosition"), "");
}

// Checks the closed gate from the player's side: taps on resting cards neither sound nor select,
// and the same kind of tap works once the gate opens.
TEST(PairTimeline, LevelTwoTakesNoTouchBefore1_5s) {
    Game g;
    g.toPlay();
    g.playLevel();
    // Wait for the deal, then tap a card that has already come to rest.
    while (g.game().canSelectAry().empty()) g.d.advance(1.0 / 60);
    g.d.advance(1.2);
    g.d.clearAudio();
    for (auto& p : g.game().canSelectAry()) {
        Vec2 at = p->getPosition();
        g.d.tap(at.x, at.y);
    }
    EXPECT_TRUE(g.d.played().empty());
    EXPECT_EQ(g.game().currentTagOld(), 0);
    // 1.2 + 0.32 = 1.52 s since the deal, just past the 1.5 s gate.
    g.d.advance(0.32);
    EXPECT_TRUE(g.game().isTouchGame());
    // The control: a tap on a card does register now, so the silence above came from the gate and
    // not from missed cards.
    g.tapPicture(g.game().canSelectAry()[0]->getTag());
    EXPECT_EQ(g.d.played(), std::vector<std::string>{audio("s145point")});
}

// Each case leaves while later steps are still due, then runs the clock past the time they would
// have happened. A step that outlived the game would show up as a sound or a layout.
TEST(PairTimeline, LeavingStopsEveryPendingStep) {
    struct Case {
        const char* what;
        double playFor;  // seconds before leaving: the intro, or into the last match
        bool duringMatch;
        bool viaButton;
    } cases[] = {
        {"back key in the intro", 1.0, false, false},
        {"back button in the intro", 3.9, false, true},
        {"back key during the last match", 0.5, true, false},
        {"back button during the last match", 1.0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game g(3);
        if (c.duringMatch) {
            g.toPlay();
            std::vector<int> items = g.game().tagNumAry();
            // Plays all pairs but the last. Written as i + 1 < size() because size() - 1 would
            // wrap around on an empty list.
            for (size_t i = 0; i + 1 < items.size(); ++i) {
                g.matchPair(items[i]);
                g.d.advance(1.35);
            }
            g.matchPair(items.back());
        }
        // Both match cases stop before the pair's removal at 1.3 s, and the 3.9 s intro case stops
        // just before the deal at 4 s.
        g.d.advance(c.playFor);
        g.d.clearAudio();
        g.d.clearConsole();
        if (c.viaButton)
            g.d.tapNode(*g.backButton());
        else
            g.d.key(engine::KeyCode::Back);
        // No time passes between the input and this check, so the change of scene must not wait
        // for a timer or a fade.
        ASSERT_NE(g.d.running<RoomScene>(), nullptr) << "left at once";
        EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), 3);
        g.d.clearAudio();
        // Longer than anything still due: after 0.5 s of the last match, the final step at 3.8 s
        // would be 3.3 s away.
        g.d.advance(5.0);
        // Nothing of the game runs any more: no countdown, no removal, no next level.
        for (const char* key : {"s145number", "puballdone", "pubnew", "pubpicturedown"})
            EXPECT_EQ(count(g.d.played(), audio(key)), 0u) << key;
        EXPECT_EQ(lastLayoutKey(g.d, "fourPosition"), "");
        EXPECT_EQ(lastLayoutKey(g.d, "sixPosition"), "");
        EXPECT_NE(g.d.running<RoomScene>(), nullptr);
    }
}
