// The Ferris-wheel room: swipe steps, the input lock, cabins, wheel memory and music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/GameDriver.h"
#include "app/jigsaw/PintuScene.h"
#include "app/pairgame/LookAgainScene.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "app/stickers/CanvasScene.h"
#include "engine/actions/Ease.h"
#include "engine/audio/Audio.h"
#include "engine/ui/PushButton.h"

using namespace testkit;

namespace {
const std::string kTurnSound = "public/audio/motianlun.mp3";

struct Room {
    GameDriver d;
    explicit Room(int n, DriverOptions o = {}) : d(std::move(o)) { open(n); }
    void open(int n) { d.enter(std::make_shared<RoomScene>(n)); }
    RoomScene& scene() { return *d.running<RoomScene>(); }
    // A swipe across empty sky, ending dx from where it began.
    void swipe(double dx) {
        d.down(1000, 1200);
        d.move(1000 + dx / 2, 1200);
        d.up(1000 + dx, 1200);
    }
    double spoke(int i) { return scene().spokes()[size_t(i - 1)]->getRotation(); }
    double cabin(int i) { return scene().cabins()[size_t(i - 1)]->getRotation(); }
    engine::PushButton& cabinButton(int i) { return *scene().cabins()[size_t(i - 1)]; }
    engine::PushButton* homeButton() {
        engine::PushButton* last = nullptr;
        for (auto& c : scene().getChildren())
            if (auto* b = dynamic_cast<engine::PushButton*>(c.get())) last = b;
        return last;
    }
};
}  // namespace

TEST(Room, SwipeDistanceChoosesTheTurn) {
    struct Case {
        double dx;
        double steps;
    } cases[] = {{400, 1}, {401, 2}, {0.5, 1}, {-400, -1}, {-401, -2}, {-0.5, -1}};
    for (auto c : cases) {
        Room r(1);
        r.swipe(c.dx);
        r.d.advance(2.0);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_NEAR(r.spoke(i), (i - 1) * 45 + 45 * c.steps, 1e-9) << c.dx;
            EXPECT_NEAR(r.cabin(i), -r.spoke(i), 1e-9) << c.dx;  // settled upright
        }
    }
}

TEST(Room, CabinsKeepTheirTiltThenSwingBackWithElasticOutInsideSineIn) {
    // The curves are the engine's (its own tests check them); this checks the room's use of
    // them: which curves, nested which way, over which times and angles.
    Room r(1);
    r.swipe(100);  // one step clockwise: each cabin swings back by -45 relative
    double at = 0;
    for (double t : {0.2, 0.3, 0.5, 0.8, 1.0, 1.3, 1.7, 1.9}) {
        r.d.advance(t - at);
        at = t;
        const double share =
            t <= 0.3 ? 0 : engine::easing::elasticOut(engine::easing::sineIn((t - 0.3) / 1.7), 0.3);
        EXPECT_NEAR(r.cabin(3), -90 - 45 * share, 1e-6) << t;
    }
    r.d.advance(0.1);
    EXPECT_NEAR(r.cabin(3), -135, 1e-9);  // settled upright 2.0 s after the touch ended
}

TEST(Room, HomeAndCabinPressesPlayTheirSound) {
    for (bool home : {true, false}) {
        Room r(1);
        r.d.clearAudio();
        r.d.tapNode(home ? *r.homeButton() : r.cabinButton(6));
        EXPECT_EQ(r.d.played(), (std::vector<std::string>{"public/audio/fanhui.mp3"})) << home;
    }
}

TEST(Room, NoHorizontalMovementDoesNothing) {
    Room r(1);
    r.d.clearAudio();
    r.d.down(1000, 1200);
    r.d.move(1000, 300);
    r.d.up(1000, 300);
    EXPECT_TRUE(r.d.played().empty());
    EXPECT_TRUE(r.scene().inputOn());
}

TEST(Room, InputIsLockedFor1_7sButHomeStillWorks) {
    Room r(1);
    r.swipe(100);
    EXPECT_EQ(r.d.played().back(), "public/audio/motianlun.mp3");
    r.d.advance(0.5);
    r.d.clearAudio();
    r.d.tapNode(r.cabinButton(6));  // the pair game's cabin: ignored now
    EXPECT_TRUE(r.d.played().empty());
    EXPECT_NE(r.d.running<RoomScene>(), nullptr);
    // A touch that begins while input is off does nothing, even if it ends after.
    r.d.down(1000, 1200);
    r.d.advance(1.3);
    EXPECT_TRUE(r.scene().inputOn());
    r.d.up(1400, 1200);
    EXPECT_TRUE(r.scene().inputOn());
    r.d.tapNode(*r.homeButton());
    EXPECT_NE(r.d.running<HouseScene>(), nullptr);
}

