/*
 * Builds a room's wheel and turns touches into either a wheel turn or the opening of a cabin. Each
 * cabin button is a child of its spoke and is turned by the opposite angle, which keeps it
 * upright. A touch reaches both the button and the scene's own listener; the shared slop test
 * decides which of them acts on it. The flag touch_ shuts out both during a turn. On exit the
 * angles go into the room's wheel memory, and the next scene of that room restores them unless the
 * player went home.
 */
#include "app/room/RoomScene.h"

#include <cmath>
#include <variant>

#include "app/HostCall.h"
#include "app/MiniGames.h"
#include "app/R.h"
#include "app/scenes/HouseScene.h"
#include "app/utils/BackKey.h"
#include "app/utils/Buttons.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/events/Events.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using engine::PushButton;
using engine::Touch;

namespace {
const char* kTurnSound = "public/audio/motianlun.mp3";
const char* kPressSound = "public/audio/fanhui.mp3";
}  // namespace

// Returns a reference into the run state, so changes outlast the scene. An unknown room number
// shares room 1's record.
WheelMemory& RoomScene::memory(int roomNumber) {
    return runState().wheels[rooms::known(roomNumber)];
}

RoomScene::RoomScene(int roomNumber) : room_(rooms::room(roomNumber)) {
    auto listener = std::make_shared<engine::TouchListener>();
    listener->onTouchBegan = [this](Touch& t) { return onTouch("began", t); };
    listener->onTouchMoved = [this](Touch& t) { onTouch("moved", t); };
    listener->onTouchEnded = [this](Touch& t) { onTouch("ended", t); };
    listener->onTouchCancelled = [this](Touch& t) { onTouch("cancelled", t); };
    engine::events().addTouchListener(listener, this);
    touch_ = true;
    initInterface();
}

void RoomScene::initInterface() {
    engine::log(rooms::consoleLine(room_.number));
    const double W = engine::visibleSize().width, H = engine::visibleSize().height;

    auto bg = engine::Sprite::create(R::image("h_house_bg"));
    bg->setPosition(W / 2, H / 2);
    addChild(bg, 0);
    auto wheel = engine::Sprite::create(R::image("r_circle"));
    wheel->setPosition(W / 2, H / 2 - 220);
    addChild(wheel, 1);

    const int cabins = int(room_.cabins.size());
    WheelMemory& mem = memory(room_.number);
    // Angles are restored only when both lists hold one entry for each cabin, so an empty record
    // falls back to the starting layout.
    bool restore = !mem.freshWheel && mem.exitLinesRotation.size() == size_t(cabins) &&
                   mem.exitDoorsRotation.size() == size_t(cabins);
    for (int i = 1; i <= cabins; ++i) {
        auto spoke = engine::Sprite::create(R::image("r_line"));
        // Anchored at the middle of its lower end and placed at the same point as the others, 230
        // units below the screen's bottom edge, each spoke rotates about the common hub.
        spoke->setAnchorPoint({0.5, 0});
        spoke->setPosition(W / 2, -230);

        std::string picture = R::image(rooms::cabinPictureKey(room_.number, i));
        auto cabin = ui::makeButton(
            picture, {[this](PushButton& b, const Touch&) {
                          if (!touch_) return;
                          b.setScale(0.9);
                          sound::effect(kPressSound);
                      },
                      [](PushButton& b, const Touch&) { b.setScale(1); },
                      [this, i](PushButton&, const Touch& t) { cabinClicked(i, t); }});
        // The room's own handling must see touches that begin on a cabin, so a swipe that
        // starts there still turns the wheel.
        cabin->setSwallowTouches(false);
        cabin->setAnchorPoint({0.5, 0.75});
        // Measured in the spoke's own coordinates, since the cabin is added to the spoke.
        cabin->setPosition(50, 1100);

        // The two angles cancel out. In room 2 the third spoke stands at 102.8 degrees and its
        // cabin at -102.8, so the picture hangs straight.
        double spokeAngle = (i - 1) * room_.step, cabinAngle = -(i - 1) * room_.step;
        if (restore) {
            spokeAngle = mem.exitLinesRotation[size_t(i - 1)];
            cabinAngle = mem.exitDoorsRotation[size_t(i - 1)];
        }
        spoke->setRotation(spokeAngle);
        cabin->setRotation(cabinAngle);
        spoke->addChild(cabin, 1);
        addChild(spoke, 1);
        // Plain pointers into the scene's children: they stay valid only while the spokes and
        // cabins remain attached.
        allLines_.push_back(spoke.get());
        allDoors_.push_back(cabin.get());
    }

    auto home =
        ui::makeButton(R::image("p_home"), {[](PushButton& b, const Touch&) {
                                                sound::effect(kPressSound);
                                                b.setScale(0.9);
                                            },
                                            [](PushButton& b, const Touch&) { b.setScale(1); },
                                            [this](PushButton&, const Touch&) { goHome(); }});
    ui::placeHomeButton(*home);
    addChild(home, 0);
}

