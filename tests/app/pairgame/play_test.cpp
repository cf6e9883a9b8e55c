// Whole levels played by touch: level 1 from the first tap to the room, the deals of levels 2
// and 3 (start places, fly-ins, tilts, colours) and each level's match motion and particles.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/pairgame/LookAgainDeal.h"
#include "app/pairgame/PairKit.h"
#include "app/room/RoomScene.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Plist.h"

using namespace pairkit;
namespace la = lookagain;

namespace {
size_t count(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}

// Compares each axis on its own. The small default absorbs rounding; callers pass a larger
// tolerance where a card may already have moved a little.
bool near(const Vec2& a, const Vec2& b, double tol = 1e-6) {
    return std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol;
}

// Strictly on the way from a to b (the fly-ins are straight moves).
bool between(const Vec2& p, const Vec2& a, const Vec2& b) {
    // Progress is measured on the axis with the longer way, so a purely horizontal or vertical
    // move does not divide by zero. From (0, 0) to (100, 0), a card at (25, 0) gives 0.25. If both
    // ends are the same place the result is no usable number and the test below is false.
    double t = std::abs(b.x - a.x) > std::abs(b.y - a.y) ? (p.x - a.x) / (b.x - a.x)
                                                         : (p.y - a.y) / (b.y - a.y);
    // One percent at each end is cut off, so a card that has not started or has already arrived
    // does not count as on its way.
    return t > 0.01 && t < 0.99;
}

// Backing, glow, picture: the order in which they are stacked, which the z-order checks of level 1
// index by. An entry is null once its node has been removed.
std::vector<engine::Node*> cardNodes(Scene& s, int pictureTag) {
    return {s.getChildByTag(Scene::backingOf(pictureTag)),
            s.getChildByTag(Scene::glowOf(pictureTag)), s.getChildByTag(pictureTag)};
}

struct Snapshot {
    std::map<int, Vec2> at;  // picture tag -> position
    std::map<int, double> tilt;
};

// Plays to the deal of `level` and records the cards from the moment they are dealt.
struct LevelDeal {
    Game g;
    // Sorted by time, so the last entry is the latest snapshot. Tests look entries up with the
    // same literals they passed in, which makes the exact match on a double work.
    std::map<double, Snapshot> snaps;  // seconds after the deal
    std::map<int, int> positionOf;     // picture tag -> position number p
    std::map<int, Vec2> pointOf;       // picture tag -> design point of p

    // Needs a level of 2 or more, since the level before it is always played here, and times in
    // rising order. The last time must be late enough for every card to lie still, because the
    // position numbers are worked out from that snapshot.
    LevelDeal(int level, const std::vector<double>& times) {
        g.toPlay();
        // Runs no round for level 2 and one round for level 3. The level just before the wanted
        // one is left to the next line.
        for (int l = 1; l < level - 1; ++l) g.playLevelAndWaitForNext();
        // This one is played without waiting for the next deal. The loop after it then steps 1 ms
        // at a time until cards exist, so time 0 is the frame in which they were dealt.
        g.playLevel();
        while (g.game().canSelectAry().empty()) g.d.frames(1, 0.001);
        double now = 0;
        for (double t : times) {
            // Rounded, not cut off: a difference such as 0.75 - 0.7 may come out slightly under 50
            // ms and would lose a frame.
            g.d.frames(int(std::lround((t - now) / 0.001)), 0.001);
            now = t;
            Snapshot s;
            for (auto& p : g.game().canSelectAry()) {
                s.at[p->getTag()] = p->getPosition();
                s.tilt[p->getTag()] = p->getRotation();
                // The three nodes of a card must move and turn as one at every sample, so later
                // checks can look at the picture alone.
                for (auto* n : cardNodes(g.game(), p->getTag())) {
                    EXPECT_TRUE(near(n->getPosition(), p->getPosition())) << p->getTag();
                    EXPECT_DOUBLE_EQ(n->getRotation(), p->getRotation()) << p->getTag();
                }
            }
            snaps[t] = s;
        }
        // Position numbers from where the cards came to rest.
        const std::string prefix = la::levelRule(level).layoutPrefix;
        const std::string key = lastLayoutKey(g.d, prefix);
        std::string problem;
        // Asks for one point per card, two for each pair: 12 points for level 2 and 16 for level
        // 3.
        auto points = la::readLayout(engine::readPlistFile(R::plist("s145InfoList")), key,
                                     2 * la::levelRule(level).pairs, problem);
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_FALSE(points.empty()) << key << ": " << problem;
        for (auto& [tag, rest] : snaps.rbegin()->second.at)
            for (size_t i = 0; i < points.size(); ++i)
                if (near(rest, la::restPlace(points[i]))) {
                    // Position numbers count from 1, the points from 0.
                    positionOf[tag] = int(i + 1);
                    pointOf[tag] = points[i];
                }
        // Falls short if a card matched no point, for instance because it was still flying at the
        // last sample.
        EXPECT_EQ(positionOf.size(), size_t(2 * la::levelRule(level).pairs));
    }

