// The jigsaw's play: taking, dragging, snapping and releasing pieces, and the completion.
#include <algorithm>

#include "app/R.h"
#include "app/jigsaw/PintuScene.h"
#include "app/utils/Screen.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/events/Events.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using ui::visibleCentre;

namespace {
constexpr double kSnapSeconds = 0.2;
constexpr double kReturnDelay = 2.5;
constexpr double kBurstScale = 2;
constexpr int kAllPlaced = pintu::kPieces;
// Past the last piece: the completion has run and never runs again.
constexpr int kCompleted = pintu::kPieces + 1;
}  // namespace

engine::Sprite* PintuScene::heldPiece() const {
    if (currentTag_ < 1 || currentTag_ > pintu::kPieces) return nullptr;
    return piece(currentTag_);
}

bool PintuScene::onTouchBegan(engine::Touch& touch) {
    const Vec2 p = convertToNodeSpace(touch.getLocation());
    // Every piece under the finger rises; the last of them in the list is held, so it is
    // raised last and drawn on top.
    for (engine::Sprite* piece : touchSpriteArray_) {
        if (!piece->getBoundingBox().containsPoint(p)) continue;
        piece->setLocalZOrder(Z_RAISED);
        currentTag_ = piece->getTag();
    }
    return true;
}

void PintuScene::onTouchMoved(engine::Touch& touch) {
    engine::Sprite* piece = heldPiece();
    if (!piece) return;
    piece->setPosition(convertToNodeSpace(touch.getLocation()));
    // Only its own slot attracts a piece.
    if (piece->getBoundingBox().containsPoint(positions_[size_t(currentTag_ - 1)])) snap(*piece);
}

void PintuScene::snap(engine::Sprite& piece) {
    const int i = piece.getTag();
    piece.setLocalZOrder(Z_PLACED);
    piece.runAction(std::make_shared<engine::MoveTo>(kSnapSeconds, positions_[size_t(i - 1)]));
    piece.setTag(TAG_PLACED + i);
    currentTag_ = NO_PIECE;
    touchSpriteArray_.erase(std::remove(touchSpriteArray_.begin(), touchSpriteArray_.end(), &piece),
                            touchSpriteArray_.end());
    ++correctnum_;
    sound::effect(R::audio("s143on"));
}

void PintuScene::onTouchEnded(engine::Touch& touch) {
    if (engine::Sprite* piece = heldPiece()) {
        piece->setPosition(convertToNodeSpace(touch.getLocation()));
        currentTag_ = NO_PIECE;
    }
    // The 20th snap happens during a move; the end of that touch completes the picture.
    if (correctnum_ == kAllPlaced) complete();
}

void PintuScene::complete() {
    auto burst = engine::ParticleSystem::create(R::plist("pinnttu"));
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(visibleCentre());
    burst->setScale(kBurstScale);
    addChild(burst, Z_BURST);
    sound::effect(R::audio("pubthrough"));
    correctnum_ = kCompleted;
    runAction(
        engine::sequence(engine::delay(kReturnDelay), engine::callFunc([this] { backToRoom(); })));
}
