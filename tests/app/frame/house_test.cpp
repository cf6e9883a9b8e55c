// The house hub: its two views, the date gate, the frames' 1.7 s delay and the back key.
#include <gtest/gtest.h>

#include <optional>

#include "app/GameDriver.h"
#include "app/Question/QuestionScene.h"
#include "app/R.h"
#include "app/more/BRMoreLayer.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PushButton.h"
#include "game/GameState.h"

using namespace testkit;
using engine::PushButton;

namespace {
struct House {
    GameDriver d;
    // The default clock leaves the date gate open, so the quiz button and the sign exist unless a
    // test passes a clock of 1501035413 or earlier.
    explicit House(DriverOptions o = {.clock = kGateOpenClock}) : d(std::move(o)) {
        d.enter(std::make_shared<HouseScene>());
    }
    // Looked up anew on each call, so after a second house is entered it follows that one. It may
    // be used only while a house is the running scene; tests that expect a room ask d.running
    // directly.
    HouseScene& scene() { return *d.running<HouseScene>(); }
    engine::Node* tag(int t) { return scene().getChildByTag(t); }
    // The three frame buttons, left to right (the house's untagged buttons after home).
    std::vector<PushButton*> frameButtons() {
        // Untagged means tag -1, and the order is that in which the house added its children. The
        // list must hold at least the home button, because the first entry is skipped without a
        // check.
        std::vector<PushButton*> out;
        for (auto& c : scene().getChildren())
            if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->getTag() == -1)
                out.push_back(b);
        return {out.begin() + 1, out.end()};  // the first untagged button is home
    }
    PushButton* homeButton() {
        for (auto& c : scene().getChildren())
            if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->getTag() == -1) return b;
        return nullptr;
    }
    void start() { d.tapNode(*tag(HouseScene::TAG_START)); }
    // A point on the button that no title-view control lies over, `inset` of its size in from
    // its edges (0.1 keeps it on the button while the button is pressed to 0.9).
    std::optional<engine::Vec2> uncoveredPoint(PushButton& b, double inset = 0.01) {
        std::vector<PushButton*> over;
        // With the gate closed there is no quiz button: the cast of a null node gives null and it
        // is left out of the list.
        for (int t : {HouseScene::TAG_START, HouseScene::TAG_VIDEO, HouseScene::TAG_QUIZ})
            if (auto* o = dynamic_cast<PushButton*>(tag(t))) over.push_back(o);
        engine::Rect box = b.getBoundingBox();
        // Scans the button's box in steps of 2% of its size and returns the first point that hits
        // the button and none of the title controls. An inset of 0.1 tries fractions from 0.1 to
        // just under 0.9, while a button shrunk to 0.9 about its middle still spans 0.05 to 0.95.
        // Callers must check for an empty result.
        for (double fx = inset; fx < 1 - inset; fx += 0.02)
            for (double fy = inset; fy < 1 - inset; fy += 0.02) {
                engine::Vec2 p(box.minX() + box.size.width * fx, box.minY() + box.size.height * fy);
                bool covered = false;
                for (auto* o : over) covered = covered || o->hitTest(p);
                if (!covered && b.hitTest(p)) return p;
            }
        return std::nullopt;
    }
};
}  // namespace

TEST(House, DateGateIsStrictlyLaterThanHideTime) {
    struct Case {
        int64_t clock;
        bool open;
    } cases[] = {{1501035413, false}, {1501035412, false}, {1501035414, true}};
    for (auto c : cases) {
        House h({.clock = c.clock});
        EXPECT_EQ(h.scene().gateOpen(), c.open) << c.clock;
        // A closed gate means these two nodes are absent, not just hidden, so tag() gives null for
        // them.
        EXPECT_EQ(h.tag(HouseScene::TAG_QUIZ) != nullptr, c.open);
        EXPECT_EQ(h.tag(HouseScene::TAG_SIGN) != nullptr, c.open);
    }
}

TEST(House, FirstHouseShowsTheTitleViewAndCoveredButtonsDoNotAct) {
    House h;
    EXPECT_TRUE(h.tag(HouseScene::TAG_HOUSE_BG)->isVisible());
    EXPECT_FALSE(HouseScene::underTouch());
    h.d.clearAudio();
    for (auto* b : h.frameButtons()) {
        auto p = h.uncoveredPoint(*b);
        ASSERT_TRUE(p);
        h.d.down(p->x, p->y);
        // Checked while the finger is still down: a button that took the touch would have shrunk
        // already, so this catches a press that the silence after release might not show.
        EXPECT_EQ(b->getScale(), 1);
        h.d.up(p->x, p->y);
    }
    EXPECT_TRUE(h.d.played().empty()) << ::testing::PrintToString(h.d.played());
    EXPECT_NE(h.d.running<HouseScene>(), nullptr);
}