    std::map<int, int> colourCards() {
        std::map<int, int> cards;
        for (auto& p : g.game().canSelectAry()) {
            auto* backing = g.game().getChildByTag<Sprite>(Scene::backingOf(p->getTag()));
            // "s145board" has nine characters, so index 9 is the colour digit. This reads one
            // digit only.
            ++cards[backing->getFrameName()[9] - '0'];  // "s145boardN.png"
        }
        return cards;
    }
};
}  // namespace

TEST(PairPlay, LevelOneByTouchToTheEndThenOnToTheRoom) {
    Game g;
    g.toPlay();
    const Vec2 centre(1140, 640);
    // A copy, so the loop keeps the items of level 1 whatever the game does to its own list when
    // the level changes.
    const std::vector<int> items = g.game().tagNumAry();
    ASSERT_EQ(items.size(), 4u);
    for (size_t n = 0; n < items.size(); ++n) {
        const int k = items[n];
        SCOPED_TRACE("pair " + std::to_string(n + 1) + " item " + std::to_string(k));
        const int a = Scene::pictureTag(k, false), b = Scene::pictureTag(k, true);
        ASSERT_TRUE(g.game().isTouchGame());
        // Cleared for each pair, so the list below holds the two taps and nothing else: the first
        // tap gives one sound, the matching second tap the other.
        g.d.clearAudio();
        g.tapPicture(a);
        g.tapPicture(b);
        EXPECT_EQ(g.d.played(), (std::vector<std::string>{audio("s145point"), audio("pubright")}));
        // Touch stays off while the matched pair is moving, and numNowFlag holds the item that was
        // matched.
        EXPECT_FALSE(g.game().isTouchGame());
        EXPECT_EQ(g.game().numNowFlag(), k);
        // The pair is raised above every other card, card B above card A.
        auto nodesA = cardNodes(g.game(), a), nodesB = cardNodes(g.game(), b);
        // Card A gets 401 to 403 and card B 504 to 506, so the two never interleave, and both stay
        // under the sparkle at 600.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(nodesA[size_t(i)]->getLocalZOrder(), 401 + i);
            EXPECT_EQ(nodesB[size_t(i)]->getLocalZOrder(), 504 + i);
        }
        g.d.advance(0.29);
        const Vec2 restA = nodesA[0]->getPosition();
        EXPECT_FALSE(near(restA, centre, 1));
        g.d.advance(0.52);  // 0.81 s: the pair has met at the centre, its sparkle lit
        for (auto* node : nodesA) EXPECT_TRUE(near(node->getPosition(), centre));
        for (auto* node : nodesB) EXPECT_TRUE(near(node->getPosition(), centre));
        EXPECT_EQ(nodesA[1]->getOpacity(), 255);
        EXPECT_EQ(nodesB[1]->getOpacity(), 255);
        auto* sparkle = g.game().getChildByTag<engine::ParticleSystem>(Scene::TAG_SPARKLE);
        ASSERT_NE(sparkle, nullptr);
        EXPECT_TRUE(near(sparkle->getPosition(), centre));
        EXPECT_DOUBLE_EQ(sparkle->getScale(), 1.5);
        EXPECT_EQ(sparkle->getLocalZOrder(), 600);
        g.d.advance(0.52);  // 1.33 s: removed
        for (int tag : {a, b, Scene::glowOf(a), Scene::glowOf(b), Scene::backingOf(a),
                        Scene::backingOf(b), Scene::TAG_SPARKLE})
            EXPECT_EQ(g.game().getChildByTag(tag), nullptr) << tag;
        // Eight cards less two for each pair removed: 6 after the first, 0 after the fourth.
        EXPECT_EQ(g.game().canSelectAry().size(), 8 - 2 * (n + 1));
        // Touch comes back with the removal, except after the last pair, when there is nothing
        // left to tap.
        EXPECT_EQ(g.game().isTouchGame(), n + 1 < items.size());
    }
    // The log was last cleared before the fourth pair, so this sound belongs to its removal.
    EXPECT_EQ(count(g.d.played(), audio("puballdone")), 1u);
    EXPECT_NE(g.game().getChildByTag(Scene::TAG_LEVEL_BURST), nullptr);
    // The level number rises with the last removal, before the cards of level 2 are dealt.
    EXPECT_EQ(g.game().gameLevel(), 2);

    // Levels 2 and 3, then the room of the game's room number 3.0 s after the last match.
    g.d.advance(2.5);
    ASSERT_EQ(g.game().canSelectAry().size(), 12u);
    g.playLevelAndWaitForNext();
    ASSERT_EQ(g.game().gameLevel(), 3);
    ASSERT_EQ(g.game().canSelectAry().size(), 16u);
    std::vector<int> last = g.game().tagNumAry();
    // Stops one pair short, so that the end of the game can be timed from the last match alone.
    for (size_t i = 0; i + 1 < last.size(); ++i) {
        g.matchPair(last[i]);
        // Longer than the 1.32 s by which a matched pair of this level is gone, so touch is on
        // again for the next one.
        g.d.advance(1.35);
    }
    g.matchPair(last.back());
    // Drops the sounds of the last two taps, leaving only what the end of the level plays.
    g.d.clearAudio();
    g.d.advance(1.32);
    EXPECT_EQ(g.d.played(), std::vector<std::string>{audio("pubthrough")});
    EXPECT_FALSE(g.game().isTouchGame());
    EXPECT_NE(g.game().getChildByTag(Scene::TAG_LEVEL_BURST), nullptr);
    // Together with the step below this brackets the 3.0 s: still in the game at 2.98 s, in the
    // room at 3.02 s.
    g.d.advance(1.66);  // 2.98 s
    ASSERT_NE(g.d.running<Scene>(), nullptr);
    g.d.advance(0.04);
    ASSERT_NE(g.d.running<RoomScene>(), nullptr);
    EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), 1);
}

