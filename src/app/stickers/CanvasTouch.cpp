// The sticker canvas's touch handling: taking copies from the strip, carrying and placing
// stickers, deleting them in the strip band, scrolling the strip and its snaps back from its
// ends. Points are in scene coordinates.
#include <algorithm>
#include <cmath>

#include "app/R.h"
#include "app/stickers/CanvasScene.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Console.h"
#include "engine/events/Events.h"
#include "engine/scene/Sprite.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {
constexpr double kCopyGrowSeconds = 0.5, kCopyGrownScale = 1.3;
constexpr double kSnapSeconds = 0.5, kSnapRate = 2;
}  // namespace

// Beyond the start the resulting position is halved: start 0 and dx 200 give 100. Past the pull
// limit the travel is halved instead: start -1700 and dx -100 would reach -1800, so the strip goes
// to -1750. In between it follows the finger exactly.
double CanvasScene::stripXFor(double start, double dx) {
    const double t = start + dx;
    if (t > kStripLeftEnd) return t * 0.5;
    if (t < kStripPullLimit) return start + dx * 0.5;
    return t;
}

// Pending means a copy has been taken but the first move has not yet decided between carrying it
// and scrolling.
CanvasScene::Gesture CanvasScene::gesture() const {
    if (isMoveBrush_) return isInBoard_ ? Gesture::Pending : Gesture::Dragging;
    return isInBoard_ ? Gesture::Scrolling : Gesture::Idle;
}

// Assumes the node's position is its centre. The absolute scale keeps the size positive for a
// mirrored node.
Rect CanvasScene::boxOf(const engine::Node& node) {
    const double w = node.getContentSize().width * std::abs(node.getScaleX());
    const double h = node.getContentSize().height * std::abs(node.getScaleY());
    const Vec2& c = node.getPosition();
    return Rect(c.x - w / 2, c.y - h / 2, w, h);
}

Rect CanvasScene::stripBox() const {
    return Rect(brushBoard_->getPositionX(), 0, kStripWidth, kStripHeight);
}

// Adds the strip's own x, so the result follows scrolling. When the thumbnail is absent, `out` is
// left untouched.
bool CanvasScene::thumbnailScenePosition(int n, Vec2& out) const {
    const engine::Node* thumbnail = brushBoard_->getChildByTag(n);
    if (!thumbnail) return false;
    out = Vec2(thumbnail->getPositionX() + brushBoard_->getPositionX(), kThumbnailY);
    return true;
}

// Clears only the hold on the sticker. The gesture flags stay as they are, which lets frameSwap
// replace a sticker in the middle of a drag.
void CanvasScene::removeSticker(const std::shared_ptr<Sprite>& sticker) {
    if (!sticker) return;
    // Held by value: the caller's reference may be curSprite_ itself, cleared below.
    const std::shared_ptr<Sprite> gone = sticker;
    nodeList_.erase(std::remove(nodeList_.begin(), nodeList_.end(), gone), nodeList_.end());
    gone->removeFromParent();
    if (curSprite_ == gone) {
        curSprite_.reset();
        holdsCopy_ = holdsPlaced_ = false;
    }
}

void CanvasScene::discardHeldCopy() {
    // A sticker picked up from the picture has holdsCopy_ false and so survives this call.
    if (holdsCopy_) removeSticker(curSprite_);
}

void CanvasScene::takeFromStrip(int n, const engine::Node& thumbnail) {
    // Drops the previous copy first, so when several thumbnails are hit only the last copy
    // remains.
    discardHeldCopy();
    sound::effect(R::audio("c_dianji"));
    curBrushIndex_ = n;
    auto copy = Sprite::createWithSpriteFrameName(thumbnailFrame(n));
    copy->setScale(1);
    copy->setPosition(thumbnail.getPositionX() + brushBoard_->getPositionX(), kThumbnailY);
    copy->runAction(engine::easeBounceOut(
        std::make_shared<engine::ScaleTo>(kCopyGrowSeconds, kCopyGrownScale)));
    addChild(copy, Z_STICKER);
    nodeList_.push_back(copy);
    curSprite_ = copy;
    holdsCopy_ = true;
    isMoveBrush_ = true;
}

void CanvasScene::frameSwap() {
    if (!curSprite_) return;
    // Read before the removal, which empties curSprite_.
    const Vec2 at = curSprite_->getPosition();
    removeSticker(curSprite_);
    auto sticker = Sprite::createWithSpriteFrameName(pictureFrame(curBrushIndex_));
    sticker->setPosition(at);
    addChild(sticker, Z_STICKER);
    nodeList_.push_back(sticker);
    curSprite_ = sticker;
    holdsCopy_ = false;
    hasChange_ = true;
}

// Lets go of the sticker without removing it: it stays in nodeList_ and on the scene. fingersDown_
// is kept, as other fingers may still be down.
void CanvasScene::resetGesture() {
    curSprite_.reset();
    isMoveBrush_ = isInBoard_ = hasChange_ = hasMove_ = false;
    holdsCopy_ = holdsPlaced_ = false;
    touchBeginPos_ = Vec2(0, 0);
}

