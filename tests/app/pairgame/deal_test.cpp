// The deal: the seeded draws (layout, items, positions, backing colours, tilts) and how they
// land on the board as cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "app/pairgame/LookAgainDeal.h"
#include "app/pairgame/PairKit.h"
#include "app/utils/ClockSeed.h"
#include "engine/assets/Plist.h"

using namespace pairkit;
namespace la = lookagain;

// Checks the planner alone, without a scene: for each level, 400 seeds must all give a plan that
// keeps the same rules on items, positions, pairs, tilts and colours.
TEST(PairDeal, InvariantsHoldOverManySeeds) {
    struct Case {
        int level, pairs;
        const char* prefix;
    } cases[] = {{1, 4, "fourPosition"}, {2, 6, "sixPosition"}, {3, 8, "eightPosition"}};
    for (const auto& c : cases) {
        // Both sets are per level, so each level has to reach all ten layouts and both tilt limits
        // by its own draws.
        std::set<int> layoutsSeen;
        std::set<int> tiltsSeen;
        for (uint64_t seed = 0; seed < 400; ++seed) {
            SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(seed));
            engine::Random rng;
            rng.seed(seed);
            la::DealPlan plan = la::planDeal(c.level, rng);
            // The two size checks are ASSERTs because the loops below index into cards and items
            // without looking at their length.
            ASSERT_EQ(plan.cards.size(), size_t(2 * c.pairs));
            ASSERT_EQ(plan.items.size(), size_t(c.pairs));
            EXPECT_GE(plan.layoutNumber, 1);
            EXPECT_LE(plan.layoutNumber, 10);
            EXPECT_EQ(la::layoutKey(c.level, plan.layoutNumber).rfind(c.prefix, 0), 0u);
            layoutsSeen.insert(plan.layoutNumber);

            // P distinct items of 1 to 16; 2P distinct positions of 1 to 2P.
            std::set<int> items(plan.items.begin(), plan.items.end());
            EXPECT_EQ(items.size(), size_t(c.pairs));
            EXPECT_GE(*items.begin(), 1);
            EXPECT_LE(*items.rbegin(), 16);
            std::set<int> positions;
            for (auto& card : plan.cards) positions.insert(card.position);
            // 2P different whole numbers with smallest 1 and largest 2P can only be 1 to 2P, so
            // these three checks prove that each position is used exactly once.
            EXPECT_EQ(positions.size(), size_t(2 * c.pairs));
            EXPECT_EQ(*positions.begin(), 1);
            EXPECT_EQ(*positions.rbegin(), 2 * c.pairs);

            // Card A then card B of each pair, same item and colour; twin tags 100 apart.
            for (int n = 1; n <= c.pairs; ++n) {
                // Cards lie in pair order, A at 2n - 2 and B at 2n - 1; pair 2 is at indexes 2 and
                // 3.
                const auto& a = plan.cards[size_t(2 * n - 2)];
                const auto& b = plan.cards[size_t(2 * n - 1)];
                EXPECT_EQ(a.pair, n);
                EXPECT_EQ(b.pair, n);
                EXPECT_FALSE(a.cardB);
                EXPECT_TRUE(b.cardB);
                EXPECT_EQ(a.item, plan.items[size_t(n - 1)]);
                EXPECT_EQ(b.item, a.item);
                EXPECT_EQ(b.colour, a.colour);
                EXPECT_EQ(Scene::pictureTag(b.item, true) - Scene::pictureTag(a.item, false), 100);
                EXPECT_TRUE(Scene::areTwins(Scene::pictureTag(a.item, false),
                                            Scene::pictureTag(b.item, true)));
                EXPECT_EQ(Scene::itemOf(Scene::pictureTag(a.item, true)), a.item);
            }
            for (auto& card : plan.cards) {
                EXPECT_LE(std::abs(card.tilt), 19);
                tiltsSeen.insert(card.tilt);
            }

            // Backing colours per level.
            std::map<int, int> cardsOfColour;
            // Counts cards and not pairs, so each pair adds two to its colour.
            for (auto& card : plan.cards) ++cardsOfColour[card.colour];
            if (c.level == 1) {
                for (int n = 1; n <= 4; ++n) EXPECT_EQ(plan.colours[size_t(n - 1)], n);
            } else if (c.level == 2) {
                ASSERT_EQ(cardsOfColour.size(), 3u);
                for (auto [colour, count] : cardsOfColour) EXPECT_EQ(count, 4) << colour;
                // Colour 4 is in every level 2 deal; only the other two colours vary. Pairs 1 to 3
                // and pairs 4 to 6 then repeat the same three colours, which makes 2 pairs, or 4
                // cards, of each.
                EXPECT_EQ(cardsOfColour.count(4), 1u);
                for (int n = 1; n <= 3; ++n)
                    EXPECT_EQ(plan.colours[size_t(n - 1)], plan.colours[size_t(n + 2)]);
            } else {
                ASSERT_EQ(cardsOfColour.size(), 2u);
                // The fourth pair is the first to have the second colour. Three pairs of the first
                // give 6 cards and five of the second give 10, together the 16 cards of the level.
                int first = plan.colours[0], second = plan.colours[3];
                EXPECT_NE(first, second);
                EXPECT_EQ(cardsOfColour[first], 6);
                EXPECT_EQ(cardsOfColour[second], 10);
                for (int n = 1; n <= 8; ++n)
                    EXPECT_EQ(plan.colours[size_t(n - 1)], n <= 3 ? first : second);
            }
        }
        // The draws reach both ends of their ranges.
        EXPECT_EQ(layoutsSeen.size(), 10u);
        EXPECT_TRUE(tiltsSeen.count(19) && tiltsSeen.count(-19) && tiltsSeen.count(0));
    }
}