TEST(Room, ATouchOnACabinIsATapWithinTheSlopAndASwipeBeyondIt) {
    // From the canvas cabin's centre: (dx, dy) to where the touch ends, or `via` on the way.
    struct Case {
        double dx, dy;
        bool opens;
        double steps;
        std::optional<engine::Vec2> via{};
    } cases[] = {
        {0, 0, true, 0},
        {29.9, 0, true, 0},
        {-29.9, 29.9, true, 0},
        {0, -29.9, true, 0},
        {30, 0, false, 1},
        {-30, 0, false, -1},
        {1, 30, false, 1},  // beyond the slop upwards: a swipe, one step for the 1 across
        {0, -30, false, 0},
        {0, 0, false, 0, engine::Vec2(40, 0)},  // went beyond the slop and came back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        Room r(1);
        const auto p = GameDriver::centreOf(r.cabinButton(8));
        r.d.down(p.x, p.y);
        if (c.via) r.d.move(p.x + c.via->x, p.y + c.via->y);
        r.d.move(p.x + c.dx / 2, p.y + c.dy / 2);
        r.d.up(p.x + c.dx, p.y + c.dy);
        const auto played = r.d.played();
        const auto turns = std::count(played.begin(), played.end(), kTurnSound);
        r.d.advance(2.0);
        if (c.opens) {
            EXPECT_NE(r.d.running<CanvasScene>(), nullptr);
            EXPECT_EQ(turns, 0);
            continue;
        }
        ASSERT_NE(r.d.running<RoomScene>(), nullptr);
        EXPECT_EQ(turns, c.steps != 0 ? 1 : 0);
        EXPECT_NEAR(r.spoke(1), 45 * c.steps, 1e-9);
    }
}

TEST(Room, EachTouchIsMeasuredFromItsOwnStart) {
    // A tap on the canvas cabin while a second finger rests on the sky opens the canvas.
    {
        Room r(1);
        const auto p = GameDriver::centreOf(r.cabinButton(8));
        r.d.down(p.x, p.y, 0);
        r.d.down(500, 1200, 1);
        r.d.up(p.x, p.y, 0);
        r.d.advance(0.1);
        EXPECT_NE(r.d.running<CanvasScene>(), nullptr);
        EXPECT_TRUE(r.d.played().empty() || r.d.played().back() != kTurnSound);
    }
    // On Android a video cabin tapped meanwhile keeps the room; the other finger's own swipe
    // of 100 then turns the wheel one step, however far apart the two began.
    {
        Room r(1, {.android = true});
        const auto p = GameDriver::centreOf(r.cabinButton(1));
        r.d.down(1800, 1200, 1);
        r.d.down(p.x, p.y, 0);
        r.d.move(p.x + 5, p.y - 5, 0);
        r.d.up(p.x + 5, p.y - 5, 0);
        EXPECT_EQ(r.d.hostMethods(), (std::vector<std::string>{"sendMSG_PlayVideoIndex"}));
        r.d.move(1850, 1200, 1);
        r.d.up(1900, 1200, 1);
        r.d.advance(2.0);
        EXPECT_NEAR(r.spoke(1), 45, 1e-9);
    }
}

TEST(Room, ACabinTouchBegunDuringTheLockOpensWhenItEndsAfterIt) {
    // The wheel never followed that touch, so a small slide does not make it a swipe.
    Room r(1);
    r.swipe(100);
    r.d.advance(2.0);  // settled: cabin 7 now hangs where cabin 8 was
    r.swipe(-100);     // back again, and locked for 1.7 s
    r.d.advance(1.65);
    auto p = GameDriver::centreOf(r.cabinButton(8));
    r.d.down(p.x, p.y);
    r.d.advance(0.1);
    r.d.move(p.x + 1, p.y);
    r.d.up(p.x + 1, p.y);
    EXPECT_NE(r.d.running<CanvasScene>(), nullptr);
}

TEST(Room, HomeAndBackKeyWorkDuringTheLock) {
    for (bool viaKey : {false, true}) {
        Room r(1, {.android = true});
        r.swipe(100);
        r.d.advance(0.5);
        ASSERT_FALSE(r.scene().inputOn());
        if (viaKey)
            r.d.key(engine::KeyCode::Back);
        else
            r.d.tapNode(*r.homeButton());
        EXPECT_NE(r.d.running<HouseScene>(), nullptr) << viaKey;
    }
}

TEST(Room, GameCabinThenBackRestoresTheWheel) {
    Room r(1);
    for (int k = 0; k < 3; ++k) {
        r.swipe(100);
        r.d.advance(2.0);
    }
    r.d.tapNode(r.cabinButton(6));
    ASSERT_NE(r.d.running<LookAgainScene>(), nullptr);
    EXPECT_EQ(r.d.played("pauseMusic").size(), 1u);  // paused before the game
    r.d.key(engine::KeyCode::Back);
    ASSERT_NE(r.d.running<RoomScene>(), nullptr);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_NEAR(r.spoke(i), (i - 1) * 45 + 135, 1e-9);
        EXPECT_NEAR(r.cabin(i), -r.spoke(i), 1e-9);
    }
}

