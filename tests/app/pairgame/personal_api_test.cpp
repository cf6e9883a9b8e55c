// The frame-animation helper: which cached frames it lists, in what order, and how long the
// action built from them shows each one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/utils/PersonalApi.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Driver.h"

using testkit::Driver;

namespace {
using Names = std::vector<std::string>;

// Fills the frame cache with the given names and puts a bare sprite on a running scene. Frames
// that come back from the helper are turned into names again by their address, so a test compares
// readable lists and still proves that the cached objects themselves were used.
struct Frames {
    Driver d;
    std::map<const engine::SpriteFrame*, std::string> names;
    // Has no frame of its own, so shown() gives an empty string until an action sets one.
    std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>();

    explicit Frames(const Names& cached) {
        double x = 0;
        for (const auto& n : cached) {
            auto f = std::make_shared<engine::SpriteFrame>();
            // Each frame gets its own rectangle: the first at x 0, the second at x 1, and so on.
            f->rect = engine::Rect(x++, 0, 1, 1);
            names[f.get()] = n;
            d.rt().spriteFrames().addSpriteFrame(n, f);
        }
        auto scene = engine::Scene::create();
        scene->addChild(sprite);
        d.enter(scene);
    }
    Names of(const PersonalApi::Frames& list) {
        Names out;
        // The count comes first because operator[] would add an empty name for an unknown frame.
        // Such a frame shows up as "?" and fails the comparison.
        for (auto& f : list) out.push_back(names.count(f.get()) ? names[f.get()] : "?");
        return out;
    }
    std::string shown() {
        auto& f = sprite->getSpriteFrame();
        return f && names.count(f.get()) ? names[f.get()] : "";
    }
};

Names numbered(const std::string& prefix, std::vector<int> numbers) {
    Names out;
    for (int i : numbers) out.push_back(prefix + std::to_string(i) + ".png");
    return out;
}
}  // namespace

TEST(PersonalApi, FrameListsAndTheirTimingOnASprite) {
    struct Case {
        const char* what;
        int amount;
        std::string prefix;
        bool returnFirst, invert;
        Names expected;
    } cases[] = {
        {"one frame ping-pong", 1, "f", false, true, numbered("f", {1})},
        {"four and the first again", 4, "f", true, false, numbered("f", {1, 2, 3, 4, 1})},
        {"five ping-pong", 5, "f", false, true, numbered("f", {1, 2, 3, 4, 5, 4, 3, 2, 1})},
        {"ping-pong ignores the first again", 3, "f", true, true, numbered("f", {1, 2, 3, 2, 1})},
        {"prefix ending in digits",
         7,
         "quant_00",
         true,
         false,
         {"quant_001.png", "quant_002.png", "quant_003.png", "quant_004.png", "quant_005.png",
          "quant_006.png", "quant_007.png", "quant_001.png"}},
        {"missing frame left out", 4, "g", false, false, numbered("g", {1, 2, 4})},
        {"missing frame left out of ping-pong", 3, "g", false, true, numbered("g", {1, 2, 2, 1})},
    };
    // The cache holds f1 to f5, all seven quant frames, and g1, g2 and g4. The gap at g3 is what
    // the two "missing frame" rows rely on: amount 4 then gives three frames.
    Names cached = numbered("f", {1, 2, 3, 4, 5});
    for (int i = 1; i <= 7; ++i) cached.push_back("quant_00" + std::to_string(i) + ".png");
    for (auto& n : numbered("g", {1, 2, 4})) cached.push_back(n);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Frames f(cached);
        // The ping-pong call takes no returnFirst, so that flag can only matter in the action
        // built further down.
        auto list = c.invert ? PersonalApi::getInvertArrayFrames(c.amount, c.prefix)
                             : PersonalApi::getArrayOfFrames(c.amount, c.prefix, c.returnFirst);
        EXPECT_EQ(f.of(list), c.expected);
        if (c.prefix == "g") {
            EXPECT_TRUE(f.d.consoleHas("sprite frame not found: g3.png"));
        }

        // Each frame for `speed` seconds in list order, then the pause, once.
        const double speed = 0.25, pause = 0.5;
        f.sprite->runAction(PersonalApi::getActionByArray(c.amount, c.prefix, c.returnFirst,
                                                          c.invert, speed, pause, 1));
        Names seen;
        // Samples fall in the middle of each frame, at 0.125 s, 0.375 s and so on, away from the
        // moments of change. After the loop the clock stands 0.125 s into the pause.
        f.d.advance(speed / 2);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            seen.push_back(f.shown());
            f.d.advance(speed);
        }
        EXPECT_EQ(seen, c.expected);
        // The pause holds the last frame; the action then ends and the last frame stays.
        EXPECT_EQ(f.shown(), c.expected.back());
        EXPECT_EQ(f.sprite->getNumberOfRunningActions(), 1u);
        // Stops 0.02 s before the pause should end, and the next step goes 0.02 s past it. With
        // one frame the action lasts 0.75 s and is checked at 0.73 s and 0.77 s.
        f.d.advance(pause - speed / 2 - 0.02);
        EXPECT_EQ(f.sprite->getNumberOfRunningActions(), 1u) << "ended before its pause";
        f.d.advance(0.04);
        EXPECT_EQ(f.sprite->getNumberOfRunningActions(), 0u) << "outlived its pause";
        EXPECT_EQ(f.shown(), c.expected.back());
    }
}

TEST(PersonalApi, RepeatCountZeroRunsUntilStopped) {
    // Four frames of 0.25 s and a pause of 0.5 s: one run lasts 1.5 s.
    struct Case {
        // Zero means no end. Ten runs take 15 s, so 15.1 s is 0.1 s into the eleventh and shows
        // f1; a hundred take 150 s, so 150.3 s is 0.3 s into the next and shows f2. The rows for 1
        // and 2 check just before and just after 1.5 s and 3.0 s.
        int repeat;
        double checkAt;  // seconds
        bool running;
        const char* shown;
    } cases[] = {
        {1, 1.49, true, "f4.png"},  {1, 1.51, false, "f4.png"}, {2, 1.6, true, "f1.png"},
        {2, 2.99, true, "f4.png"},  {2, 3.01, false, "f4.png"}, {0, 15.1, true, "f1.png"},
        {0, 150.3, true, "f2.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("repeat " + std::to_string(c.repeat) + " at " + std::to_string(c.checkAt));
        Frames f(numbered("f", {1, 2, 3, 4}));
        f.sprite->runAction(
            PersonalApi::getActionByArray(4, "f", false, false, 0.25, 0.5, c.repeat));
        f.d.advance(c.checkAt);
        EXPECT_EQ(f.sprite->getNumberOfRunningActions(), c.running ? 1u : 0u);
        EXPECT_EQ(f.shown(), c.shown);
    }
    // Removing the sprite ends a run for ever.
    Frames f(numbered("f", {1, 2, 3, 4}));
    f.sprite->runAction(PersonalApi::getActionByArray(4, "f", false, false, 0.25, 0, 0));
    f.d.advance(2);
    // The fixture still holds the sprite, so it can be asked about its actions after it has left
    // the scene.
    f.sprite->removeFromParent();
    EXPECT_EQ(f.sprite->getNumberOfRunningActions(), 0u);
}

TEST(PersonalApi, FrameNamesJoinThePrefixUnchanged) {
    // The zeros belong to the prefix and the number is not padded: 7 adds one digit, 10 adds two.
    EXPECT_EQ(PersonalApi::frameName("quant_00", 7), "quant_007.png");
    EXPECT_EQ(PersonalApi::frameName("s145time", 10), "s145time10.png");
}
