#pragma once
// The sticker canvas: the room's picture with a scrolling strip of 19 sticker thumbnails along
// the bottom. The child takes a copy of a thumbnail, draws it up onto the picture (where it
// shows the sticker's picture frame), moves placed stickers again and deletes them by letting
// go in the strip band. The camera button saves the visible screen as "Pellamoor.png". Back and
// the back key return to a new room scene of the room.
//
// One gesture is followed for the whole scene, not one per finger: every claimed touch acts on
// the same fields, and the end of any of them resets the gesture. A sticker that a step has
// removed is never held afterwards, so no later step can act on it. Stickers already on the
// picture are kept out of other fingers' gestures: a touch on one while another finger is down
// is ignored, no other touch is taken while one is picked up, and only a copy just taken from
// the strip rides on the strip or is taken away at the end of a scroll.
//
// Construction, the intro and the photo are in CanvasScene.cpp, the touch handling in
// CanvasTouch.cpp; entering and leaving are the mini-game frame's.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/minigame/MiniGameScene.h"
#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

class CanvasScene : public MiniGameScene {
public:
    static constexpr int TAG_BACKGROUND = 0, Z_BACKGROUND = 0;
    static constexpr int TAG_STRIP_BOARD = 1, Z_STRIP_BOARD = 1;
    static constexpr int TAG_BRUSH_BOARD = 205, Z_BRUSH_BOARD = 2;
    static constexpr int Z_THUMBNAIL = 0;
    static constexpr int Z_STICKER = 3;
    // The back button and the camera button.
    static constexpr int Z_CANVAS_MENU = Z_BACK_BUTTON;

    static constexpr int kBrushCount = 19;
    // The strip: its layer's size, and where its thumbnails sit (strip-local).
    static constexpr double kStripWidth = 6147, kStripHeight = 126;
    static constexpr double kThumbnailSpacing = 143 * 2.25;  // 321.75
    static constexpr double kThumbnailY = 85;
    static constexpr double kThumbnailScale = 1.5;
    // The intro's two pages: thumbnails 8 and 13 where thumbnail 1 stands at x 0.
    static constexpr double kPageOne = -2252, kPageTwo = -3861;
    // The strip's ends: x 0 shows its start, kStripRightEnd its end.
    static constexpr double kStripLeftEnd = 0, kStripRightEnd = -3861;
    // Below this x the strip follows only half the finger's travel.
    static constexpr double kStripPullLimit = -1716;
    // Above this line a carried sticker shows its picture frame and stays when let go; at or
    // below it (the strip band) it is deleted.
    static constexpr double kDropLine = 161;
    // A first move from a thumbnail carries the copy when |dx| / distance is below this and
    // the move goes up; otherwise the strip scrolls.
    static constexpr double kCarryRatio = 0.88;
    // A strip gesture snaps back only when the finger ends further than this from its start.
    static constexpr double kSnapDistance = 100;

    static constexpr const char* kPhotoName = "Pellamoor.png";
    static constexpr const char* kFirstTimeKey = "firstTime";

    // Strip-local x of thumbnail n's centre.
    static constexpr double thumbnailX(int n) { return kThumbnailSpacing * n - 150; }
    // Where the finger puts the strip: `start` is its x when the touch began, `dx` the
    // finger's horizontal travel since.
    static double stripXFor(double start, double dx);
    static std::string thumbnailFrame(int n);
    static std::string pictureFrame(int n);

    explicit CanvasScene(int roomNumber);

    void initInterface();
    // One paging step of the intro: x 0 to the first page, the first page to the second.
    void moveRight();
    // Saves the visible screen as the photo; the camera button's action.
    void takePhotoes();
    // Eases the strip back to an end it has been pulled beyond.
    void scrollLeft();
    void scrollRight();

    // The touch listener's handlers. A cancelled touch changes no field of the gesture; it
    // only stops counting as a finger that is down.
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onTouchCancelled(engine::Touch& touch);

    // The frame's leaving, then the strip's list cleared.
    void onExit() override;

    // The gesture, read from isMoveBrush and isInBoard.
    enum class Gesture { Idle, Pending, Dragging, Scrolling };
    Gesture gesture() const;

    // State, read by tests.
    bool canTouch() const { return canTouch_; }
    const std::vector<int>& brushList() const { return brushList_; }
    engine::Node* brushBoard() const { return brushBoard_.get(); }
    const std::vector<std::shared_ptr<engine::Sprite>>& nodeList() const { return nodeList_; }
    engine::Sprite* curSprite() const { return curSprite_.get(); }
    int curBrushIndex() const { return curBrushIndex_; }
    engine::Vec2 touchBeginPos() const { return touchBeginPos_; }
    bool hasChange() const { return hasChange_; }
    bool hasMove() const { return hasMove_; }
    const engine::TouchListener* canvasListener() const { return touchListener(); }

private:
    // The intro's pop: thumbnail t replaced by a new sprite that grows from 0.7 to 1.5.
    void popThumbnail(int t);
    // The sticker's box: its frame's size times its scale, centred on its position.
    static engine::Rect boxOf(const engine::Node& node);
    engine::Rect stripBox() const;
    // Thumbnail n's centre in scene coordinates, if it is on the strip.
    bool thumbnailScenePosition(int n, engine::Vec2& out) const;
    void takeFromStrip(int n, const engine::Node& thumbnail);
    // A copy just taken that is let go of without being placed goes, silently, so that none is
    // left behind on the strip.
    void discardHeldCopy();
    // Replaces the held copy by a sticker of its picture frame.
    void frameSwap();
    // Takes a sticker out of nodeList and off the scene; it is no longer held.
    void removeSticker(const std::shared_ptr<engine::Sprite>& sticker);
    void resetGesture();

    std::vector<int> brushList_;
    std::shared_ptr<engine::Node> brushBoard_;
    std::vector<std::shared_ptr<engine::Sprite>> nodeList_;
    std::shared_ptr<engine::Sprite> curSprite_;
    int curBrushIndex_ = 0;
    engine::Vec2 touchBeginPos_;
    double boardDiff_ = 0;
    bool isMoveBrush_ = false;
    bool isInBoard_ = false;
    bool hasChange_ = false;
    bool hasMove_ = false;
    bool holdsCopy_ = false;     // curSprite_ is a copy just taken from the strip
    bool holdsPlaced_ = false;   // curSprite_ was picked up from the picture by this touch
    std::set<int> fingersDown_;  // the claimed touches not yet ended or cancelled
    bool canTouch_ = false;
};