TEST(PairPlay, LevelTwoFliesInByPositionNumber) {
    // The samples at 0.25, 0.75 and 1.25 s each fall halfway through the flight of one group. The
    // last group lands at 1.5 s, so at 1.6 s all cards are at rest.
    LevelDeal deal(2, {0.0, 0.25, 0.75, 1.25, 1.6});
    Game& g = deal.g;
    ASSERT_EQ(deal.positionOf.size(), 12u);
    for (auto& [tag, p] : deal.positionOf) {
        SCOPED_TRACE("p " + std::to_string(p));
        // The cards with p 1 to 3 may already have moved in the frame that reveals the deal, which
        // is why they get a tolerance of 3 units at time 0 and the others almost none.
        const Vec2 start = la::startPlace(2, p, deal.pointOf[tag]);
        const Vec2 rest = la::restPlace(deal.pointOf[tag]);
        const auto& s = deal.snaps;
        // Dealt at its start place; p 1-3 fly at once, 8-12 after 0.5 s, 4-7 after 1 s.
        EXPECT_TRUE(near(s.at(0.0).at.at(tag), start, p <= 3 ? 3.0 : 1e-9));
        // Card 9 flies from 0.5 s: at its start at 0.25 s, on its way at 0.75 s, at rest at 1.25
        // s. Card 5 flies from 1 s and is still at its start at 0.75 s. Card 2 is on its way at
        // 0.25 s and at rest in both later samples.
        const double flyAt = p <= 3 ? 0.0 : p >= 8 ? 0.5 : 1.0;
        for (double t : {0.25, 0.75, 1.25}) {
            const Vec2 at = s.at(t).at.at(tag);
            if (t < flyAt)
                EXPECT_TRUE(near(at, start)) << t;
            else if (t < flyAt + 0.5)
                EXPECT_TRUE(between(at, start, rest)) << t;
            else
                EXPECT_TRUE(near(at, rest)) << t;
        }
        // Read at 0.25 s, before most cards fly: in this level the tilt is there early, while
        // level 3 turns its cards into it.
        const double tilt = s.at(0.25).tilt.at(tag);
        // Equal to its own rounding, so the tilt is a whole number of degrees.
        EXPECT_EQ(tilt, std::round(tilt));
        EXPECT_LE(std::abs(tilt), 19);
        auto* picture = g.game().getChildByTag<Sprite>(tag);
        EXPECT_DOUBLE_EQ(picture->getScale(), 1.2);
        EXPECT_DOUBLE_EQ(g.game().getChildByTag(Scene::backingOf(tag))->getScale(), 1.4);
        EXPECT_DOUBLE_EQ(g.game().getChildByTag(Scene::glowOf(tag))->getScale(), 1.4);
    }
    // Three colours on four cards each, one of them colour 4.
    auto colours = deal.colourCards();
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours.count(4), 1u);
    for (auto [colour, cards] : colours) EXPECT_EQ(cards, 4) << colour;
}