TEST(House, StartAndHomeSwitchViewsAndFlags) {
    House h;
    h.start();
    EXPECT_TRUE(HouseScene::underTouch());
    EXPECT_TRUE(game().hasEnterHouse);
    EXPECT_FALSE(h.tag(HouseScene::TAG_HOUSE_BG)->isVisible());
    // Tags 8 to 18 are each dereferenced, so all eleven nodes must exist here. Changing views only
    // flips their visibility, which is why home can bring them back below.
    for (int t = 8; t <= 18; ++t) EXPECT_FALSE(h.tag(t)->isVisible()) << t;
    // The quiz button is hidden and takes no tap.
    h.d.tapNode(*h.tag(HouseScene::TAG_QUIZ));
    EXPECT_NE(h.d.running<HouseScene>(), nullptr);
    h.d.tapNode(*h.homeButton());
    EXPECT_FALSE(HouseScene::underTouch());
    EXPECT_FALSE(game().hasEnterHouse);
    for (int t = 8; t <= 18; ++t) EXPECT_TRUE(h.tag(t)->isVisible()) << t;
}

// Here the quiz button and the sign were never built, so the switch in both directions has to
// manage without them.
TEST(House, ClosedGateStillSwitchesViews) {
    House h({.clock = 1501035413});
    h.start();
    EXPECT_FALSE(h.tag(HouseScene::TAG_START)->isVisible());
    EXPECT_FALSE(h.tag(HouseScene::TAG_VIDEO)->isVisible());
    h.d.tapNode(*h.homeButton());
    EXPECT_TRUE(h.tag(HouseScene::TAG_START)->isVisible());
}

TEST(House, FrameOpensItsRoomAfterExactly1_7sEvenWhenAnotherIsClicked) {
    House h;
    h.start();
    auto frames = h.frameButtons();
    h.d.tapNode(*frames[1]);  // centre frame: room 2
    EXPECT_EQ(frames[1]->getScale(), 0);
    auto* armature = dynamic_cast<engine::Armature*>(h.tag(HouseScene::TAG_CENTRE_FRAME));
    EXPECT_EQ(armature->getCurrentMovement(), "Animation1");
    EXPECT_FALSE(armature->isPaused());
    h.d.advance(0.5);
    h.d.tapNode(*frames[2]);  // right frame meanwhile
    EXPECT_EQ(frames[2]->getScale(), 0);
    EXPECT_EQ(
        dynamic_cast<engine::Armature*>(h.tag(HouseScene::TAG_RIGHT_FRAME))->getCurrentMovement(),
        "Animation2");
    // 0.5 + 1.19 makes 1.69 s since the centre frame was tapped, so the house must still be
    // running; the next 0.01 completes the 1.7 s.
    h.d.advance(1.19);
    ASSERT_NE(h.d.running<HouseScene>(), nullptr);
    h.d.advance(0.01);
    auto* room = h.d.running<RoomScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->roomNumber(), 2);
    // The right frame's own delay would have ended 2.2 s after the first tap. This goes on to 3.7
    // s, so a delay that outlived the house would have replaced room 2 by now.
    h.d.advance(2);
    EXPECT_EQ(h.d.running<RoomScene>()->roomNumber(), 2);  // the other delay died with the house
}

TEST(House, HomeDuringTheDelayStillOpensTheRoomAndTheNextHouseShowsTheTitle) {
    House h;
    h.start();
    h.d.tapNode(*h.frameButtons()[0]);
    // Home changes the view and clears the flags but does not cancel the frame's pending delay.
    // The cleared flags are what make the next house open on its title view.
    h.d.tapNode(*h.homeButton());
    h.d.advance(1.7);
    ASSERT_NE(h.d.running<RoomScene>(), nullptr);
    h.d.enter(std::make_shared<HouseScene>());
    EXPECT_TRUE(h.tag(HouseScene::TAG_HOUSE_BG)->isVisible());
}

TEST(House, AfterARoomTheHouseReopensOnItsHouseView) {
    House h;
    h.start();
    // The room is entered directly, without pressing home, so the flags set by start() are still
    // true when the second house is built.
    h.d.enter(std::make_shared<RoomScene>(1));
    h.d.enter(std::make_shared<HouseScene>());
    EXPECT_FALSE(h.tag(HouseScene::TAG_HOUSE_BG)->isVisible());
    EXPECT_FALSE(h.tag(HouseScene::TAG_SIGN)->isVisible());
    // The frame works without another tap on start, so the reopened house has to take input at
    // once and not merely look right.
    h.d.tapNode(*h.frameButtons()[0]);
    h.d.advance(1.7);
    EXPECT_NE(h.d.running<RoomScene>(), nullptr);
}

TEST(House, HubMusicAndButtonSounds) {
    House h;
    EXPECT_EQ(h.d.rt().audio().currentMusic(), "public/audio/background.mp3");
    EXPECT_EQ(h.d.rt().audio().getMusicVolume(), 0.3);
    h.d.clearAudio();
    h.d.tapNode(*h.tag(HouseScene::TAG_VIDEO));
    EXPECT_EQ(h.d.played(), (std::vector<std::string>{"public/audio/kaishi.mp3"}));
    // The video advert is asked of the host on every platform; no host here, nothing happens.
    EXPECT_EQ(h.d.hostMethods(), (std::vector<std::string>{"sendMSG_showAd"}));
}