// Once set, the flag sticks: a finger that goes 30 units away and comes back is still a swipe. The
// axes are tested separately, so 29 across and 29 up is still within the slop.
bool RoomScene::beyondSlop(const FollowedTouch& f, const Touch& t) {
    return f.beyondSlop || std::abs(t.location.x - t.startLocation.x) >= kTapSlop ||
           std::abs(t.location.y - t.startLocation.y) >= kTapSlop;
}

bool RoomScene::onACabin(const engine::Vec2& at) const {
    for (const auto* cabin : allDoors_)
        if (cabin->hitTest(at)) return true;
    return false;
}

// Follows each touch by its id. One that begins while input is off is refused and never recorded,
// so its later events find nothing and return false.
bool RoomScene::onTouch(const std::string& event, const Touch& t) {
    if (event == "began") {
        if (!touch_) return false;
        followed_[t.id] = {onACabin(t.location), false};
        return true;
    }
    auto it = followed_.find(t.id);
    if (it == followed_.end()) return false;
    it->second.beyondSlop = beyondSlop(it->second, t);
    if (event == "moved") return true;
    const FollowedTouch f = it->second;
    // Erased before the checks below, so a touch that is cancelled, or ends while another finger's
    // turn has input off, leaves no record behind.
    followed_.erase(it);
    if (event != "ended" || !touch_) return true;
    // A tap on a cabin is the cabin's: it opens, and the wheel stays.
    if (f.onCabin && !f.beyondSlop) return true;
    // Only the horizontal distance turns the wheel. Off the cabins there is no minimum, so even
    // one unit gives a full step.
    const double d = t.location.x - t.startLocation.x;
    if (d == 0) return true;
    // In room 1, a distance of 400 turns 45 degrees and 401 turns 90; -400 gives -45 and -401
    // gives -90.
    const double a = d > 400     ? 2 * room_.step
                     : d > 0     ? room_.step
                     : d >= -400 ? -room_.step
                                 : -2 * room_.step;
    turn(a);
    return true;
}

// Input goes off before anything moves, so a second swipe cannot start on top of this one. The
// spokes turn by a in 1 s and the cabins by -a over 2 s, which keeps each pair's sum and so brings
// the cabins upright again.
void RoomScene::turn(double a) {
    touch_ = false;
    sound::effect(kTurnSound);
    runAction(engine::sequence(engine::delay(1.7), engine::callFunc([this] { touchChange(); })));
    for (auto* spoke : allLines_) spoke->runAction(std::make_shared<engine::RotateBy>(1.0, a));
    for (auto* cabin : allDoors_) {
        // Keeps its tilt for 0.3 s, then swings back upright: elastic-out inside sine-in.
        cabin->runAction(
            engine::sequence(engine::easeSineOut(std::make_shared<engine::RotateBy>(0.3, 0)),
                             engine::easeSineIn(engine::easeElasticOut(
                                 std::make_shared<engine::RotateBy>(1.7, -a), 0.3))));
    }
}

void RoomScene::touchChange() { touch_ = true; }

void RoomScene::cabinClicked(int cabin, const Touch& t) {
    if (!touch_) return;
    // A touch the wheel follows that went beyond the tap slop is a swipe: the wheel has it and
    // the cabin stays shut. (The cabin hears the end of the touch before the wheel does.) A
    // touch that began while input was off is the cabin's alone.
    if (auto it = followed_.find(t.id); it != followed_.end() && beyondSlop(it->second, t)) return;
    // Marks the wheel as used, so that the room built after a game takes up the saved angles.
    memory(room_.number).freshWheel = false;
    const rooms::Cabin& what = room_.cabins[size_t(cabin - 1)];
    if (const auto* video = std::get_if<rooms::Video>(&what)) {
        // Outside Android a video cabin does nothing more, and the music plays on.
        if (!engine::isAndroid()) return;
        engine::audio().pauseMusic();
        HostCall::playVideoIndex(video->number);
        return;
    }
    engine::audio().pauseMusic();
    // A cabin is either a video or a game, so after the branch above this get cannot fail.
    engine::director().replaceScene(buildMiniGame(std::get<rooms::Game>(what).id, room_.number));
}

void RoomScene::goHome() {
    // onExit still saves the angles, but this flag makes the next visit ignore them and start from
    // the unturned wheel.
    memory(room_.number).freshWheel = true;
    engine::director().replaceScene(std::make_shared<HouseScene>());
}

void RoomScene::onEnter() {
    if (room_.restartsHubMusic) sound::startHubMusic();
    ui::onBackKey(*this, [this] {
        if (engine::isAndroid()) goHome();
    });
}

// Runs however the scene is left. The lists are cleared first because the angles are appended, and
// a list of the wrong length would not be restored.
void RoomScene::onExit() {
    WheelMemory& mem = memory(room_.number);
    mem.exitLinesRotation.clear();
    mem.exitDoorsRotation.clear();
    for (auto* spoke : allLines_) mem.exitLinesRotation.push_back(spoke->getRotation());
    for (auto* cabin : allDoors_) mem.exitDoorsRotation.push_back(cabin->getRotation());
}
