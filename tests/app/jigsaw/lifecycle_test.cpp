// Entering and leaving the jigsaw in each room: atlas, sounds, music, the effect volume that
// outlives it, console lines, analytics on Android, the back button and missing assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/jigsaw/JigsawKit.h"
#include "app/room/RoomScene.h"
#include "app/utils/Sound.h"
#include "engine/assets/Plist.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/Audio.h"
#include "engine/ui/PushButton.h"

using namespace jigsawkit;

namespace {

using Events = testkit::Driver::AnalyticsLog;
}  // namespace

// Takes the jigsaw from entry to exit and checks what it changes in the shared services and what
// it puts back: sprite frames, sounds, music, volumes and analytics. The audio log is cleared
// between the two phases, so the calls made on leaving start at index 0. The other tests cover the
// back button by touch and a game whose resource directory is empty.
TEST(JigsawLifecycle, EnteringAndLeavingPerRoomAndPlatform) {
    struct Case {
        int room;
        bool android;
        // Atlas and level are numbered apart: room 1 loads pintu2 yet reports pintu1, room 2 does
        // the reverse, and only in room 3 do they match.
        const char* atlas;
        const char* level;
        const char* line;
    } cases[] = {
        {1, false, "pintu2", "pintu1", "----------> scenes1"},
        {1, true, "pintu2", "pintu1", "----------> scenes1"},
        {2, true, "pintu1", "pintu2", "----------> scenes2"},
        {3, true, "pintu3", "pintu3", "----------> scenes3"},
        {3, false, "pintu3", "pintu3", "----------> scenes3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + (c.android ? " android" : " desktop"));
        Game g(c.room, {.android = c.android});
        EXPECT_EQ(g.d.consoleCount(c.line), 1u);
        EXPECT_EQ(g.piece(1).getFrameName(), "s143Box_1.png");
        EXPECT_EQ(g.piece(1).getTexture(),
                  g.d.rt().spriteFrames().getSpriteFrame("s143Box_1.png")->texture);
        const auto frames = testkit::atlasFrameNames(c.atlas);
        ASSERT_EQ(frames.size(), 20u);
        for (auto& name : frames) EXPECT_TRUE(g.d.rt().spriteFrames().hasFrame(name)) << name;
        EXPECT_EQ(g.d.played("preloadEffect"),
                  (std::vector<std::string>{audio("pubpicturedown"), audio("ptSankai"),
                                            audio("s143on"), audio("pubthrough")}));

        // Entered: music looping, effects at 0.2, the start-level event on Android only.
        const auto& calls = g.d.audioCalls();
        auto music =
            std::find_if(calls.begin(), calls.end(), [](auto& a) { return a.op == "playMusic"; });
        ASSERT_NE(music, calls.end());
        EXPECT_EQ(music->path, "PintuScene/audio/background.mp3");
        EXPECT_TRUE(music->loop);
        EXPECT_EQ(g.d.played("setEffectsVolume").size(), 1u);
        EXPECT_DOUBLE_EQ(g.d.rt().audio().getEffectsVolume(), 0.2);
        const Events started = c.android ? Events{{"startLevel", c.level}} : Events{};
        EXPECT_EQ(g.d.analyticsLog(), started);

        g.toPlay();
        g.d.clearAudio();
        g.d.key(engine::KeyCode::Back);  // on every platform
        ASSERT_NE(g.d.running<RoomScene>(), nullptr);
        EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), c.room);
        const Events both =
            c.android ? Events{{"startLevel", c.level}, {"finishLevel", c.level}} : Events{};
        EXPECT_EQ(g.d.analyticsLog(), both);
        // The leaving steps in order; the room may follow with its own.
        ASSERT_GE(g.d.audioCalls().size(), 4u);
        const auto& left = g.d.audioCalls();
        EXPECT_EQ(left[0].op, "stopMusic");
        EXPECT_EQ(left[1].op, "stopAllEffects");
        EXPECT_EQ(left[2].op, "playMusic");
        EXPECT_EQ(left[2].path, sound::kHubMusic);
        EXPECT_TRUE(left[2].loop);
        EXPECT_EQ(left[3].op, "setMusicVolume");
        EXPECT_DOUBLE_EQ(left[3].volume, 0.3);
        // Leaving sets the music volume but not the effects volume, which is why 0.2 persists
        // below.
        EXPECT_TRUE(g.d.played("setEffectsVolume").empty());
        // The names that were present on entry must be gone, so the jigsaw's atlas does not stay
        // in the shared cache.
        for (auto& name : frames) EXPECT_FALSE(g.d.rt().spriteFrames().hasFrame(name)) << name;

        // Later screens keep the jigsaw's effect volume.
        EXPECT_DOUBLE_EQ(g.d.rt().audio().getEffectsVolume(), 0.2);
        EXPECT_DOUBLE_EQ(g.d.rt().audio().getMusicVolume(), 0.3);
        g.d.swipe(1000, 600, 1200, 600);
        g.d.advance(3);
        EXPECT_EQ(count(g.d.played(), "public/audio/motianlun.mp3"), 1u) << "the room turned";
        EXPECT_DOUBLE_EQ(g.d.rt().audio().getEffectsVolume(), 0.2);
    }
}

TEST(JigsawLifecycle, BackButtonSitsTopLeftAndLeadsOutSilently) {
    Game g(3, {.width = 1706});
    engine::PushButton* back = nullptr;
    for (auto& c : g.game().getChildren())
        if (c->getLocalZOrder() == Scene::Z_PINTU_MENU)
            back = dynamic_cast<engine::PushButton*>(c.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), Vec2(20, 1215));
    // Anchored at the middle of its left edge, the button starts at x = 20 whatever its width.
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0, 0.5));
    g.toPlay();
    g.d.clearAudio();
    // The touch goes to the computed centre, since the button's own position is on its left edge.
    const Vec2 p = testkit::GameDriver::centreOf(*back);
    g.d.down(p.x, p.y);
    EXPECT_DOUBLE_EQ(back->getScale(), 0.9);
    // The jigsaw is still the running scene while the button is held, as g.game() needs it to be;
    // the lift is what leaves.
    EXPECT_EQ(g.game().currentTag(), Scene::NO_PIECE) << "the button keeps its touch";
    g.d.up(p.x, p.y);
    // Leaving does start the hub music, but played() without an argument does not list it, so
    // empty here means no effect sounded.
    EXPECT_TRUE(g.d.played().empty());
    ASSERT_NE(g.d.running<RoomScene>(), nullptr);
    EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), 3);
}

TEST(JigsawLifecycle, MissingAssetsAreNamedAndBackStillLeads) {
    const std::string empty = testkit::makeTempDir("jigsaw-res");
    {
        // The directory exists but holds nothing, so the atlas plist cannot be found and its path
        // must show up in the console.
        Game g(1, {.resourceRoot = empty});
        EXPECT_TRUE(g.d.consoleHas(R::plist("pintu2")));
        g.toPlay();
        // The slots exist even without the atlas, so there is still a place to touch while no
        // picture is loaded.
        g.d.tap(g.slot(1).x, g.slot(1).y);
        g.d.advance(1);
        g.d.key(engine::KeyCode::Back);
        EXPECT_NE(g.d.running<RoomScene>(), nullptr);
    }
    // Runs after the block, once the game that was given this directory is destroyed.
    std::filesystem::remove_all(empty);
}
