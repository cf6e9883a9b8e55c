// Touches on the cards: select, deselect, a wrong pair, the twin, and touches that land on
// several pictures at once.
#include <gtest/gtest.h>

#include <set>

#include "app/pairgame/PairKit.h"
#include "engine/events/Events.h"

using namespace pairkit;

namespace {
// A card by its pair's place in tagNumAry (1-based) and side; pair 0 is an empty spot.
struct Card {
    int pair;
    bool b = false;
};
constexpr Card A(int n) { return {n, false}; }
constexpr Card B(int n) { return {n, true}; }
constexpr Card kEmpty{0};

struct Board : Game {
    Board() { toPlay(); }
    int tagOf(Card c) { return Scene::pictureTag(game().tagNumAry()[size_t(c.pair - 1)], c.b); }
    void tap(Card c) {
        if (c.pair == 0) {
            Vec2 p = emptySpot();
            d.tap(p.x, p.y);
        } else {
            tapPicture(tagOf(c));
        }
    }
    std::vector<std::string> effects() { return d.played(); }
    std::set<int> litGlows() {
        std::set<int> lit;
        for (auto& p : game().canSelectAry())
            if (game().getChildByTag(Scene::glowOf(p->getTag()))->getOpacity() == 255)
                lit.insert(p->getTag());
        return lit;
    }
    // Lays card B of the pair, or the given cards, exactly over card A of pair `onto`.
    void stackOnto(Card onto, std::vector<Card> cards) {
        const Vec2 at = picture(tagOf(onto))->getPosition();
        const double tilt = picture(tagOf(onto))->getRotation();
        for (Card c : cards) {
            int t = tagOf(c);
            for (int tag : {t, Scene::glowOf(t), Scene::backingOf(t)}) {
                engine::Node* n = game().getChildByTag(tag);
                n->stopAllActions();
                n->setPosition(at);
                n->setRotation(tilt);
            }
        }
    }
};

bool claims(Scene& game, Vec2 p) {
    engine::Touch t;
    t.location = t.startLocation = t.previousLocation = p;
    return game.onTouchBegan(t);
}
}  // namespace

