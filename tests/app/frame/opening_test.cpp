// The opening hands over to the house at the end of its first loop; on Android the advert
// call follows the request for the house.
#include <gtest/gtest.h>

#include "app/GameDriver.h"
#include "app/MyApp.h"
#include "app/scenes/HouseScene.h"
#include "app/scenes/LoadingScene.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"

using namespace testkit;

namespace {
// Notes, at each host call, whether the house was already asked for.
class WitnessHost : public engine::HostBackend {
public:
    std::vector<bool> housePending;
    engine::HostResult call(const engine::HostCallRecord&) override {
        // Read at the moment of the call, because the pending scene is gone once the director has
        // switched to it. Each call adds one entry.
        housePending.push_back(engine::director().hasPendingScene());
        return {true, {}};
    }
};

// Steps a frame at a time for at most 480 frames, 8 s. The result is the time advanced before the
// house was seen: 0 if it was already running, -1 if it never came, so a check for more than 0
// rejects both.
double secondsUntilHouse(GameDriver& d) {
    for (int i = 0; i < 60 * 8; ++i) {
        if (d.running<HouseScene>()) return i / 60.0;
        d.advance(1.0 / 60);
    }
    return -1;
}
}  // namespace

TEST(Opening, HouseFollowsTheFirstLoopWithoutHostCallsOffAndroid) {
    GameDriver d;
    MyApp().run();
    ASSERT_NE(d.running<LoadingScene>(), nullptr);
    EXPECT_EQ(d.played("playMusic").size(), 1u);
    // Touches and the back key change nothing during the opening.
    d.tap(1140, 640);
    d.key(engine::KeyCode::Back);
    ASSERT_NE(d.running<LoadingScene>(), nullptr);
    double t = secondsUntilHouse(d);
    EXPECT_GT(t, 0.5);
    EXPECT_LE(t, 6.0);
    EXPECT_TRUE(d.hostCalls().empty());
}

TEST(Opening, OnAndroidTheAdvertIsAskedAfterTheHouse) {
    GameDriver d({.android = true});
    auto witness = std::make_unique<WitnessHost>();
    // The host takes over the backend, so this plain pointer is kept to read the notes and is good
    // only while the host holds it. The backend goes in before run() so that no call is missed.
    auto* w = witness.get();
    d.rt().host().setBackend(std::move(witness));
    MyApp().run();
    ASSERT_GT(secondsUntilHouse(d), 0);
    ASSERT_EQ(d.hostMethods(), (std::vector<std::string>{"sendMSG_ShowFullADS"}));
    // Exactly one entry, and true: the advert was asked for after the house was requested but
    // before it was running.
    EXPECT_EQ(w->housePending, (std::vector<bool>{true}));
}

TEST(Opening, AMissingAnimationStillLeadsToTheHouse) {
    GameDriver d({.resourceRoot = "/nonexistent/pellamoor-res"});
    MyApp().run();
    d.advance(0.1);
    EXPECT_NE(d.running<HouseScene>(), nullptr);
    EXPECT_TRUE(d.consoleHas("kaichangdonghua"));
}

TEST(Opening, LightBlueUnderTheAnimationStretchedToTheVisibleWidth) {
    struct Case {
        const char* name;
        int width, height;
        // The visible height stays 1280 and the width follows the window's shape: 1600 x 1200
        // gives 1600 * 1280 / 1200 = 1706.667, and 2400 x 1080 gives 2844.444. Dividing by the
        // 2280 design width gives the stretch. The rounded figures are well within the 1e-6
        // tolerance.
        double scaleX;
    } cases[] = {{"2280 wide", 2280, 1280, 1},
                 {"4:3", 1600, 1200, 1706.667 / 2280},
                 {"2400x1080", 2400, 1080, 2844.444 / 2280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver d({.width = c.width, .height = c.height});
        MyApp().run();
        auto* opening = d.running<LoadingScene>();
        ASSERT_NE(opening, nullptr);
        const auto& children = opening->getChildren();
        ASSERT_EQ(children.size(), 2u);
        // The order matters: the colour is the first child, so it lies under the animation.
        auto* colour = dynamic_cast<engine::LayerColor*>(children[0].get());
        auto* animation = dynamic_cast<engine::Armature*>(children[1].get());
        ASSERT_TRUE(colour && animation);
        EXPECT_EQ(colour->getColor(), (engine::Color3B{152, 226, 255}));
        EXPECT_EQ(colour->getOpacity(), 255);
        EXPECT_EQ(colour->getContentSize(), engine::visibleSize());
        EXPECT_NEAR(animation->getScaleX(), c.scaleX, 1e-6);
        EXPECT_EQ(animation->getScaleY(), 1);
        EXPECT_EQ(animation->getPosition(), engine::Vec2(0, 0));
    }
}