TEST(PairDeal, LevelThreeEqualColourDrawsAreSeparated) {
    // Draws d1 = d2: 4 becomes a draw of 1 to 3; any other becomes d1 + 1.
    std::map<int, std::set<int>> secondFor;  // first colour -> second colours seen
    for (uint64_t seed = 0; seed < 3000; ++seed) {
        // Two generators with the same seed: a shows what the first two draws will be, and b goes
        // unused into the function under test, which then meets those same draws.
        engine::Random a, b;
        a.seed(seed);
        b.seed(seed);
        int c1 = a.draw(4), c2 = a.draw(4);
        // Seeds whose two draws differ need no separating and are skipped. About one seed in four
        // is left, enough for first colour 4 to meet all three of its possible seconds.
        if (c1 != c2) continue;
        auto colours = la::drawBackingColours(3, b);
        // Indexes 0 and 3 are the first pair of each colour group on level 3.
        secondFor[colours[0]].insert(colours[3]);
    }
    EXPECT_EQ(secondFor[1], (std::set<int>{2}));
    EXPECT_EQ(secondFor[2], (std::set<int>{3}));
    EXPECT_EQ(secondFor[3], (std::set<int>{4}));
    EXPECT_EQ(secondFor[4], (std::set<int>{1, 2, 3}));
}

TEST(PairDeal, SeedIsTheReversedClockText) {
    // The decimal digits are reversed and the first six kept: 1700000123 becomes 3210000071 and
    // then 321000. Trailing zeros of the clock turn into leading zeros, so 1700000000 gives seed
    // 0, and a clock with fewer than six digits is reversed whole.
    struct Case {
        int64_t clock;
        uint64_t seed;
    } cases[] = {{1700000123, 321000},
                 {1501035413, 314530},
                 {1700000000, 0},
                 {12345, 54321},
                 {987654321, 123456}};
    for (auto c : cases) EXPECT_EQ(seedFromClock(c.clock), c.seed) << c.clock;
}

TEST(PairDeal, StartPlacesAndFlyInsByPosition) {
    const Vec2 pt(500, 300);
    // The rows take positions at both ends of each band, because the start side and delay change
    // between bands: on level 2 at 4, 6 and 8, on level 3 at 4, 8 and 12. Level 1 cards start at
    // their rest place and have no delay at all, which nullopt keeps apart from level 2's delay of
    // 0.
    struct Case {
        int level, p;
        Vec2 start;
        std::optional<double> flyIn;
    } cases[] = {
        {1, 1, {620, 300}, std::nullopt}, {1, 8, {620, 300}, std::nullopt},
        {2, 1, {-724, 300}, 0.0},         {2, 3, {-724, 300}, 0.0},
        {2, 4, {1724, 300}, 1.0},         {2, 5, {1724, 300}, 1.0},
        {2, 6, {-724, 300}, 1.0},         {2, 7, {-724, 300}, 1.0},
        {2, 8, {1724, 300}, 0.5},         {2, 12, {1724, 300}, 0.5},
        {3, 1, {-100, 868}, 0.5},         {3, 3, {-100, 868}, 0.5},
        {3, 4, {-100, -100}, 0.5},        {3, 7, {-100, -100}, 0.5},
        {3, 8, {1124, 868}, 0.5},         {3, 11, {1124, 868}, 0.5},
        {3, 12, {1124, -100}, 0.5},       {3, 16, {1124, -100}, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " p " + std::to_string(c.p));
        EXPECT_EQ(la::startPlace(c.level, c.p, pt), c.start);
        EXPECT_EQ(la::flyInDelay(c.level, c.p), c.flyIn);
    }
    EXPECT_EQ(la::designPoint(1280, 768), Vec2(2280, 1280));
    // The middle of the 1280 x 768 layout scales to (1140, 640), and the rest place adds 120 to x
    // only, giving (1260, 640).
    EXPECT_EQ(la::restPlace(la::designPoint(640, 384)), Vec2(1260, 640));
}