TEST(Room, CabinClickedWhileSwingingKeepsTheTiltedAngles) {
    Room r(1);
    r.swipe(100);
    r.d.advance(1.8);  // input back on, cabins still swinging
    double tilted = r.cabin(1);
    EXPECT_GT(std::abs(tilted - (-45)), 1e-3);
    r.d.tapNode(r.cabinButton(8));
    ASSERT_NE(r.d.running<CanvasScene>(), nullptr);
    r.d.key(engine::KeyCode::Back);
    EXPECT_NEAR(r.cabin(1), tilted, 1e-9);
}

TEST(Room, HomeOrBackKeyLaysTheWheelOutAfresh) {
    for (bool viaKey : {false, true}) {
        Room r(1, {.android = true});
        r.swipe(100);
        r.d.advance(2.0);
        if (viaKey)
            r.d.key(engine::KeyCode::Back);
        else
            r.d.tapNode(*r.homeButton());
        ASSERT_NE(r.d.running<HouseScene>(), nullptr);
        r.open(1);
        EXPECT_EQ(r.spoke(2), 45) << viaKey;
    }
}

TEST(Room, BackKeyDoesNothingOffAndroid) {
    Room r(1);
    r.d.key(engine::KeyCode::Back);
    EXPECT_NE(r.d.running<RoomScene>(), nullptr);
}

TEST(Room, EachRoomKeepsItsOwnMemoryAndAnglesAreNotWrapped) {
    Room r(2);
    for (int k = 0; k < 7; ++k) {
        r.swipe(100);
        r.d.advance(2.0);
    }
    // Seven steps of 51.4 stand 0.2 degrees from the start.
    EXPECT_NEAR(r.spoke(1), 359.8, 1e-9);
    EXPECT_NEAR(std::fmod(r.spoke(1), 360.0) - 360, -0.2, 1e-9);
    r.d.tapNode(r.cabinButton(5));  // room 2's pair game
    r.d.key(engine::KeyCode::Back);
    EXPECT_NEAR(r.spoke(2), 51.4 + 359.8, 1e-9);
    r.open(1);
    EXPECT_EQ(r.spoke(2), 45);
    EXPECT_TRUE(RoomScene::memory(1).freshWheel);
}

TEST(Room, MusicOnEnteringByRoom) {
    for (int n : {1, 2, 3}) {
        Room r(n);
        auto starts = r.d.played("playMusic");
        EXPECT_EQ(starts.size(), n == 1 ? 0u : 1u) << n;
    }
}

TEST(Room, VideoCabinOnAndroidPausesMusicAndAsksTheHost) {
    struct Case {
        int room, cabin, video;
    } cases[] = {{1, 1, 1}, {1, 5, 5}, {2, 1, 6}, {2, 4, 9}, {3, 1, 10}, {3, 5, 14}};
    for (auto c : cases) {
        Room r(c.room, {.android = true});
        r.d.tapNode(r.cabinButton(c.cabin));
        ASSERT_EQ(r.d.hostCalls().size(), 1u);
        const auto& call = r.d.hostCalls()[0];
        EXPECT_EQ(call.method, "sendMSG_PlayVideoIndex");
        EXPECT_EQ(call.signature, "(I)V");
        EXPECT_EQ(std::get<int64_t>(call.args.at(0)), c.video);
        EXPECT_EQ(r.d.played("pauseMusic").size(), 1u);
        EXPECT_TRUE(r.scene().inputOn());
    }
    Room off(1);
    off.d.tapNode(off.cabinButton(1));
    EXPECT_TRUE(off.d.hostCalls().empty());
}

TEST(Room, GameCabinsOpenTheirGameOfTheRoom) {
    enum class Game { Pairs, Jigsaw, Canvas };
    struct Case {
        int room, cabin;
        Game game;
    } cases[] = {{1, 6, Game::Pairs}, {1, 7, Game::Jigsaw}, {1, 8, Game::Canvas},
                 {2, 5, Game::Pairs}, {2, 6, Game::Jigsaw}, {2, 7, Game::Canvas},
                 {3, 6, Game::Pairs}, {3, 7, Game::Jigsaw}, {3, 8, Game::Canvas}};
    for (auto c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + " cabin " + std::to_string(c.cabin));
        Room r(c.room, {.android = true});
        r.d.tapNode(r.cabinButton(c.cabin));
        EXPECT_TRUE(r.d.hostCalls().empty());
        EXPECT_EQ(r.d.played("pauseMusic").size(), 1u);
        MiniGameScene* game = r.d.running<MiniGameScene>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->roomNumber(), c.room);
        EXPECT_EQ(dynamic_cast<LookAgainScene*>(game) != nullptr, c.game == Game::Pairs);
        EXPECT_EQ(dynamic_cast<PintuScene*>(game) != nullptr, c.game == Game::Jigsaw);
        EXPECT_EQ(dynamic_cast<CanvasScene*>(game) != nullptr, c.game == Game::Canvas);
    }
}
