#pragma once
// The room's pair-matching game (not built yet: back leads out).
#include "app/utils/PlaceholderGame.h"

class LookAgainScene : public PlaceholderGame {
public:
    explicit LookAgainScene(int roomNumber) : PlaceholderGame(roomNumber) {}
};
