// The jigsaw's description, construction and intro timeline. The touches and the completion
// are in PintuTouch.cpp.
#include "app/jigsaw/PintuScene.h"

#include <cmath>
#include <string>

#include "app/R.h"
#include "app/room/Rooms.h"
#include "app/utils/Screen.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using ui::visibleCentre;

namespace {
const char* kMusic = "PintuScene/audio/background.mp3";
// Set on entering; it stays at 0.2 after leaving, for the rest of the run.
constexpr double kEffectsVolume = 0.2;
// Each room's piece atlas: room 1 shows the picture of atlas "pintu2" and room 2 that of "pintu1".
const char* const kRoomAtlases[] = {"pintu2", "pintu1", "pintu3"};
const char* kTrayPicture = "PintuScene/image/s143Box.png";

// The intro, in seconds from entering.
constexpr double kDropSeconds = 1.0;     // the tray falls into place
constexpr double kShowAt = 1.0;          // the assembled picture appears
constexpr double kScatterAt = 2.0;       // the pieces fly apart ...
constexpr double kScatterSeconds = 0.2;  // ... and can be taken once they land
constexpr double kTrayFall = 1280;       // the tray starts this far above its place

constexpr uint8_t kOutlineOpacity = 80;
// Scatter strips: this far in from the left or right edge, and this far from top and bottom.
constexpr int kStripNear = 150, kStripFar = 350, kStripMarginY = 200;

std::string frameOf(int piece) { return "s143Box_" + std::to_string(piece) + ".png"; }

MiniGameDescription describe(int room) {
    room = rooms::known(room);
    return {.room = room,
            .analyticsWord = "pintu",
            .atlases = {rooms::ofRoom(kRoomAtlases, room)},
            .effects = {"pubpicturedown", "ptSankai", "s143on", "pubthrough"},
            .music = kMusic,
            .musicLoops = true,
            .effectsVolume = kEffectsVolume};
}
}  // namespace

PintuScene::PintuScene(int roomNumber) : MiniGameScene(describe(roomNumber)) {
    // A cancelled touch is left alone: it releases nothing.
    handleTouches({.began = [this](engine::Touch& t) { return onTouchBegan(t); },
                   .moved = [this](engine::Touch& t) { onTouchMoved(t); },
                   .ended = [this](engine::Touch& t) { onTouchEnded(t); }});
    positions_ = pintu::slotsAround(visibleCentre());
    touchSpriteArray_.clear();
    loadResource();
    initInterface();
}

void PintuScene::initInterface() {
    beginInterface();
    const Vec2 centre = visibleCentre();

    auto board = engine::Sprite::create(R::image("p_board"));
    board->setPosition(centre);
    board->setScale(pintu::kSlotScale);
    addChild(board, 0, TAG_BOARD);

    auto tray = engine::Sprite::create(kTrayPicture);
    tray->setPosition(centre.x, centre.y + kTrayFall);
    addChild(tray, 0, TAG_TRAY);
    // Each outline marks its slot once the tray has landed on the centre. For the design
    // width and the 1330 x 900 tray this is slot - (475, 190); measuring from the tray's own
    // corner keeps the outlines on their slots on every screen width.
    const engine::Size traySize = tray->getContentSize();
    const Vec2 trayCorner(centre.x - traySize.width * tray->getAnchorPoint().x,
                          centre.y - traySize.height * tray->getAnchorPoint().y);
    for (int i = 1; i <= pintu::kPieces; ++i) {
        auto outline = engine::Sprite::createWithSpriteFrameName(frameOf(i));
        outline->setPosition(positions_[size_t(i - 1)] - trayCorner);
        outline->setScale(pintu::kSlotScale);
        outline->setOpacity(kOutlineOpacity);
        tray->addChild(outline, 0);
    }

    pieces_.clear();
    for (int i = 1; i <= pintu::kPieces; ++i) {
        auto piece = engine::Sprite::createWithSpriteFrameName(frameOf(i));
        piece->setPosition(positions_[size_t(i - 1)]);
        piece->setScale(pintu::kSlotScale);
        piece->setVisible(false);
        addChild(piece, Z_PIECE, i);
        pieces_.push_back(piece.get());
    }

    sound::effect(R::audio("pubpicturedown"));
    drawScatterTargets();
    tray->runAction(
        engine::easeBounceOut(std::make_shared<engine::MoveBy>(kDropSeconds, Vec2(0, -kTrayFall))));
    for (int i = 1; i <= pintu::kPieces; ++i) startPieceTimeline(*pieces_[size_t(i - 1)], i);

    currentTag_ = NO_PIECE;
    correctnum_ = 0;
}

void PintuScene::drawScatterTargets() {
    // The shared generator, never seeded here: every visit scatters differently. y first,
    // then x; the right strip is drawn as an offset so that a fractional width stays exact.
    const Vec2 o = engine::visibleOrigin();
    const engine::Size s = engine::visibleSize();
    const int top = int(std::lround(s.height)) - kStripMarginY;
    targets_.clear();
    for (int i = 1; i <= pintu::kPieces; ++i) {
        const int y = engine::rng().range(kStripMarginY, top);
        const double x = (i % 2 == 0)
                             ? double(engine::rng().range(kStripNear, kStripFar))
                             : s.width - kStripFar + engine::rng().range(0, kStripFar - kStripNear);
        targets_.emplace_back(o.x + x, o.y + y);
    }
}

void PintuScene::startPieceTimeline(engine::Sprite& piece, int i) {
    engine::Sprite* p = &piece;
    piece.runAction(
        engine::sequence(engine::delay(kShowAt), std::make_shared<engine::Show>(),
                         engine::delay(kScatterAt - kShowAt),
                         std::make_shared<engine::MoveTo>(kScatterSeconds, targets_[size_t(i - 1)]),
                         engine::callFunc([this, p] { becomeDraggable(p); })));
}

void PintuScene::becomeDraggable(engine::Sprite* piece) {
    sound::effect(R::audio("ptSankai"));
    touchSpriteArray_.push_back(piece);
}
