/*
 * Defines screens that can be measured for as long as needed, plays the pair game by touch alone
 * and counts what a scene tree holds. A screen's `enter` sets up its state and `keepGoing` then
 * renews it before each frame. The pair player looks for two pictures of one item, finds a point
 * on each that no other picture covers, and taps both within the same frame. Its methods fetch the
 * running scene again after time has passed, since a frame may replace it, and they return quietly
 * when it is not the pair game.
 */
#include "Screens.h"

#include <optional>

#include "app/pairgame/LookAgainScene.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace bench {

namespace {

// A point inside the picture's box and inside no other picture's box nor the back button's,
// tried on a grid from the centre outwards.
std::optional<engine::Vec2> spotOver(LookAgainScene& pair, const engine::Sprite& picture) {
    const engine::Rect box = picture.getBoundingBox();
    engine::Node* back = nullptr;
    // The back button is recognised by its z-order alone. Without such a child, only the other
    // pictures are avoided.
    for (auto& c : pair.getChildren())
        if (c->getLocalZOrder() == LookAgainScene::Z_LOOKAGAIN_MENU) back = c.get();
    const int n = 16;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // i / 2 drops the remainder, so the steps alternate about the middle: 0 and 1 both
            // give 0.5, 2 gives 0.4375, 3 gives 0.5625, and 16 reaches the edge at 0. All heights
            // are tried for one x before the next x.
            const double fx = 0.5 + ((i % 2) ? 1 : -1) * (i / 2) / double(n);
            const double fy = 0.5 + ((j % 2) ? 1 : -1) * (j / 2) / double(n);
            const engine::Vec2 p(box.minX() + box.size.width * fx,
                                 box.minY() + box.size.height * fy);
            if (back && back->getBoundingBox().containsPoint(p)) continue;
            bool alone = true;
            // The picture is told apart by address, not by tag, so its own twin lying over a point
            // rules that point out too.
            for (auto& other : pair.canSelectAry())
                if (other.get() != &picture && other->getBoundingBox().containsPoint(p))
                    alone = false;
            if (alone) return p;
        }
    return std::nullopt;
}

const engine::Sprite* pictureTagged(LookAgainScene& pair, int tag) {
    for (auto& p : pair.canSelectAry())
        if (p->getTag() == tag) return p.get();
    // Null tells matchNext that no picture on the board has this tag.
    return nullptr;
}

void tap(GameRuntime& game, const engine::Vec2& p) {
    game.rt().touchBegan(0, p);
    game.rt().touchEnded(0, p);
}

}  // namespace

bool PairPlayer::matchNext(GameRuntime& game) {
    auto* pair = game.running<LookAgainScene>();
    if (!pair || !pair->isTouchGame()) return false;
    for (int item : pair->tagNumAry()) {
        const auto* a = pictureTagged(*pair, LookAgainScene::pictureTag(item, false));
        const auto* b = pictureTagged(*pair, LookAgainScene::pictureTag(item, true));
        // An item without both of its pictures is passed over, and the search goes on with the
        // next.
        if (!a || !b) continue;
        // Both spots are found before the first tap. Otherwise a covered twin would leave one card
        // tapped with no partner to follow.
        const auto spotA = spotOver(*pair, *a), spotB = spotOver(*pair, *b);
        if (!spotA || !spotB) continue;
        tap(game, *spotA);
        tap(game, *spotB);
        return true;
    }
    return false;
}

void PairPlayer::playLevel(GameRuntime& game) {
    auto* pair = game.running<LookAgainScene>();
    if (!pair) return;
    // Remembered because a change of this number is the sign that the level is over.
    const int level = pair->gameLevel();
    // At most a minute of play: a level takes at most 8 matches of 1.3 s.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        pair = game.running<LookAgainScene>();
        if (!pair || pair->gameLevel() != level) return;
        // The result can be ignored: false means no tap this frame, for example while touches are
        // off, and the loop tries again after the next one.
        matchNext(game);
        game.advance(kFrame);
    }
}

void PairPlayer::waitForTouch(GameRuntime& game) {
    for (int frame = 0; frame < 60 * 10; ++frame) {
        auto* pair = game.running<LookAgainScene>();
        if (!pair || pair->isTouchGame()) return;
        game.advance(kFrame);
    }
}

std::vector<Screen> screens() {
    return {
        {"TitleView",
         [](GameRuntime& game) {
             game.enter(std::make_shared<HouseScene>());
             game.advance(0.5);
         },
         [](GameRuntime&) {}},
        {"TurningWheel",
         [](GameRuntime& game) {
             game.enter(std::make_shared<RoomScene>(1));
             game.advance(0.2);
         },
         [](GameRuntime& game) {
             auto* room = game.running<RoomScene>();
             // A swipe is sent only while the room takes input, so frames in the middle of a turn
             // pass without one.
             if (room && room->inputOn()) game.swipe(1000, 1200, 300);
         }},
        {"PairLevel3",
         [](GameRuntime& game) {
             game.enter(std::make_shared<LookAgainScene>(1));
             for (int level = 1; level <= 2; ++level) {
                 PairPlayer::waitForTouch(game);
                 PairPlayer::playLevel(game);
             }
             // Ends at the point where level 3 takes touches, so that keepGoing can start matching
             // from the first measured frame.
             PairPlayer::waitForTouch(game);
         },
         [](GameRuntime& game) { PairPlayer::matchNext(game); }},
    };
}

Census censusOf(engine::Node& root) {
    Census c;
    root.walkInDrawOrder([&](engine::Node* n) {
        ++c.nodes;
        // A particle system is a node as well, so it adds to both counts.
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(n)) {
            ++c.particleSystems;
            c.particles += p->getParticleCount();
        }
    });
    return c;
}

}  // namespace bench
