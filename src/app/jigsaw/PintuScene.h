#pragma once
// The jigsaw: a tray drops in, the room's 20-piece picture shows assembled on it, the pieces
// fly apart to the left and right margins and the child drags them back one at a time. A piece
// snaps as soon as it is dragged close enough to its own slot. After the 20th, a burst and a
// finishing sound, and 2.5 s later a new room scene of the same room; the back button and the
// back key leave at once to the same place. Entering and leaving are the mini-game frame's.
//
// Piece i is tagged i while it can still be placed and 100 + i once placed.
#include <memory>
#include <vector>

#include "app/jigsaw/PintuSlots.h"
#include "app/minigame/MiniGameScene.h"
#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

class PintuScene : public MiniGameScene {
public:
    static constexpr int TAG_BOARD = 52, TAG_TRAY = 53;
    static constexpr int TAG_PLACED = 100;  // a placed piece i is tagged TAG_PLACED + i
    static constexpr int Z_PIECE = 0, Z_PLACED = 1, Z_RAISED = 50, Z_BURST = 51;
    static constexpr int Z_PINTU_MENU = Z_BACK_BUTTON;
    static constexpr int NO_PIECE = -1;

    explicit PintuScene(int roomNumber);

    void initInterface();

    // The touch listener: it claims every touch; one piece is held for the whole scene.
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    // Play state, read by tests.
    const std::vector<engine::Vec2>& positions() const { return positions_; }
    const std::vector<engine::Sprite*>& touchSpriteArray() const { return touchSpriteArray_; }
    int currentTag() const { return currentTag_; }
    int correctnum() const { return correctnum_; }
    // Piece i (1 to 20), placed or not.
    engine::Sprite* piece(int i) const { return pieces_[size_t(i - 1)]; }
    // Where piece i flies to at 2.0 s.
    const engine::Vec2& scatterTarget(int i) const { return targets_[size_t(i - 1)]; }

private:
    void drawScatterTargets();
    void startPieceTimeline(engine::Sprite& piece, int i);
    void becomeDraggable(engine::Sprite* piece);
    engine::Sprite* heldPiece() const;
    void snap(engine::Sprite& piece);
    void complete();

    std::vector<engine::Vec2> positions_;
    std::vector<engine::Sprite*> touchSpriteArray_;
    std::vector<engine::Sprite*> pieces_;
    std::vector<engine::Vec2> targets_;
    int currentTag_ = NO_PIECE;
    int correctnum_ = 0;
};
