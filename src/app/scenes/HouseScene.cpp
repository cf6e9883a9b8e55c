/*
 * Builds the title view and the house view into one scene and switches between them by visibility.
 * The constructor loads the armature files first, then builds the house layer and, above it, the
 * title layer. Showing the title view only covers the frames and house buttons, so their press and
 * click handlers ask underTouch() before acting. Start and home flip two flags in the shared
 * RunState: houseUnderTouch gates those handlers, and hasEnterHouse is read by the next HouseScene
 * to be constructed. A frame click plays its animation, then replaces the scene with the room.
 */
#include "app/scenes/HouseScene.h"

#include "app/HostCall.h"
#include "app/Question/QuestionScene.h"
#include "app/R.h"
#include "app/more/BRMoreLayer.h"
#include "app/room/RoomScene.h"
#include "app/utils/BackKey.h"
#include "app/utils/Buttons.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/Clock.h"
#include "engine/events/Events.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/RunState.h"

using engine::PushButton;
using engine::Touch;

namespace {
const char* kFramesExport = "HouseScene/image/xiangche/xiangche.ExportJson";
const char* kFiguresExport = "HouseScene/image/SHOUYE/SHOUYE.ExportJson";
const char* kStartSound = "public/audio/kaishi.mp3";

enum class Edge { Left, Centre, Right };
// The tags 11 to 17 must stay inside TAG_VIDEO..TAG_SIGN, because showTitleView hides and shows
// the figures by walking that range.
struct Figure {
    int tag;
    const char* movement;
    Edge edge;
    double dx, y;  // x relative to that edge of the visible area
};
// Clouds near the upper corners, the others along the bottom edge.
const Figure kFigures[] = {
    {11, "yuen", Edge::Left, 330, 1090},    {12, "yuen2", Edge::Right, -330, 1100},
    {13, "guodongx", Edge::Left, 230, 260}, {14, "TOVKA", Edge::Centre, -480, 150},
    {15, "regou", Edge::Centre, 0, 140},    {16, "TU", Edge::Centre, 480, 150},
    {17, "laoshu", Edge::Right, -230, 250},
};
}  // namespace

// A clock reading equal to hideTime still counts as closed.
bool houseGateOpen() { return engine::deviceClock().nowSeconds() > runState().game.hideTime; }

bool HouseScene::underTouch() { return runState().houseUnderTouch; }

HouseScene::HouseScene() {
    engine::runtime().armatures().addArmatureFileInfo(kFramesExport);
    engine::runtime().armatures().addArmatureFileInfo(kFiguresExport);
    buildHouseView();
    // Must be set before buildTitleView, which reads it to decide on the quiz button. It is
    // sampled once, so a gate that opens later shows only in a newly built house.
    gateOpen_ = houseGateOpen();
    buildTitleView();
    buildFigures();
    if (gateOpen_) {
        auto sign = std::make_shared<BRMoreLayer>([] {
            sound::effect(R::audio("p_menu_click"));
            if (engine::isAndroid()) HostCall::toMore();
        });
        addChild(sign, Z_HOUSE_TOPLAYER, TAG_SIGN);
        // Runs last, once the sign and figures exist: showTitleView reaches nodes by tag and would
        // miss any added afterwards.
        if (runState().game.hasEnterHouse) showTitleView(false);
    }
}

void HouseScene::buildHouseView() {
    const double W = engine::visibleSize().width, L = 0, R = W;
    auto bg = engine::Sprite::create(R::image("h_house_bg"));
    bg->setPosition(W / 2, 640);
    addChild(bg, Z_HOUSE_BOTTOMLAYER, TAG_HOUSE_BG1);

    // One row drives both a frame and its button. The room number also picks the click movement in
    // frameClick, whose table keeps this same room order.
    struct FrameSpec {
        int room, tag;
        const char* movement;
        double x, y;
    };
    const FrameSpec frames[] = {{1, TAG_LEFT_FRAME, "Animation3", L + 400, 440},
                                {2, TAG_CENTRE_FRAME, "Animation1", W / 2, 340},
                                {3, TAG_RIGHT_FRAME, "Animation2", R - 400, 440}};
    for (const auto& f : frames) {
        auto frame = engine::Armature::create("xiangche");
        frame->setPosition(f.x, f.y);
        frame->play(f.movement);
        frame->pause();  // stands still until its frame is clicked
        addChild(frame, Z_HOUSE_BOTTOMLAYER, f.tag);
    }

    auto home = ui::makeButton(R::image("p_home"), {[](PushButton& b, const Touch&) {
                                                        // The button is still in the tree beneath the title
                                                        // view, so a press counts only while the house view
                                                        // is active.
                                                        if (!underTouch()) return;
                                                        sound::effect("public/audio/fanhui.mp3");
                                                        b.setScale(0.9);
                                                    },
                                                    [](PushButton& b, const Touch&) {
                                                        if (underTouch()) b.setScale(1);
                                                    },
                                                    [this](PushButton&, const Touch&) {
                                                        if (underTouch()) resetOne();
                                                    }});
    ui::placeHomeButton(*home);
    addChild(home, Z_HOUSE_BOTTOMLAYER);

    for (const auto& f : frames) {
        // Copied out of the row because the click handler outlives the local frames array.
        int room = f.room, tag = f.tag;
        auto button =
            ui::makeButton(R::image("button"), {[](PushButton& b, const Touch&) {
                                                    if (!underTouch()) return;
                                                    sound::effect("public/audio/xiangkuang2.mp3");
                                                    b.setScale(0.9);
                                                },
                                                [](PushButton& b, const Touch&) { b.setScale(1); },
                                                [this, room, tag](PushButton& b, const Touch&) {
                                                    if (underTouch()) frameClick(room, tag, b);
                                                }});
        button->setPosition(f.x, f.y + 200);  // 200 above its frame's origin
        addChild(button, Z_HOUSE_BOTTOMLAYER);
    }
}