TEST(PairPlay, LevelThreeFliesInFromTheCornersAndWobbles) {
    // The cards wait past 0.45 s, are on their way at 0.75 s and lie still at 1.0 s. The samples
    // at 0.7 and 0.85 s catch the two turning points of the wobble.
    LevelDeal deal(3, {0.0, 0.45, 0.7, 0.75, 0.85, 1.0});
    Game& g = deal.g;
    ASSERT_EQ(deal.positionOf.size(), 16u);
    for (auto& [tag, p] : deal.positionOf) {
        SCOPED_TRACE("p " + std::to_string(p));
        const Vec2 start = la::startPlace(3, p, deal.pointOf[tag]);
        const Vec2 rest = la::restPlace(deal.pointOf[tag]);
        const auto& s = deal.snaps;
        EXPECT_TRUE(near(s.at(0.0).at.at(tag), start));
        EXPECT_TRUE(near(s.at(0.45).at.at(tag), start));
        EXPECT_TRUE(between(s.at(0.75).at.at(tag), start, rest));
        EXPECT_TRUE(near(s.at(1.0).at.at(tag), rest, 1e-6));
        // To the tilt in 0.7 s, past the other way by 0.85 s, back by 0.95 s.
        const double tilt = s.at(1.0).tilt.at(tag);
        EXPECT_EQ(tilt, std::round(tilt));
        EXPECT_LE(std::abs(tilt), 19);
        // The swing from one tilt to the other takes 0.15 s. At 19 degrees that is 38 degrees,
        // about 0.25 for each 1 ms frame, so 0.6 forgives being some two frames off.
        EXPECT_NEAR(s.at(0.7).tilt.at(tag), tilt, 0.6);
        EXPECT_NEAR(s.at(0.85).tilt.at(tag), -tilt, 0.6);
        EXPECT_DOUBLE_EQ(g.game().getChildByTag(tag)->getScale(), 1.1);
        EXPECT_DOUBLE_EQ(g.game().getChildByTag(Scene::backingOf(tag))->getScale(), 1.3);
    }
    // Pairs 1-3 on one colour, pairs 4-8 on another.
    auto colours = deal.colourCards();
    ASSERT_EQ(colours.size(), 2u);
    // Takes the pair number from 1 and finds its item through the game's list, whose order is the
    // order of the pairs. The frame name stands for the colour.
    auto colourOfPair = [&](int n) {
        int k = g.game().tagNumAry()[size_t(n - 1)];
        return g.game().getChildByTag<Sprite>(300 + k)->getFrameName();
    };
    for (int n = 1; n <= 8; ++n) {
        // Pair 1 is the reference for pairs 1 to 3 and pair 4 for the rest. The check after it
        // holds the pair's other card to the same colour.
        EXPECT_EQ(colourOfPair(n), colourOfPair(n <= 3 ? 1 : 4)) << n;
        EXPECT_EQ(colourOfPair(n),
                  g.game()
                      .getChildByTag<Sprite>(400 + g.game().tagNumAry()[size_t(n - 1)])
                      ->getFrameName());
    }
    // The loop would also pass if all pairs shared one colour, so the two groups are compared
    // here.
    EXPECT_NE(colourOfPair(1), colourOfPair(4));
}