TEST(PairTouch, RulesForOneCardUnderTheTouch) {
    struct Case {
        const char* what;
        std::vector<Card> taps;
        std::vector<const char*> sounds;
        std::optional<Card> selected;  // none: no selection
        std::vector<Card> lit;
        bool matchStarted;
    } cases[] = {
        {"select", {A(1)}, {"s145point"}, A(1), {A(1)}, false},
        {"select card B", {B(3)}, {"s145point"}, B(3), {B(3)}, false},
        {"deselect", {A(1), A(1)}, {"s145point", "pubwrong"}, {}, {}, false},
        {"wrong pair selects nothing", {A(1), A(2)}, {"s145point", "pubwrong"}, {}, {}, false},
        {"wrong twin side", {A(1), B(2)}, {"s145point", "pubwrong"}, {}, {}, false},
        {"after a wrong pair the next tap selects",
         {A(1), A(2), A(2)},
         {"s145point", "pubwrong", "s145point"},
         A(2),
         {A(2)},
         false},
        {"twin", {B(1), A(1)}, {"s145point", "pubright"}, {}, {A(1), B(1)}, true},
        {"twin of card A", {A(4), B(4)}, {"s145point", "pubright"}, {}, {A(4), B(4)}, true},
        {"nothing hit", {kEmpty}, {}, {}, {}, false},
        {"nothing hit keeps the selection", {A(2), kEmpty}, {"s145point"}, A(2), {A(2)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.d.clearAudio();
        for (Card t : c.taps) b.tap(t);
        b.d.advance(0.05);  // glow fades take 0.01 s

        std::vector<std::string> sounds;
        for (auto* key : c.sounds) sounds.push_back(audio(key));
        EXPECT_EQ(b.effects(), sounds);
        EXPECT_EQ(b.game().currentTagOld(), c.selected ? b.tagOf(*c.selected) : 0);
        std::set<int> lit;
        for (Card l : c.lit) lit.insert(b.tagOf(l));
        EXPECT_EQ(b.litGlows(), lit);
        EXPECT_EQ(b.game().isTouchGame(), !c.matchStarted);
        if (c.matchStarted) {
            EXPECT_EQ(b.game().numNowFlag(), b.game().tagNumAry()[size_t(c.taps.back().pair - 1)]);
            EXPECT_EQ(b.game().currentTagNew(), 0);
        }
    }
}

TEST(PairTouch, TouchesAreDeclinedWhileTouchIsOffAndClaimedOtherwise) {
    Game g;
    g.d.advance(1.0);
    EXPECT_FALSE(claims(g.game(), {1140, 640}));  // intro
    g.d.advance(2.9);
    EXPECT_FALSE(claims(g.game(), {1140, 640}));
    g.d.advance(0.2);
    ASSERT_TRUE(g.game().isTouchGame());
    g.d.clearAudio();
    EXPECT_TRUE(claims(g.game(), g.emptySpot()));  // claims a touch that hits nothing
    EXPECT_TRUE(g.d.played().empty());
    int k = g.game().tagNumAry()[0];
    g.matchPair(k);
    g.d.clearAudio();
    // During the match nothing is taken, not even the other cards.
    Sprite* other = g.picture(Scene::pictureTag(g.game().tagNumAry()[1], false));
    EXPECT_FALSE(claims(g.game(), other->getPosition()));
    EXPECT_TRUE(g.d.played().empty());
    EXPECT_EQ(g.game().currentTagOld(), 0);
}

TEST(PairTouch, OneTouchOverBothCardsOfAPair) {
    struct Case {
        const char* what;
        bool selectBFirst;
        std::vector<const char*> sounds;  // of the one touch
        bool leavesBSelected;
    } cases[] = {
        // Card A comes first in dealing order: selected, then its twin matches.
        {"nothing selected", false, {"s145point", "pubright"}, false},
        // A is B's twin and matches; B, handled after it, becomes the new selection.
        {"card B selected", true, {"pubright", "s145point"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        if (c.selectBFirst) b.tap(B(1));
        b.stackOnto(A(1), {B(1)});
        auto spot = b.spotOver({b.picture(b.tagOf(A(1))), b.picture(b.tagOf(B(1)))});
        ASSERT_TRUE(spot);
        b.d.clearAudio();
        b.d.tap(spot->x, spot->y);
        std::vector<std::string> sounds;
        for (auto* key : c.sounds) sounds.push_back(audio(key));
        EXPECT_EQ(b.effects(), sounds);
        EXPECT_FALSE(b.game().isTouchGame());
        EXPECT_EQ(b.game().numNowFlag(), b.game().tagNumAry()[0]);
        EXPECT_EQ(b.game().currentTagOld(), c.leavesBSelected ? b.tagOf(B(1)) : 0);

        b.d.advance(1.35);  // the pair leaves
        ASSERT_EQ(b.game().canSelectAry().size(), 6u);
        ASSERT_TRUE(b.game().isTouchGame());
        // A selection of a card that has gone is cleared by the next hit, selecting nothing.
        b.d.clearAudio();
        b.tap(A(2));
        b.d.advance(0.05);
        if (c.leavesBSelected) {
            EXPECT_EQ(b.effects(), std::vector<std::string>{audio("pubwrong")});
            EXPECT_EQ(b.game().currentTagOld(), 0);
            EXPECT_TRUE(b.litGlows().empty());
        } else {
            EXPECT_EQ(b.effects(), std::vector<std::string>{audio("s145point")});
            EXPECT_EQ(b.game().currentTagOld(), b.tagOf(A(2)));
        }
    }
}

TEST(PairTouch, TwoPairsUnderOneTouchBothLeaveTheBoard) {
    Board b;
    const int k1 = b.game().tagNumAry()[0], k2 = b.game().tagNumAry()[1];
    b.stackOnto(A(1), {B(1), A(2), B(2)});
    auto spot = b.spotOver({b.picture(b.tagOf(A(1))), b.picture(b.tagOf(B(1))),
                            b.picture(b.tagOf(A(2))), b.picture(b.tagOf(B(2)))});
    ASSERT_TRUE(spot);
    b.d.clearAudio();
    b.d.tap(spot->x, spot->y);
    EXPECT_EQ(b.effects(), (std::vector<std::string>{audio("s145point"), audio("pubright"),
                                                     audio("s145point"), audio("pubright")}));
    b.d.advance(1.35);
    EXPECT_EQ(b.game().canSelectAry().size(), 4u);
    EXPECT_TRUE(b.game().isTouchGame());
    for (int k : {k1, k2})
        for (bool side : {false, true}) {
            int t = Scene::pictureTag(k, side);
            for (int tag : {t, Scene::glowOf(t), Scene::backingOf(t)})
                EXPECT_EQ(b.game().getChildByTag(tag), nullptr) << tag;
        }
    for (int tag : {497, 498, 499}) EXPECT_EQ(b.game().getChildByTag(tag), nullptr) << tag;
}

TEST(PairTouch, TheLastTwoPairsUnderOneTouchKeepTouchOffUntilTheNextDeal) {
    Board b;
    for (int n = 1; n <= 2; ++n) {
        b.matchPair(b.game().tagNumAry()[size_t(n - 1)]);
        b.d.advance(1.35);
    }
    b.stackOnto(A(3), {B(3), A(4), B(4)});
    auto spot = b.spotOver({b.picture(b.tagOf(A(3))), b.picture(b.tagOf(B(3))),
                            b.picture(b.tagOf(A(4))), b.picture(b.tagOf(B(4)))});
    ASSERT_TRUE(spot);
    b.d.tap(spot->x, spot->y);
    b.d.advance(1.35);  // both pairs removed, level cleared
    EXPECT_TRUE(b.game().canSelectAry().empty());
    EXPECT_FALSE(b.game().isTouchGame());
    b.d.advance(1.1);  // level 2 dealt, its cards still flying in
    EXPECT_EQ(b.game().gameLevel(), 2);
    EXPECT_FALSE(b.game().isTouchGame());
}

TEST(PairTouch, ASelectionLeftAtALevelsEndDoesNotCarryOver) {
    // The last pair of level 1 matched by one touch over both cards while card B was
    // selected: B is selected anew as the level ends.
    Board b;
    for (int n = 1; n <= 3; ++n) {
        b.matchPair(b.game().tagNumAry()[size_t(n - 1)]);
        b.d.advance(1.35);
    }
    b.tap(B(4));
    b.stackOnto(A(4), {B(4)});
    auto spot = b.spotOver({b.picture(b.tagOf(A(4))), b.picture(b.tagOf(B(4)))});
    ASSERT_TRUE(spot);
    b.d.tap(spot->x, spot->y);
    ASSERT_EQ(b.game().currentTagOld(), b.tagOf(B(4)));
    b.d.advance(1.3 + 1.0 + 1.5 + 0.05);
    ASSERT_EQ(b.game().gameLevel(), 2);
    ASSERT_TRUE(b.game().isTouchGame());
    // Level 2 starts with nothing selected: its first tap selects.
    EXPECT_EQ(b.game().currentTagOld(), 0);
    b.d.clearAudio();
    b.tap(B(1));
    EXPECT_EQ(b.effects(), std::vector<std::string>{audio("s145point")});
    EXPECT_EQ(b.game().currentTagOld(), b.tagOf(B(1)));
}
