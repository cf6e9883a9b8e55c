#pragma once
// The room's jigsaw game (not built yet: back leads out).
#include "app/utils/PlaceholderGame.h"

class PintuScene : public PlaceholderGame {
public:
    explicit PintuScene(int roomNumber) : PlaceholderGame(roomNumber) {}
};