TEST(PairDeal, LevelOneLandsTheSeededDrawsOnTheBoard) {
    for (int64_t clock : {kClock, int64_t(1700000456), int64_t(1712345678)}) {
        SCOPED_TRACE("clock " + std::to_string(clock));
        Game g(1, {.clock = clock});
        engine::Random expectedRng;
        expectedRng.seed(seedFromClock(clock));
        // The expected plan comes from the same planner and seed as the game's, so this test
        // covers how a plan is put on the board. The draws themselves are checked independently in
        // LevelOneFollowsTheDrawOrderStepByStep.
        const la::DealPlan plan = la::planDeal(1, expectedRng);
        const std::string key = la::layoutKey(1, plan.layoutNumber);
        const engine::Value file = engine::readPlistFile(R::plist("s145InfoList"));
        std::string problem;
        const auto points = la::readLayout(file, key, 8, problem);
        ASSERT_EQ(points.size(), 8u) << problem;

        g.toPlay();
        EXPECT_EQ(g.d.consoleCount(key), 1u);
        EXPECT_EQ(g.game().tagNumAry(), plan.items);
        // Dealing uses up the list of positions, so anything left in it would mean that a card was
        // not placed.
        EXPECT_TRUE(g.game().positionAry().empty());
        EXPECT_TRUE(g.game().isTouchGame());
        ASSERT_FALSE(g.d.played().empty());
        EXPECT_EQ(g.d.played().back(), audio("pubnew"));

        // Must hold before the loop, which reads this array by card index.
        ASSERT_EQ(g.game().canSelectAry().size(), 8u);
        for (size_t i = 0; i < plan.cards.size(); ++i) {
            const auto& card = plan.cards[i];
            const int tag = Scene::pictureTag(card.item, card.cardB);
            SCOPED_TRACE("card " + std::to_string(tag));
            auto* picture = g.game().getChildByTag<Sprite>(tag);
            auto* backing = g.game().getChildByTag<Sprite>(Scene::backingOf(tag));
            auto* glow = g.game().getChildByTag<Sprite>(Scene::glowOf(tag));
            ASSERT_TRUE(picture && backing && glow);
            EXPECT_EQ(g.game().canSelectAry()[i].get(), picture);  // dealing order
            EXPECT_EQ(picture->getFrameName(), "s145pic" + std::to_string(card.item) + "B.png");
            EXPECT_EQ(backing->getFrameName(), "s145board" + std::to_string(card.colour) + ".png");
            EXPECT_EQ(glow->getFrameName(), "s145boardBg.png");
            // The glow lies between backing and picture and starts at opacity 0, so it is present
            // from the deal but cannot be seen yet.
            EXPECT_EQ(backing->getLocalZOrder(), 301);
            EXPECT_EQ(glow->getLocalZOrder(), 302);
            EXPECT_EQ(picture->getLocalZOrder(), 303);
            EXPECT_DOUBLE_EQ(backing->getScale(), 1.5);
            EXPECT_DOUBLE_EQ(glow->getScale(), 1.5);
            EXPECT_DOUBLE_EQ(picture->getScale(), 1.3);
            EXPECT_EQ(glow->getOpacity(), 0);
            EXPECT_EQ(backing->getOpacity(), 255);
            // Positions count from 1 and points from 0, so position 1 reads points[0].
            const Vec2 rest = la::restPlace(points[size_t(card.position - 1)]);
            // The three sprites of a card are separate children of the scene, so place and tilt
            // have to be right on each of them.
            for (Sprite* s : {picture, backing, glow}) {
                EXPECT_NEAR(s->getPositionX(), rest.x, 1e-9);
                EXPECT_NEAR(s->getPositionY(), rest.y, 1e-9);
                EXPECT_NEAR(s->getRotation(), card.tilt, 1e-9);
            }
        }
    }
}