bool CanvasScene::onTouchBegan(engine::Touch& touch) {
    engine::log("touchBegin!");
    if (!canTouch_) return false;
    // A sticker picked up from the picture follows its own finger alone.
    if (holdsPlaced_) return false;
    const Vec2 p = convertToNodeSpace(touch.getLocation());

    // The topmost placed sticker under the finger is taken, without being brought forward.
    for (auto it = nodeList_.rbegin(); it != nodeList_.rend(); ++it) {
        if (!boxOf(**it).containsPoint(p)) continue;
        // While another finger is down its gesture goes on; this touch leaves the picture alone.
        if (!fingersDown_.empty()) return false;
        const std::shared_ptr<Sprite> taken = *it;
        // A cancelled touch can leave its copy held; that copy goes now unless it is the very
        // sticker being picked up.
        if (taken != curSprite_) discardHeldCopy();
        curSprite_ = taken;
        curSprite_->setPosition(p);
        holdsCopy_ = false;
        // hasChange_ is set so that the move handler never swaps the frame of a sticker already
        // placed.
        holdsPlaced_ = isMoveBrush_ = hasChange_ = true;
        isInBoard_ = false;
        fingersDown_.insert(touch.id);
        return true;
    }

    if (stripBox().containsPoint(p)) {
        touchBeginPos_ = p;
        // Stores the finger's offset within the strip so the strip's starting x can be recovered
        // on a move: a touch at 500 with the strip at -300 stores 800, and 500 - 800 gives -300
        // again.
        boardDiff_ = p.x - brushBoard_->getPositionX();
        const Vec2 local(p.x - brushBoard_->getPositionX(), p.y);
        // Every thumbnail hit gives a copy; the last one is held.
        for (int n : brushList_) {
            const engine::Node* thumbnail = brushBoard_->getChildByTag(n);
            if (thumbnail && boxOf(*thumbnail).containsPoint(local)) takeFromStrip(n, *thumbnail);
        }
        isInBoard_ = true;
    }
    fingersDown_.insert(touch.id);
    return true;
}

void CanvasScene::onTouchMoved(engine::Touch& touch) {
    const Vec2 p = convertToNodeSpace(touch.getLocation());
    const double dx = p.x - touchBeginPos_.x;

    if (gesture() == Gesture::Pending) {
        // Only moves steeper than about 28 degrees carry the copy. With dx 30 and dy 40 the ratio
        // is 30 / 50 = 0.6, a carry; with dx 90 and dy 40 it is about 0.91, a scroll. Testing d
        // first avoids dividing by zero.
        const double d = std::hypot(dx, p.y - touchBeginPos_.y);
        // Level, downward and zero-length moves scroll.
        if (d > 0 && std::abs(dx) / d < kCarryRatio && p.y > touchBeginPos_.y) {
            isInBoard_ = false;
        } else {
            isMoveBrush_ = false;
            isInBoard_ = true;
        }
    }

    // The gesture is read again, so a move that has just settled on scrolling already shifts the
    // strip.
    if (gesture() == Gesture::Scrolling) {
        const double start = touchBeginPos_.x - boardDiff_;
        brushBoard_->setPosition(stripXFor(start, dx), 0);
        if (holdsCopy_) {
            // The copy rides on its thumbnail until the finger leaves the strip band.
            Vec2 onStrip;
            if (thumbnailScenePosition(curBrushIndex_, onStrip)) curSprite_->setPosition(onStrip);
            if (p.y > kDropLine) {
                isMoveBrush_ = true;
                isInBoard_ = false;
                curSprite_->setPosition(p);
                if (!hasChange_) frameSwap();
                if (dx > 0)
                    scrollLeft();
                else if (dx < 0)
                    scrollRight();
            }
        }
        hasMove_ = true;
    }

    // While dragging inside the strip band the copy follows the finger as a thumbnail; crossing
    // the drop line swaps it once.
    if (curSprite_ && !isInBoard_) {
        if (p.y > kDropLine && !hasChange_) frameSwap();
        curSprite_->setPosition(p);
    }
}

void CanvasScene::onTouchEnded(engine::Touch& touch) {
    fingersDown_.erase(touch.id);
    const Vec2 p = convertToNodeSpace(touch.getLocation());
    const double dx = p.x - touchBeginPos_.x;

    // A tap on a thumbnail with no move is still Pending here, so its copy is deleted with the
    // sound.
    if (curSprite_ && isMoveBrush_) {
        if (p.y > kDropLine) {
            curSprite_->setPosition(p);
        } else {
            removeSticker(curSprite_);
            sound::effect(R::audio("c_delete"));
        }
    }

    if (isInBoard_ && hasMove_) {
        // From start 0, a travel of 120 leaves the strip at 60 and eases it back to 0; a travel of
        // 80 leaves it at 40.
        if (dx > kSnapDistance)
            scrollRight();
        else if (dx < -kSnapDistance)
            scrollLeft();
        // A copy that rode on its thumbnail goes, silently.
        discardHeldCopy();
    }

    // Comes last because the steps above still read the flags and the starting point.
    resetGesture();
}

void CanvasScene::onTouchCancelled(engine::Touch& touch) {
    fingersDown_.erase(touch.id);
    // Nobody holds a picked-up sticker any more; it stays where it is.
    if (fingersDown_.empty()) holdsPlaced_ = false;
}

// Acts only when the strip is at or beyond its start; anywhere else it stays where the finger left
// it.
void CanvasScene::scrollRight() {
    if (brushBoard_->getPositionX() < kStripLeftEnd) return;
    brushBoard_->runAction(engine::easeOut(
        std::make_shared<engine::MoveTo>(kSnapSeconds, Vec2(kStripLeftEnd, 0)), kSnapRate));
}

// The mirror case for the far end: it does nothing while the strip's x is still above -3861.
void CanvasScene::scrollLeft() {
    if (brushBoard_->getPositionX() > kStripRightEnd) return;
    brushBoard_->runAction(engine::easeOut(
        std::make_shared<engine::MoveTo>(kSnapSeconds, Vec2(kStripRightEnd, 0)), kSnapRate));
}
