#pragma once
// The room's sticker-canvas game (not built yet: back leads out).
#include "app/utils/PlaceholderGame.h"

class CanvasScene : public PlaceholderGame {
public:
    explicit CanvasScene(int roomNumber) : PlaceholderGame(roomNumber) {}
};
