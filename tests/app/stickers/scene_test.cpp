// The canvas scene in each room: resources, the node tree, entering and leaving.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/room/RoomScene.h"
#include "app/stickers/CanvasKit.h"
#include "app/utils/Sound.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/events/Events.h"
#include "engine/scene/Director.h"

using namespace canvaskit;

namespace {
using Events = testkit::Driver::AnalyticsLog;
}  // namespace

// Each case builds a fresh canvas and reads the scene before time passes or a touch arrives. Room
// 1 runs on both platforms with the same screen, so its two cases expect a difference in analytics
// alone.
TEST(CanvasScene, BuildsEachRoomsCanvas) {
    struct Case {
        int room;
        bool android;
        int width, height;  // screen pixels; the visible width follows
        const char *background, *tune, *level, *line;
    } cases[] = {
        {1, false, 2280, 1280, "bg1", "c_bgmusic1", "canvas1", "----------> scenes1"},
        {1, true, 2280, 1280, "bg1", "c_bgmusic1", "canvas1", "----------> scenes1"},
        {2, true, 1600, 1200, "bg2", "c_bgmusic2", "canvas2", "----------> scenes2"},
        {3, false, 2560, 1080, "bg3", "c_bgmusic3", "canvas3", "----------> scenes3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + (c.android ? " android" : " desktop"));
        Canvas g(c.room, false, {.width = c.width, .height = c.height, .android = c.android});
        Scene& s = g.scene();
        // The height is taken as 1280 for all four screens, though theirs range from 1080 to 1280
        // pixels, so positions below hang on W and H instead of on pixels.
        const double W = engine::visibleSize().width, H = 1280;
        EXPECT_EQ(g.d.consoleCount(c.line), 1u);

        std::vector<std::string> preloads;
        for (const char* key :
             {"c_bgmusic1", "c_bgmusic2", "c_bgmusic3", "c_dianji", "c_camera", "c_delete"})
            preloads.push_back(audio(key));
        // Whole lists are compared, so order and repeats count: each room preloads all three tunes
        // and the three sounds, then starts one tune, its own.
        EXPECT_EQ(g.d.played("preloadMusic"), preloads);
        EXPECT_EQ(g.d.played("playMusic"), std::vector<std::string>{audio(c.tune)});
        // back() is the last audio call of any kind, so this reads the tune's loop flag as long as
        // nothing else sounds after the tune starts.
        EXPECT_FALSE(g.d.audioCalls().back().loop);
        const Events started = c.android ? Events{{"startLevel", c.level}} : Events{};
        EXPECT_EQ(g.d.analyticsLog(), started);

        auto* bg = s.getChildByTag<Sprite>(Scene::TAG_BACKGROUND);
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getSourcePath(), R::image(c.background));
        EXPECT_GT(bg->getContentSize().width, 0);
        EXPECT_EQ(bg->getPosition(), Vec2(W / 2, H / 2));
        EXPECT_EQ(bg->getLocalZOrder(), 0);

        auto* board = s.getChildByTag<Sprite>(Scene::TAG_STRIP_BOARD);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getSourcePath(), R::image("brushBoard"));
        // Half the strip's height of 126, so the board's centre line is the strip's middle.
        EXPECT_EQ(board->getPosition(), Vec2(W / 2, 63));
        EXPECT_EQ(board->getScale(), 2.25);
        EXPECT_EQ(board->getLocalZOrder(), 1);

        engine::Node& strip = g.strip();
        EXPECT_EQ(s.getChildByTag(205), &strip);
        EXPECT_EQ(strip.getLocalZOrder(), 2);
        EXPECT_EQ(strip.getPosition(), Vec2(0, 0));
        EXPECT_EQ(strip.getContentSize().width, 6147);
        EXPECT_EQ(strip.getContentSize().height, 126);
        ASSERT_EQ(strip.getChildrenCount(), 19u);
        for (int n = 1; n <= 19; ++n) {
            Sprite* t = g.thumbnail(n);
            ASSERT_NE(t, nullptr) << n;
            EXPECT_EQ(t->getFrameName(), "brushS" + std::to_string(n) + ".png");
            EXPECT_NE(t->getSpriteFrame(), nullptr) << n;
            // Centres are 321.75 apart: thumbnail 1 at 171.75, thumbnail 2 at 493.5 and the last
            // at 5963.25, inside the strip's 6147. These are strip coordinates, equal to scene
            // coordinates while the strip stands at x 0.
            EXPECT_DOUBLE_EQ(t->getPositionX(), 321.75 * n - 150);
            EXPECT_EQ(t->getPositionY(), 85);
            EXPECT_EQ(t->getScale(), 1.5);
        }
        EXPECT_DOUBLE_EQ(g.thumbnail(1)->getPositionX(), 171.75);

        engine::PushButton *back = g.button(false), *camera = g.button(true);
        ASSERT_NE(back, nullptr);
        ASSERT_NE(camera, nullptr);
        for (auto* b : {back, camera}) {
            EXPECT_EQ(b->getLocalZOrder(), Scene::Z_CANVAS_MENU);
            // With the anchor at the middle of the left edge, the x values below are left edges:
            // back starts 20 from the left, camera 150 before the right side.
            EXPECT_EQ(b->getAnchorPoint(), Vec2(0, 0.5));
        }
        EXPECT_EQ(back->getPosition(), Vec2(20, H - 65));
        EXPECT_EQ(camera->getPosition(), Vec2(W - 150, H - 65));
        EXPECT_EQ(camera->normalSprite()->getFrameName(), "camera.png");

        std::vector<int> all;
        for (int n = 1; n <= 19; ++n) all.push_back(n);
        EXPECT_EQ(s.brushList(), all);
        EXPECT_TRUE(s.nodeList().empty());
        EXPECT_EQ(s.gesture(), Gesture::Idle);
        EXPECT_TRUE(s.canTouch());
        const engine::TouchListener* listener = s.canvasListener();
        ASSERT_NE(listener, nullptr);
        EXPECT_FALSE(listener->swallowTouches);
        EXPECT_TRUE(listener->onTouchBegan && listener->onTouchMoved && listener->onTouchEnded);
    }
}