TEST(House, EachControlPlaysItsSoundsAndTheSignAsksTheHostOnAndroidOnly) {
    using Sounds = std::vector<std::string>;
    auto tapSign = [](House& h) {
        h.d.advance(1);  // the sign hangs in place
        h.d.tapNode(*h.scene().getChildByTag<BRMoreLayer>(HouseScene::TAG_SIGN)->iconItem());
    };
    struct Case {
        const char* name;
        bool android;
        void (*press)(House& h);
        Sounds sounds;
        std::vector<std::string> host;
    } cases[] = {
        {"frame",
         false,
         [](House& h) {
             h.start();
             // Clears again after start(), so that only the sounds of the frame itself are
             // compared.
             h.d.clearAudio();
             h.d.tapNode(*h.frameButtons()[0]);
         },
         {"public/audio/xiangkuang2.mp3", "public/audio/xiangkuang1.mp3"},
         {}},
        {"home",
         false,
         [](House& h) {
             h.start();
             h.d.clearAudio();
             h.d.tapNode(*h.homeButton());
         },
         {"public/audio/fanhui.mp3"},
         {}},
        {"sign on the desktop", false, tapSign, {R::audio("p_menu_click")}, {}},
        {"sign on Android", true, tapSign, {R::audio("p_menu_click")}, {"sendMSG_toMore"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh house for each case keeps sounds, host calls and view from carrying over. The
        // sign clicks on both platforms, but only the Android case expects a host call.
        House h({.android = c.android, .clock = kGateOpenClock});
        h.d.clearAudio();
        c.press(h);
        EXPECT_EQ(h.d.played(), c.sounds);
        EXPECT_EQ(h.d.hostMethods(), c.host);
    }
}

// The view shown and the input flag disagree here: the title view is visible while underTouch() is
// true. In the first house the same view comes with a false flag and the same buttons stay dead,
// so it is the flag, not what is visible, that goes with their acting.
TEST(House, WithTheGateClosedTheCoveredButtonsActInAHouseBuiltAfterARoom) {
    // Both flags are still true after the room; the title view covers the house view.
    for (bool viaHome : {false, true}) {
        SCOPED_TRACE(viaHome ? "home" : "frame");
        House h({.clock = 1501035413});
        h.start();
        h.d.enter(std::make_shared<RoomScene>(1));
        h.d.enter(std::make_shared<HouseScene>());
        ASSERT_TRUE(h.tag(HouseScene::TAG_HOUSE_BG)->isVisible());
        ASSERT_TRUE(HouseScene::underTouch());
        h.d.clearAudio();
        PushButton& b = viaHome ? *h.homeButton() : *h.frameButtons()[0];
        // This tap is meant to act, so the point must still be on the button once it has shrunk;
        // hence the larger inset than in the first house's test.
        auto p = h.uncoveredPoint(b, 0.1);
        ASSERT_TRUE(p);
        h.d.tap(p->x, p->y);
        if (viaHome) {
            EXPECT_EQ(h.d.played(), (std::vector<std::string>{"public/audio/fanhui.mp3"}));
            // Home clears the flag without leaving the house, so there is no room to wait for in
            // this case.
            EXPECT_FALSE(HouseScene::underTouch());
            continue;
        }
        EXPECT_EQ(h.d.played(), (std::vector<std::string>{"public/audio/xiangkuang2.mp3",
                                                          "public/audio/xiangkuang1.mp3"}));
        EXPECT_EQ(b.getScale(), 0);
        h.d.advance(1.7);
        EXPECT_NE(h.d.running<RoomScene>(), nullptr);
    }
}

TEST(House, QuizButtonOpensTheQuiz) {
    House h;
    h.d.tapNode(*h.tag(HouseScene::TAG_QUIZ));
    EXPECT_NE(h.d.running<QuestionScene>(), nullptr);
}

TEST(House, BackKeyAsksForTheCloseDialogOnAndroidOnly) {
    House off;
    off.d.key(engine::KeyCode::Back);
    EXPECT_TRUE(off.d.hostCalls().empty());

    House h({.android = true, .clock = kGateOpenClock});
    h.d.key(engine::KeyCode::Back);
    h.start();
    h.d.key(engine::KeyCode::Back);
    h.d.tapNode(*h.frameButtons()[0]);
    h.d.key(engine::KeyCode::Back);
    // One request for each press: in the title view, in the house view and during a frame's delay.
    // The key neither leaves the house nor stops the delay, as the room that follows shows.
    EXPECT_EQ(h.d.hostMethods(), (std::vector<std::string>(3, "sendMSG_ColoseAPPDialog")));
    h.d.advance(1.7);
    EXPECT_NE(h.d.running<RoomScene>(), nullptr);
}
