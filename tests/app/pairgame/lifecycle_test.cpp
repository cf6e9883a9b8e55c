// Entering and leaving the pair game in each room: atlases, sounds, music, console lines,
// analytics on Android, and the back button.
#include <gtest/gtest.h>

#include "app/pairgame/PairKit.h"
#include "app/room/RoomScene.h"
#include "app/utils/Sound.h"
#include "engine/assets/Plist.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/events/Events.h"
#include "engine/ui/PushButton.h"

using namespace pairkit;

// Each row builds a new run, checks what entering did, then leaves with the back key and checks
// that leaving undid it. The enter half has to come first, because the sheets, the music and the
// analytics log it finds are what the leave half compares against.
TEST(PairScene, EnteringAndLeavingPerRoomAndPlatform) {
    struct Case {
        int room;
        bool android;
        const char* sheet;
        const char* level;
        const char* line;
        bool enterLine;
    } cases[] = {
        {1, false, "s145ImgFour", "lookagain1", "----------> scenes1", false},
        {1, true, "s145ImgFour", "lookagain1", "----------> scenes1", true},
        {2, true, "s145ImgTwo", "lookagain2", "----------> scenes2", false},
        {3, true, "s145ImgThree", "lookagain3", "----------> scenes3", false},
        {3, false, "s145ImgThree", "lookagain3", "----------> scenes3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + (c.android ? " android" : " desktop"));
        Game g(c.room, {.android = c.android, .clock = kClock});
        EXPECT_EQ(g.d.consoleCount(c.line), 1u);
        // Room 1 on Android is the one row that expects this line. Rooms 2 and 3 on Android expect
        // zero, so neither the platform nor the room is enough to print it.
        EXPECT_EQ(g.d.consoleCount("android LookAgain"), c.enterLine ? 1u : 0u);

        // Compared as a whole list, so a sound that is missing, doubled or out of order fails the
        // row.
        std::vector<std::string> preloads;
        for (const char* key : {"pubpicturedown", "s145number", "pubnew", "s145point", "pubwrong",
                                "pubright", "pubthrough", "puballdone"})
            preloads.push_back(audio(key));
        EXPECT_EQ(g.d.played("preloadEffect"), preloads);
        // An assertion that stops the test, because back() on an empty vector is undefined.
        ASSERT_FALSE(g.d.played("playMusic").empty());
        EXPECT_EQ(g.d.played("playMusic").back(), "LookAgainScene/audio/background.mp3");
        // The looping call must be the last audio call of entering, so a sound added after the
        // music would fail here.
        EXPECT_TRUE(g.d.audioCalls().back().loop);
        EXPECT_EQ(g.d.played("setMusicVolume").size(), 0u);

        // The names are taken while the game runs and used again after leaving, when the same
        // frames must be gone. An empty list would let both loops pass without checking a single
        // frame, hence the two assertions below.
        const auto roomFrames = testkit::atlasFrameNames(c.sheet),
                   sharedFrames = testkit::atlasFrameNames("s145ImgOne");
        ASSERT_FALSE(roomFrames.empty());
        ASSERT_FALSE(sharedFrames.empty());
        for (auto* list : {&roomFrames, &sharedFrames})
            for (auto& name : *list) EXPECT_TRUE(g.d.rt().spriteFrames().hasFrame(name)) << name;

        using Events = testkit::Driver::AnalyticsLog;
        const Events started = c.android ? Events{{"startLevel", c.level}} : Events{};
        EXPECT_EQ(g.d.analyticsLog(), started);

        g.toPlay();
        // With the log emptied here, calls[0] below is the first call made by leaving.
        g.d.clearAudio();
        g.d.key(engine::KeyCode::Back);  // on every platform
        ASSERT_NE(g.d.running<RoomScene>(), nullptr);
        EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), c.room);
        // The log is never cleared, so the start entry is still in front of the finish entry.
        const Events both =
            c.android ? Events{{"startLevel", c.level}, {"finishLevel", c.level}} : Events{};
        EXPECT_EQ(g.d.analyticsLog(), both);
        const auto& calls = g.d.audioCalls();
        // Guards the indexes 0 to 3. Further calls after these four are allowed.
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0].op, "stopMusic");
        EXPECT_TRUE(calls[0].release);
        EXPECT_EQ(calls[1].op, "stopAllEffects");
        EXPECT_EQ(calls[2].op, "playMusic");
        EXPECT_EQ(calls[2].path, sound::kHubMusic);
        EXPECT_TRUE(calls[2].loop);
        EXPECT_EQ(calls[3].op, "setMusicVolume");
        EXPECT_DOUBLE_EQ(calls[3].volume, 0.3);
        for (auto* list : {&roomFrames, &sharedFrames})
            for (auto& name : *list) EXPECT_FALSE(g.d.rt().spriteFrames().hasFrame(name)) << name;
    }
}

TEST(PairScene, BackButtonSitsTopLeftAndLeadsOutSilently) {
    Game g(2, {.width = 1706, .height = 1280, .clock = kClock});
    auto* back = dynamic_cast<engine::PushButton*>(g.backButton());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), Vec2(20, 1215));
    // The anchor is the middle of the left edge, so the position is not the middle of the button.
    // The touch below therefore asks for the centre.
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0, 0.5));
    g.d.advance(0.3);  // live from the start, through the intro
    g.d.clearAudio();
    const Vec2 p = testkit::GameDriver::centreOf(*back);
    // Holding the button only shrinks it and makes no sound. The room is looked for after the
    // release.
    g.d.down(p.x, p.y);
    EXPECT_DOUBLE_EQ(back->getScale(), 0.9);
    EXPECT_TRUE(g.d.played().empty());
    g.d.up(p.x, p.y);
    ASSERT_NE(g.d.running<RoomScene>(), nullptr);
    EXPECT_EQ(g.d.running<RoomScene>()->roomNumber(), 2);
}

TEST(PairScene, SameClockSameGame) {
    // The constructor seeds the shared generator from the clock, so a second visit at the same
    // moment deals the same level, and another moment deals another.
    auto itemsAt = [](int64_t clock) {
        Game g(1, {.clock = clock});
        g.toPlay();
        // Returned by value, because the game that owns the list is destroyed when the lambda
        // ends.
        return g.game().tagNumAry();
    };
    EXPECT_EQ(itemsAt(kClock), itemsAt(kClock));
    // This holds only while the two neighbouring clock values deal different items, so a new
    // kClock has to be checked against it.
    EXPECT_NE(itemsAt(kClock), itemsAt(kClock + 1));
}
