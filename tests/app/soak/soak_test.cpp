// Soak: the whole app driven by seeded random input on the simulated Android platform. It
// must never report an error, and returning to the title view must leave no more live nodes,
// listeners, actions, timers or pictures than the first time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "app/GameDriver.h"
#include "app/MyApp.h"
#include "app/scenes/HouseScene.h"
#include "engine/actions/ActionManager.h"
#include "engine/assets/Texture.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PushButton.h"
#include "game/GameState.h"

using namespace testkit;

namespace {

struct Census {
    size_t nodes, listeners, actions, timers, textures;
};

Census census(GameDriver& d) {
    return {engine::Node::liveCount(), d.rt().events().listenerCount(),
            d.rt().actions().totalActions(), d.rt().scheduler().totalEntries(),
            engine::Texture::liveCount()};
}

// Back to a fresh title view, the way a child comes back from anywhere: a new house built with
// the house view left.
void returnToTitle(GameDriver& d) {
    game().hasEnterHouse = false;
    engine::director().replaceScene(std::make_shared<HouseScene>());
    d.advance(0.1);
}

// The buttons and menu items a child can see on the running screen.
std::vector<engine::Node*> controls(GameDriver& d) {
    std::vector<engine::Node*> out;
    d.scene()->walkInDrawOrder([&](engine::Node* n) {
        if ((dynamic_cast<engine::PushButton*>(n) || dynamic_cast<engine::MenuItem*>(n)) &&
            n->isVisibleInTree() && n->getScaleX() != 0)
            out.push_back(n);
    });
    return out;
}

// One random gesture, then a random pause. Half the taps aim at a control, so play goes deep.
void randomGesture(GameDriver& d, std::mt19937& gen) {
    std::uniform_real_distribution<double> x(0, engine::visibleSize().width), y(0, 1280);
    std::uniform_int_distribution<int> kind(0, 99);
    int k = kind(gen);
    auto targets = controls(d);
    if (k < 30 && !targets.empty()) {
        d.tapNode(*targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(gen)]);
    } else if (k < 55) {
        d.tap(x(gen), y(gen));
    } else if (k < 75) {
        double x0 = x(gen), y0 = y(gen);
        d.swipe(x0, y0, x0 + std::uniform_real_distribution<double>(-900, 900)(gen), y0);
    } else if (k < 93) {
        double x0 = x(gen), y0 = y(gen), x1 = x(gen), y1 = y(gen);
        d.down(x0, y0);
        for (int i = 1; i <= 8; ++i) {
            d.advance(0.03);
            d.move(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8);
        }
        d.up(x1, y1);
    } else if (k < 98) {
        d.key(engine::KeyCode::Back);
    } else {
        d.key(engine::KeyCode::Menu);
    }
    d.advance(std::uniform_real_distribution<double>(0.05, 1.5)(gen));
}

double soakMinutes() {
    const char* env = std::getenv("PELLAMOOR_SOAK_MINUTES");
    return env ? std::atof(env) : 30;
}

}  // namespace

TEST(Soak, RandomPlayReportsNoErrorAndLeavesNothingBehind) {
    GameDriver d({.android = true, .clock = kGateOpenClock});
    MyApp().run();
    d.advance(7);  // through the opening
    std::mt19937 gen(20270101);
    const double total = soakMinutes() * 60;
    const double chunk = 120;

    returnToTitle(d);
    d.rt().textures().finishPreloads();  // the hub's pictures, kept for the whole run
    Census first = census(d);
    size_t chunks = 0, screens = 0;
    while (d.rt().simulatedTime() < total) {
        double until = d.rt().simulatedTime() + chunk;
        while (d.rt().simulatedTime() < until) randomGesture(d, gen);
        returnToTitle(d);
        Census now = census(d);
        ++chunks;
        EXPECT_LE(now.nodes, first.nodes) << "after chunk " << chunks;
        EXPECT_LE(now.listeners, first.listeners) << "after chunk " << chunks;
        EXPECT_LE(now.actions, first.actions + 4) << "after chunk " << chunks;  // sign's swing
        EXPECT_LE(now.timers, first.timers) << "after chunk " << chunks;
        // Pictures only the screens left behind held are gone, and none is decoded twice.
        // The quiz's atlas stays once loaded: the quiz never unloads it.
        EXPECT_LE(now.textures, first.textures + 1) << "after chunk " << chunks;
        EXPECT_LE(now.textures, d.rt().textures().count() + 64) << "after chunk " << chunks;
        ASSERT_FALSE(d.consoleHas(" ERROR: ")) << "an error reached the error handler";
        for (auto& line : d.console()) screens += line.rfind("---------->", 0) == 0;
        d.clearConsole();
    }
    EXPECT_GT(chunks, 0u);
    std::printf("soak: %zu chunks, %.0f s simulated, %zu rooms and games entered\n", chunks,
                d.rt().simulatedTime(), screens);
    EXPECT_GT(screens, chunks);  // the input reaches beyond the title view
}