TEST(PairPlay, MatchMotionAndParticlesOfLevelsTwoAndThree) {
    Game g;
    g.toPlay();
    g.playLevelAndWaitForNext();
    ASSERT_EQ(g.game().gameLevel(), 2);
    {
        // Card B moves onto card A, whichever was tapped first.
        SCOPED_TRACE("level 2");
        const int k = g.game().tagNumAry()[0];
        const int a = Scene::pictureTag(k, false), b = Scene::pictureTag(k, true);
        // The resting places must be read before the taps, since card B leaves its own and both
        // cards are removed in the end.
        const Vec2 restA = g.game().getChildByTag(Scene::backingOf(a))->getPosition();
        const Vec2 restB = g.game().getChildByTag(Scene::backingOf(b))->getPosition();
        // Card B is tapped first on purpose: if the order of taps decided who moves, card A would
        // move here and the checks would fail.
        g.tapPicture(b);
        g.tapPicture(a);
        // Card B has not moved at 0.29 s and must have arrived by 0.81 s.
        g.d.advance(0.29);
        for (auto* n : cardNodes(g.game(), b)) EXPECT_TRUE(near(n->getPosition(), restB));
        g.d.advance(0.49);  // 0.78 s: on its way, no sparkle yet
        EXPECT_TRUE(between(g.game().getChildByTag(b)->getPosition(), restB, restA));
        EXPECT_EQ(g.game().getChildByTag(Scene::TAG_SPARKLE), nullptr);
        g.d.advance(0.03);
        for (auto* n : cardNodes(g.game(), b)) EXPECT_TRUE(near(n->getPosition(), restA));
        for (auto* n : cardNodes(g.game(), a)) EXPECT_TRUE(near(n->getPosition(), restA));
        auto* sparkle = g.game().getChildByTag(Scene::TAG_SPARKLE);
        ASSERT_NE(sparkle, nullptr);
        EXPECT_TRUE(near(sparkle->getPosition(), restA));
        EXPECT_DOUBLE_EQ(sparkle->getScale(), 1.5);
        g.d.advance(0.52);
        EXPECT_EQ(g.game().getChildByTag(Scene::TAG_SPARKLE), nullptr);
        // Twelve cards less the one pair.
        EXPECT_EQ(g.game().canSelectAry().size(), 10u);
    }
    // A copy of the items after the first, because that pair is already gone and the game's own
    // list may change while the loop plays.
    std::vector<int> rest(g.game().tagNumAry().begin() + 1, g.game().tagNumAry().end());
    for (int k : rest) {
        g.matchPair(k);
        g.d.advance(1.35);
    }
    // Waits out the pause between levels and the fly-in of level 3, so that touch is on before the
    // next taps.
    g.d.advance(2.5);
    ASSERT_EQ(g.game().gameLevel(), 3);
    ASSERT_TRUE(g.game().isTouchGame());
    {
        // The cards stay; a line travels from card B to card A; sparkles on both at 1.0 s.
        SCOPED_TRACE("level 3");
        const int k = g.game().tagNumAry()[2];
        const int a = Scene::pictureTag(k, false), b = Scene::pictureTag(k, true);
        const Vec2 restA = g.game().getChildByTag(Scene::backingOf(a))->getPosition();
        const Vec2 restB = g.game().getChildByTag(Scene::backingOf(b))->getPosition();
        g.matchPair(k);
        // This pointer is good only until the pair is cleared away. The last step below goes past
        // that moment, and from there nodes are looked up by tag again.
        auto* line = g.game().getChildByTag<engine::ParticleSystem>(Scene::TAG_FLASH_LINE);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getLocalZOrder(), 400);
        EXPECT_DOUBLE_EQ(line->getScale(), 1);
        EXPECT_TRUE(near(line->getPosition(), restB));
        g.d.advance(0.19);
        EXPECT_TRUE(near(line->getPosition(), restB));
        g.d.advance(0.79);  // 0.98 s: no sparkles yet
        EXPECT_TRUE(between(line->getPosition(), restB, restA));
        EXPECT_EQ(g.game().getChildByTag(Scene::TAG_SPARKLE_A), nullptr);
        EXPECT_EQ(g.game().getChildByTag(Scene::TAG_SPARKLE_B), nullptr);
        g.d.advance(0.04);  // 1.02 s
        // The sparkles light before the line arrives, so they do not wait for it.
        EXPECT_TRUE(between(line->getPosition(), restB, restA));
        auto* sa = g.game().getChildByTag(Scene::TAG_SPARKLE_A);
        auto* sb = g.game().getChildByTag(Scene::TAG_SPARKLE_B);
        ASSERT_TRUE(sa && sb);
        EXPECT_TRUE(near(sa->getPosition(), restA));
        EXPECT_TRUE(near(sb->getPosition(), restB));
        EXPECT_DOUBLE_EQ(sa->getScale(), 1.4);
        EXPECT_EQ(sb->getLocalZOrder(), 600);
        for (auto* n : cardNodes(g.game(), a)) EXPECT_TRUE(near(n->getPosition(), restA));
        for (auto* n : cardNodes(g.game(), b)) EXPECT_TRUE(near(n->getPosition(), restB));
        g.d.advance(0.19);  // 1.21 s: the line has arrived
        EXPECT_TRUE(near(line->getPosition(), restA));
        g.d.advance(0.11);
        for (int tag : {497, 498, 499, a, b}) EXPECT_EQ(g.game().getChildByTag(tag), nullptr);
        // Other pairs are still on the board, so touch is on again.
        EXPECT_TRUE(g.game().isTouchGame());
    }
}

TEST(PairPlay, BackDuringTheWaitAfterLevelThreeLeavesOnceAndForAll) {
    Game g;
    g.toPlay();
    g.playLevelAndWaitForNext();
    g.playLevelAndWaitForNext();
    ASSERT_EQ(g.game().gameLevel(), 3);
    g.playLevel();  // the last removal: burst and pubthrough; the room is 1.7 s away
    // One second into the wait of 1.7 s, so the change to the room is still pending when back is
    // pressed.
    g.d.advance(1.0);
    ASSERT_NE(g.d.running<Scene>(), nullptr);
    g.d.key(engine::KeyCode::Back);
    // Kept to compare by address later: if the pending step had opened a room as well, a RoomScene
    // would still be running, but not this one.
    auto* room = g.d.running<RoomScene>();
    ASSERT_NE(room, nullptr);
    // Goes well past the moment at which the pending step was due.
    g.d.advance(2.0);
    EXPECT_EQ(g.d.running<RoomScene>(), room);  // the end step never ran
}
