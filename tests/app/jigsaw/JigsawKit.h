#pragma once
// Shared steps of the jigsaw tests: a game in a room, the moments of its intro, where pieces
// are drawn, and dragging pieces by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/R.h"
#include "app/jigsaw/PintuScene.h"
#include "engine/scene/Sprite.h"

namespace jigsawkit {

using engine::Sprite;
using engine::Vec2;
using Scene = PintuScene;

inline constexpr double kFrame = 1.0 / 60;
inline constexpr double kPlayAt = 2.2;  // pieces can be taken from here on

inline std::string audio(const char* key) { return R::audio(key); }

inline size_t count(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}

struct Game {
    testkit::GameDriver d;
    explicit Game(int room = 1, testkit::DriverOptions o = {}) : d(std::move(o)) {
        d.enter(std::make_shared<Scene>(room));
    }
    Scene& game() { return *d.running<Scene>(); }
    Sprite& piece(int i) { return *game().piece(i); }
    Vec2 slot(int i) { return game().positions()[size_t(i - 1)]; }
    bool placed(int i) { return piece(i).getTag() == Scene::TAG_PLACED + i; }
    bool draggable(int i) {
        const auto& list = game().touchSpriteArray();
        return std::find(list.begin(), list.end(), &piece(i)) != list.end();
    }
    // Half the piece's drawn size: how close to its slot the finger must come.
    Vec2 halfSize(int i) {
        const engine::Size s = piece(i).getContentSize();
        return {s.width * 1.5 / 2, s.height * 1.5 / 2};
    }

    // Just past the moment the pieces become draggable.
    void toPlay() { d.advance(kPlayAt + kFrame); }

    // Where each node of the scene comes in drawing order (later is on top).
    int drawIndex(const engine::Node& node) {
        int i = 0, found = -1;
        game().walkInDrawOrder([&](engine::Node* n) {
            if (n == &node) found = i;
            ++i;
        });
        return found;
    }

    // Drags from `from` to `to` in moves of at most `stepLength`, finger down throughout.
    void dragPath(Vec2 from, Vec2 to, double stepLength = 25) {
        const Vec2 delta = to - from;
        const int steps = std::max(1, int(std::ceil(delta.length() / stepLength)));
        for (int k = 1; k <= steps; ++k) {
            const Vec2 p = from + delta * (double(k) / steps);
            d.move(p.x, p.y);
        }
    }

    // Takes piece i at its centre and drags it onto its slot, then lifts the finger. The
    // piece must be the highest-numbered draggable piece under its centre.
    void placeByDrag(int i) {
        const Vec2 from = piece(i).getPosition();
        d.down(from.x, from.y);
        ASSERT_EQ(game().currentTag(), i) << "piece " << i << " not taken";
        dragPath(from, slot(i));
        ASSERT_TRUE(placed(i)) << "piece " << i << " did not snap";
        d.up(slot(i).x, slot(i).y);
    }

    // Every piece placed, the highest-numbered first so that each lies on top when taken.
    void assemble() {
        for (int i = pintu::kPieces; i >= 1; --i) {
            placeByDrag(i);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
};

}  // namespace jigsawkit
