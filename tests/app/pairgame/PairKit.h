#pragma once
// Shared steps of the pair-game tests: a game on a fixed clock, finding spots that hit exactly
// the pictures a test means, and playing whole levels by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/R.h"
#include "app/pairgame/LookAgainScene.h"
#include "engine/scene/Sprite.h"

namespace pairkit {

using engine::Sprite;
using engine::Vec2;
using Scene = LookAgainScene;

inline constexpr int64_t kClock = 1700000123;
inline constexpr double kIntro = 4.0;

inline std::string audio(const char* key) { return R::audio(key); }

struct Game {
    testkit::GameDriver d;
    explicit Game(int room = 1, testkit::DriverOptions o = {.clock = kClock}) : d(std::move(o)) {
        d.enter(std::make_shared<Scene>(room));
    }
    Scene* scene() { return d.running<Scene>(); }
    Scene& game() { return *scene(); }

    // Past the intro: level 1 dealt and in play.
    void toPlay() { d.advance(kIntro + 1.0 / 60); }

    Sprite* picture(int tag) {
        for (auto& p : game().canSelectAry())
            if (p->getTag() == tag) return p.get();
        return nullptr;
    }

    // A point inside every picture of `wanted` and inside no other picture on the board,
    // away from the back button; tried on a grid over the first wanted picture.
    std::optional<Vec2> spotOver(const std::vector<const Sprite*>& wanted) {
        if (wanted.empty()) return std::nullopt;
        const engine::Rect box = wanted.front()->getBoundingBox();
        engine::Node* back = backButton();
        const int n = 16;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                // From the centre outwards, so the spot is a plain tap where possible.
                double fx = 0.5 + ((i % 2) ? 1 : -1) * (i / 2) / double(n);
                double fy = 0.5 + ((j % 2) ? 1 : -1) * (j / 2) / double(n);
                Vec2 p(box.minX() + box.size.width * fx, box.minY() + box.size.height * fy);
                if (back && back->getBoundingBox().containsPoint(p)) continue;
                bool ok = true;
                for (auto& other : game().canSelectAry()) {
                    bool isWanted =
                        std::find(wanted.begin(), wanted.end(), other.get()) != wanted.end();
                    if (other->getBoundingBox().containsPoint(p) != isWanted) ok = false;
                }
                if (ok) return p;
            }
        return std::nullopt;
    }

    // A point over no picture and away from the back button.
    Vec2 emptySpot() {
        engine::Node* back = backButton();
        for (double y = 40; y < 1280; y += 40)
            for (double x = 40; x < 2240; x += 40) {
                Vec2 p(x, y);
                if (back && back->getBoundingBox().containsPoint(p)) continue;
                bool free = true;
                for (auto& other : game().canSelectAry())
                    if (other->getBoundingBox().containsPoint(p)) free = false;
                if (free) return p;
            }
        ADD_FAILURE() << "no empty spot";
        return {};
    }

    engine::Node* backButton() {
        for (auto& c : game().getChildren())
            if (c->getLocalZOrder() == Scene::Z_LOOKAGAIN_MENU) return c.get();
        return nullptr;
    }

    // Taps the picture where no other picture lies.
    void tapPicture(int tag) {
        Sprite* p = picture(tag);
        ASSERT_NE(p, nullptr) << "picture " << tag << " not on the board";
        auto spot = spotOver({p});
        ASSERT_TRUE(spot) << "no spot over picture " << tag << " alone";
        d.tap(spot->x, spot->y);
    }

    // Taps card A, then card B of item k.
    void matchPair(int k) {
        tapPicture(Scene::pictureTag(k, false));
        tapPicture(Scene::pictureTag(k, true));
    }

    // Matches every pair of the level, waiting out each match; returns after the last one's
    // removal (1.3 s after its match).
    void playLevel() {
        const std::vector<int> items = game().tagNumAry();
        for (int k : items) {
            ASSERT_TRUE(game().isTouchGame()) << "level " << game().gameLevel() << " item " << k;
            matchPair(k);
            ASSERT_FALSE(game().isTouchGame());
            d.advance(1.3 + 1.0 / 60);
        }
    }

    // Plays the current level and waits until the next one takes touches.
    void playLevelAndWaitForNext() {
        playLevel();
        d.advance(1.0 + 1.5 + 1.0 / 60);
    }
};

// The layout key the game last printed for a level prefix ("fourPosition", ...).
inline std::string lastLayoutKey(const testkit::GameDriver& d, const std::string& prefix) {
    std::string key;
    for (auto& line : d.console())
        if (line.rfind(prefix, 0) == 0) key = line;
    return key;
}

}  // namespace pairkit
