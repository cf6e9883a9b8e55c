// The pair game's play: touches on the cards, the match of a pair with its motion and
// particles, the pair's removal, the level-cleared burst and what follows it.
#include <algorithm>

#include "app/R.h"
#include "app/pairgame/LookAgainDeal.h"
#include "app/pairgame/LookAgainScene.h"
#include "app/utils/Screen.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/events/Events.h"
#include "engine/scene/Sprite.h"

using engine::Node;
using engine::Vec2;
using ui::visibleCentre;

namespace {
// Drawing orders of a matched pair, card B above card A, both above every other card.
constexpr int kMatchedOrderA[] = {401, 402, 403};  // backing, glow, picture
constexpr int kMatchedOrderB[] = {504, 505, 506};
constexpr double kRemoveAt = 1.3;  // seconds after the match
constexpr double kNextLevelAfter = 1.0;
constexpr double kLeaveAfter = 1.7;
}  // namespace

void LookAgainScene::fadeGlow(int pictureTag, uint8_t opacity) {
    if (Node* glow = getChildByTag(glowOf(pictureTag)))
        glow->runAction(std::make_shared<engine::FadeTo>(0.01, opacity));
}

bool LookAgainScene::onTouchBegan(engine::Touch& touch) {
    if (!isTouchGame_) return false;
    const Vec2 p = convertToNodeSpace(touch.getLocation());
    // Every picture under the point is handled in turn, each with the selection the one
    // before it left; the walk sees the board as the touch found it.
    const auto pictures = canSelectAry_;
    for (const auto& picture : pictures) {
        if (!picture->getBoundingBox().containsPoint(p)) continue;
        const int tag = picture->getTag();
        currentTagNew_ = tag;
        if (currentTagOld_ == 0) {
            currentTagOld_ = tag;
            fadeGlow(tag, 255);
            sound::effect(R::audio("s145point"));
        } else if (tag == currentTagOld_) {
            fadeGlow(tag, 0);
            currentTagOld_ = currentTagNew_ = 0;
            sound::effect(R::audio("pubwrong"));
        } else if (areTwins(tag, currentTagOld_)) {
            fadeGlow(tag, 255);
            sound::effect(R::audio("pubright"));
            isTouchGame_ = false;
            selectMath(tag);
        } else {
            fadeGlow(currentTagOld_, 0);
            currentTagOld_ = currentTagNew_ = 0;
            sound::effect(R::audio("pubwrong"));
        }
    }
    return true;
}

void LookAgainScene::selectMath(int currentNum) {
    const int k = itemOf(currentNum);
    numNowFlag_ = k;
    const int a = pictureTag(k, false), b = pictureTag(k, true);
    const int tagsA[] = {backingOf(a), glowOf(a), a}, tagsB[] = {backingOf(b), glowOf(b), b};
    for (int i = 0; i < 3; ++i) {
        if (Node* n = getChildByTag(tagsA[i])) n->setLocalZOrder(kMatchedOrderA[i]);
        if (Node* n = getChildByTag(tagsB[i])) n->setLocalZOrder(kMatchedOrderB[i]);
    }
    startMatchMotion(k);

    // Each delayed step acts on its own pair, even if another match began in the meantime.
    const int level = gameLevel_;
    after(lookagain::levelRule(level).flashAt, [this, k] {
        numNowFlag_ = k;
        addMathFlash();
    });
    after(kRemoveAt, [this, k] {
        numNowFlag_ = k;
        removeRightMath();
    });
    currentTagOld_ = currentTagNew_ = 0;
}

void LookAgainScene::startMatchMotion(int k) {
    const int a = pictureTag(k, false), b = pictureTag(k, true);
    Node* backingA = getChildByTag(backingOf(a));
    Node* backingB = getChildByTag(backingOf(b));
    auto moveAfter = [](Node* n, double wait, double seconds, const Vec2& to) {
        if (n)
            n->runAction(engine::sequence(engine::delay(wait),
                                          std::make_shared<engine::MoveTo>(seconds, to)));
    };
    switch (gameLevel_) {
        case 1:
            // The pair meets at the centre.
            for (int tag : {backingOf(a), glowOf(a), a, backingOf(b), glowOf(b), b})
                moveAfter(getChildByTag(tag), 0.3, 0.5, visibleCentre());
            break;
        case 2:
            // Card B moves onto card A.
            if (!backingA) break;
            for (int tag : {backingOf(b), glowOf(b), b})
                moveAfter(getChildByTag(tag), 0.3, 0.5, backingA->getPosition());
            break;
        default:
            // The cards stay; a line travels from card B to card A.
            if (!backingA || !backingB) break;
            moveAfter(addParticle("s145gameFlashLine", 1, TAG_FLASH_LINE, Z_FLASH_LINE,
                                  backingB->getPosition()),
                      0.2, 1.0, backingA->getPosition());
            break;
    }
}

void LookAgainScene::addMathFlash() {
    const int k = numNowFlag_;
    Node* backingA = getChildByTag(backingOf(pictureTag(k, false)));
    Node* backingB = getChildByTag(backingOf(pictureTag(k, true)));
    if (gameLevel_ == 3) {
        if (backingA)
            addParticle("s145gameFlashOne", 1.4, TAG_SPARKLE_A, Z_SPARKLE, backingA->getPosition());
        if (backingB)
            addParticle("s145gameFlashOne", 1.4, TAG_SPARKLE_B, Z_SPARKLE, backingB->getPosition());
    } else if (backingA) {
        // Level 1's pair arrives at the centre in this very frame; whether its last move step
        // has run yet depends on the order of the frame's work, so name the place itself.
        const Vec2 at = gameLevel_ == 1 ? visibleCentre() : backingA->getPosition();
        addParticle("s145gameFlashOne", 1.5, TAG_SPARKLE, Z_SPARKLE, at);
    }
}

void LookAgainScene::removeRightMath() {
    const int k = numNowFlag_;
    for (int tag : {TAG_SPARKLE_A, TAG_SPARKLE_B, TAG_SPARKLE}) removeChildByTag(tag);
    const int a = pictureTag(k, false), b = pictureTag(k, true);
    std::erase_if(canSelectAry_, [a, b](const std::shared_ptr<engine::Sprite>& picture) {
        return picture->getTag() == a || picture->getTag() == b;
    });
    for (int tag : {backingOf(a), glowOf(a), a, backingOf(b), glowOf(b), b}) removeChildByTag(tag);
    if (!canSelectAry_.empty()) {
        resetCanTouchGame();
        return;
    }
    levelCleared();
}

void LookAgainScene::levelCleared() {
    // Off until the next deal: when one touch matched the last two pairs, the removal of the
    // first of them, in this same frame, has just turned touch on again.
    isTouchGame_ = false;
    addParticle("drawEnd", 1.5, TAG_LEVEL_BURST, Z_LEVEL_BURST, visibleCentre(), true);
    if (gameLevel_ < lookagain::kLevels) {
        sound::effect(R::audio("puballdone"));
        ++gameLevel_;
        after(kNextLevelAfter, [this] { playSmallGame(); });
    } else {
        sound::effect(R::audio("pubthrough"));
        after(kLeaveAfter, [this] { endPlaySmallGame(); });
    }
}

engine::Node* LookAgainScene::addParticle(const char* key, double scale, int tag, int z,
                                          const Vec2& at, bool removeWhenDone) {
    auto particles = engine::ParticleSystem::create(R::plist(key));
    particles->setScale(scale);
    particles->setPosition(at);
    particles->setAutoRemoveOnFinish(removeWhenDone);
    addChild(particles, z, tag);
    return particles.get();
}