void HouseScene::buildTitleView() {
    const double W = engine::visibleSize().width;
    auto bg = engine::Sprite::create(R::image("h_bg"));
    bg->setPosition(W / 2, 640);
    addChild(bg, Z_HOUSE_CENTERLAYER, TAG_HOUSE_BG);

    // Gives the title buttons the same press and release feedback; only the click action differs.
    // The action is moved into the handler, which keeps it alive as long as the button.
    auto titleButton = [](std::function<void()> onClick) {
        return ui::ButtonHandlers{
            [](PushButton& b, const Touch&) { b.setScale(0.9); },
            [](PushButton& b, const Touch&) {
                sound::effect(kStartSound);
                b.setScale(1);
            },
            [onClick = std::move(onClick)](PushButton&, const Touch&) { onClick(); }};
    };

    auto start = ui::makeButton(R::image("h_start"), titleButton([this] { houseMenuCallback(); }));
    start->setAnchorPoint({0, 0.5});
    start->setPosition(W / 2 - 70, 540);
    addChild(start, Z_HOUSE_CENTERLAYER, TAG_START);

    // The video advert is asked of the host on every platform.
    auto video =
        ui::makeButton("HouseScene/image/bt_video.png", titleButton([] { HostCall::showAd(); }));
    video->setPosition(W / 2 - 800, 740);
    addChild(video, Z_HOUSE_CENTERLAYER + 1, TAG_VIDEO);

    // With the gate closed no node carries TAG_QUIZ, which showTitleView tolerates.
    if (gateOpen_) {
        auto quiz =
            ui::makeButton("HouseScene/image/bt_game.png", titleButton([] {
                               engine::director().replaceScene(std::make_shared<QuestionScene>());
                           }));
        quiz->setPosition(W / 2 + 800, 740);
        addChild(quiz, Z_HOUSE_CENTERLAYER + 1, TAG_QUIZ);
    }
}

void HouseScene::buildFigures() {
    const double W = engine::visibleSize().width;
    for (const auto& f : kFigures) {
        auto figure = engine::Armature::create("SHOUYE");
        // Turns the edge-relative offset into a scene x. At a visible width of 2280, "guodongx"
        // stands at 0 + 230 = 230, "TOVKA" at 1140 - 480 = 660 and "laoshu" at 2280 - 230 = 2050.
        double base = f.edge == Edge::Left ? 0 : f.edge == Edge::Centre ? W / 2 : W;
        figure->setPosition(base + f.dx, f.y);
        figure->play(f.movement);
        addChild(figure, Z_HOUSE_CENTERLAYER, f.tag);
    }
}

// Swaps the two backgrounds and toggles every title node by its tag, 8 to 18. Each lookup is
// checked for null because the quiz button (9) and the sign (18) exist only when the gate is open.
// The frames' tags start at 19, just past the range, so they are left alone.
void HouseScene::showTitleView(bool show) {
    if (auto* bg = getChildByTag(TAG_HOUSE_BG)) bg->setVisible(show);
    if (auto* bg = getChildByTag(TAG_HOUSE_BG1)) bg->setVisible(!show);
    for (int tag = TAG_VIDEO; tag <= TAG_SIGN; ++tag)
        if (auto* n = getChildByTag(tag)) n->setVisible(show);
}

void HouseScene::houseMenuCallback() {
    RunState& run = runState();
    // Wakes the house buttons' handlers; without it the house view would appear but ignore
    // presses.
    run.houseUnderTouch = true;
    run.game.hasEnterHouse = true;
    showTitleView(false);
}

void HouseScene::resetOne() {
    RunState& run = runState();
    run.houseUnderTouch = false;
    // Cleared so that a house built after this starts on the title view again.
    run.game.hasEnterHouse = false;
    showTitleView(true);
}

// Needs a room from 1 to 3, since it indexes the movement table with room - 1: room 2 plays
// "Animation1", the movement its frame was paused on.
void HouseScene::frameClick(int room, int armatureTag, PushButton& button) {
    static const char* kMovements[] = {"Animation3", "Animation1", "Animation2"};
    sound::effect("public/audio/xiangkuang1.mp3");
    button.setScale(0);  // vanishes and takes no further touches
    if (auto* frame = getChildByTag<engine::Armature>(armatureTag)) {
        frame->play(kMovements[room - 1]);
    }
    // The 1.7 s wait leaves the movement time to be seen before the scene is replaced. The room is
    // captured by value because this call has returned by then.
    runAction(engine::sequence(engine::delay(1.7), engine::callFunc([room] {
                                   engine::director().replaceScene(
                                       std::make_shared<RoomScene>(room));
                               })));
}

void HouseScene::onEnter() {
    sound::startHubMusic();
    // On platforms other than Android the back key is handled here but does nothing.
    ui::onBackKey(*this, [] {
        if (engine::isAndroid()) HostCall::closeAppDialog();
    });
}
