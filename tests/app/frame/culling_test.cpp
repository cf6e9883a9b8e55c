// Drawing from the last picture that covers the screen changes no pixel of the real screens:
// the title view (drawn over the house view), the house view and a room, at the design size
// and at the default window's 1280 x 720.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/GameDriver.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "app/scenes/LoadingScene.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

using namespace testkit;

namespace {

struct Shot {
    std::vector<engine::Color4B> pixels;
    engine::SdlRenderer::Stats stats;
};

Shot draw(GameDriver& d, bool culling) {
    const engine::Size screen = d.rt().director().getScreenSize();
    engine::OffscreenTarget target(int(screen.width), int(screen.height));
    target.renderer().setCulling(culling);
    target.draw(*d.scene(), d.rt().director().getContentScale());
    Shot shot{{}, target.renderer().stats()};
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) shot.pixels.push_back(target.pixel(x, y));
    return shot;
}

size_t differing(const Shot& a, const Shot& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const auto &p = a.pixels[i], &q = b.pixels[i];
        n += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
    }
    return n;
}

}  // namespace

TEST(Culling, TheScreensLookTheSameDrawnFromTheirCover) {
    struct Case {
        const char* name;
        std::function<void(GameDriver&)> open;
    };
    const std::vector<Case> screens = {
        {"title view",
         [](GameDriver& d) {
             d.enter(std::make_shared<HouseScene>());
             d.advance(0.5);
         }},
        {"house view",
         [](GameDriver& d) {
             d.enter(std::make_shared<HouseScene>());
             d.running<HouseScene>()->houseMenuCallback();
             d.advance(0.5);
         }},
        {"room 2, turning",
         [](GameDriver& d) {
             d.enter(std::make_shared<RoomScene>(2));
             d.advance(0.3);
             d.swipe(1400, 1100, 900, 1100);
             d.advance(0.4);
         }},
        {"opening",
         [](GameDriver& d) {
             d.enter(std::make_shared<LoadingScene>());
             d.advance(1);
         }},
    };
    for (auto [w, h] : {std::pair{2280, 1280}, std::pair{1280, 720}})
        for (const auto& s : screens) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            GameDriver d({.width = w, .height = h, .clock = kGateOpenClock});
            s.open(d);
            const Shot culled = draw(d, true), unculled = draw(d, false);
            ASSERT_EQ(culled.pixels.size(), size_t(w) * size_t(h));
            EXPECT_EQ(differing(culled, unculled), 0u);
            // Each of them has a picture over the whole screen: nothing is cleared.
            EXPECT_EQ(culled.stats.clears, 0);
            EXPECT_EQ(unculled.stats.covered, 0);
        }
}

// The title view is drawn over the whole house view, which is never drawn.
TEST(Culling, TheTitleViewDrawsNoneOfTheHouseViewBelowIt) {
    GameDriver d({.clock = kGateOpenClock});
    d.enter(std::make_shared<HouseScene>());
    d.advance(0.5);
    const Shot culled = draw(d, true), unculled = draw(d, false);
    EXPECT_GE(culled.stats.covered, 8);  // the house's background, frames, buttons
    const auto drawn = [](const engine::SdlRenderer::Stats& s) {
        return s.copies + s.rotatedCopies + s.geometry + s.fills + s.filledGeometry;
    };
    EXPECT_EQ(drawn(culled.stats) + culled.stats.covered, drawn(unculled.stats));
}