TEST(PairDeal, RestPlacesDoNotDependOnTheScreenWidth) {
    // The same clock on a 4:3 and a 16:9 screen: the same cards at the same places.
    std::map<int, Vec2> narrow, wide;
    // At height 1280 these widths give ratios of about 1.33 and 1.78. The clock is the same, so
    // the two deals can differ only through the screen width.
    for (auto [width, out] : {std::pair{1706, &narrow}, std::pair{2276, &wide}}) {
        Game g(1, {.width = width, .height = 1280, .clock = kClock});
        g.toPlay();
        for (auto& p : g.game().canSelectAry()) (*out)[p->getTag()] = p->getPosition();
    }
    // Without this an empty board would pass, as the loop would compare nothing. A tag missing
    // from wide gets a zero point from operator[] and so fails the comparison.
    ASSERT_EQ(narrow.size(), 8u);
    for (auto& [tag, at] : narrow) {
        EXPECT_NEAR(at.x, wide[tag].x, 1e-9) << tag;
        EXPECT_NEAR(at.y, wide[tag].y, 1e-9) << tag;
    }
}

TEST(PairDeal, LevelOneFollowsTheDrawOrderStepByStep) {
    // An oracle independent of the deal planner: the draws replayed in the order the deal makes
    // them — layout, items, the position list, then per card its position, tilt and sign.
    Game g(1, {.clock = kClock});
    engine::Random r;
    r.seed(seedFromClock(kClock));
    const int layout = r.draw(10);
    std::vector<int> pool(16);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> items;
    for (int n = 0; n < 4; ++n) {
        // draw counts from 1, hence the - 1 for an index. Taking the chosen item out of the pool
        // prevents repeats and shifts later ones down: if the first two draws are both 5, they
        // give items 5 and 6.
        const int i = r.draw(int(pool.size())) - 1;
        items.push_back(pool[size_t(i)]);
        pool.erase(pool.begin() + i);
    }
    std::vector<int> list(8), positions;
    std::iota(list.begin(), list.end(), 1);
    // This only shuffles the positions. Each card later draws again from the shuffled list, and
    // both rounds must be replayed or all the draws after them would be out of step.
    for (int n = 0; n < 8; ++n) {
        const int i = r.draw(int(list.size())) - 1;
        positions.push_back(list[size_t(i)]);
        list.erase(list.begin() + i);
    }
    struct Card {
        int tag, position;
        double tilt;
    };
    std::vector<Card> cards;
    for (int n = 0; n < 4; ++n)
        for (bool cardB : {false, true}) {
            const int i = r.draw(int(positions.size())) - 1;
            const int p = positions[size_t(i)];
            positions.erase(positions.begin() + i);
            // The size is 0 to 19 and the sign is a draw of its own, made even when the size is 0.
            // Leaving it out there would shift the draws of the cards that follow.
            const int a = r.draw(20) - 1;
            const int sign = r.draw(2) - 1;
            cards.push_back(
                {Scene::pictureTag(items[size_t(n)], cardB), p, double(sign == 0 ? a : -a)});
        }

    g.toPlay();
    const std::string key = "fourPosition" + std::to_string(layout);
    EXPECT_EQ(g.d.consoleCount(key), 1u);
    EXPECT_EQ(g.game().tagNumAry(), items);
    const engine::Value file = engine::readPlistFile(R::plist("s145InfoList"));
    for (const auto& c : cards) {
        SCOPED_TRACE("card " + std::to_string(c.tag));
        auto* picture = g.game().getChildByTag<Sprite>(c.tag);
        ASSERT_NE(picture, nullptr);
        // Reads the point straight from the file, without readLayout or restPlace, so a mistake in
        // those helpers cannot hide in the expected value. at() throws if the layout has too few
        // points.
        const engine::Value& point = file[key].asArray().at(size_t(c.position - 1));
        EXPECT_NEAR(picture->getPositionX(), point["xx"].asDouble() * 2280 / 1280 + 120, 1e-9);
        EXPECT_NEAR(picture->getPositionY(), point["yy"].asDouble() * 1280 / 768, 1e-9);
        EXPECT_NEAR(picture->getRotation(), c.tilt, 1e-9);
    }
}