TEST(CanvasScene, LeavesToItsRoom) {
    enum class Way { BackButton, BackKey, BackKeyDuringCameraSound };
    struct Case {
        int room;
        bool android;
        Way way;
    } cases[] = {
        {1, false, Way::BackButton},
        {2, true, Way::BackKey},
        {3, true, Way::BackKeyDuringCameraSound},
        {1, false, Way::BackKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + " way " + std::to_string(int(c.way)));
        Canvas g(c.room, false, {.android = c.android});
        g.d.advance(1);
        // Starts the camera's sound, which plays as music, so that leaving has to cut in on it.
        if (c.way == Way::BackKeyDuringCameraSound) g.d.tapNode(*g.button(true));
        // Cleared after the camera tap and before leaving, so calls[0] below is the first step of
        // leaving.
        g.d.clearAudio();
        if (c.way == Way::BackButton)
            g.d.tapNode(*g.button(false));
        else
            g.d.key(engine::KeyCode::Back);

        auto* room = g.d.running<RoomScene>();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->roomNumber(), c.room);
        const char* level[] = {"", "canvas1", "canvas2", "canvas3"};
        // The log was not cleared, so the start event from entering stands before the finish
        // event.
        const Events both =
            c.android ? Events{{"startLevel", level[c.room]}, {"finishLevel", level[c.room]}}
                      : Events{};
        EXPECT_EQ(g.d.analyticsLog(), both);
        // The canvas's leaving steps come first; the room's own music follows them.
        const auto& calls = g.d.audioCalls();
        // An assertion that stops the test, since entries 0 to 3 are read next; further calls
        // after them are allowed.
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0].op, "stopMusic");
        EXPECT_EQ(calls[1].op, "stopAllEffects");
        EXPECT_EQ(calls[2].op, "playMusic");
        EXPECT_EQ(calls[2].path, sound::kHubMusic);
        EXPECT_TRUE(calls[2].loop);
        EXPECT_EQ(calls[3].op, "setMusicVolume");
        EXPECT_EQ(calls[3].volume, 0.3);

        EXPECT_FALSE(g.d.rt().spriteFrames().hasFrame("brushS1.png"));
        EXPECT_FALSE(g.d.rt().spriteFrames().hasFrame("camera.png"));
        // g still gives access to the canvas after another scene has taken over, so what it let go
        // of can be read: its brush list is emptied and its listener dropped.
        EXPECT_TRUE(g.scene().brushList().empty());
        EXPECT_EQ(g.scene().canvasListener(), nullptr);
    }
}

TEST(CanvasScene, OtherKeysDoNothing) {
    Canvas g(2);
    g.d.key(engine::KeyCode::Menu);
    g.d.key(engine::KeyCode::Other);
    EXPECT_EQ(g.d.running<Scene>(), &g.scene());
}

TEST(CanvasScene, MissingAssetsAreReportedAndPlayGoesOn) {
    const std::string empty = testkit::makeTempDir("canvas-nores");
    {
        // The inner block destroys the canvas before its resource directory is removed.
        Canvas g(1, false, {.resourceRoot = empty});
        EXPECT_TRUE(g.d.consoleHas("brushS1.png"));
        g.d.advance(kIntroOver);
        // Empty sprites have empty boxes: only their very centre is hit.
        const Vec2 t = g.thumb(4);
        g.d.down(t.x, t.y);
        g.d.move(t.x, 600);
        g.d.up(t.x, 600);
        ASSERT_EQ(g.stickers().size(), 1u);
        // Hits the placed sticker at its exact centre, where the release at (t.x, 600) left it.
        g.d.tap(t.x, 600);
        g.d.tapNode(*g.button(true));
        EXPECT_EQ(g.d.running<Scene>(), &g.scene());
        g.d.key(engine::KeyCode::Back);
        EXPECT_NE(g.d.running<RoomScene>(), nullptr);
    }
    // With an error code, remove_all reports failure without throwing, and the code is not read,
    // so a failed clean-up does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(empty, ec);
}

TEST(CanvasScene, ButtonsPressToNinetyPercentWithoutASoundOfTheirOwn) {
    for (bool camera : {true, false}) {
        auto g = Canvas::ready();
        engine::PushButton* b = g->button(camera);
        ASSERT_NE(b, nullptr);
        const Vec2 p = testkit::GameDriver::centreOf(*b);
        g->d.clearAudio();
        g->d.down(p.x, p.y);
        EXPECT_DOUBLE_EQ(b->getScale(), 0.9) << camera;
        EXPECT_TRUE(g->d.audioCalls().empty()) << camera;
        g->d.up(p.x, p.y);
        if (!camera) {
            EXPECT_NE(g->d.running<RoomScene>(), nullptr);
            // The back button has left the canvas on release, so b, part of that scene, is not
            // read again.
            continue;
        }
        EXPECT_DOUBLE_EQ(b->getScale(), 1.0);
        // The camera's sound goes out through the music channel, hence one playMusic and no
        // playEffect.
        EXPECT_TRUE(g->d.played("playEffect").empty());
        EXPECT_EQ(g->d.played("playMusic"), std::vector<std::string>{audio("c_camera")});
    }
}
