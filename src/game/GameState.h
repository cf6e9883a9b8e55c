#pragma once
// The app-wide state table `game`: created once per run, before the first house scene.
#include <cstdint>
#include <optional>

#include "engine/core/Value.h"

struct GameState {
    // True from the title screen's start button until the house view's home button.
    bool hasEnterHouse = false;
    // The house's date gate: 1500430613 + one week, 2017-07-26 02:16:53 UTC.
    int64_t hideTime = 1500430613 + 7 * 24 * 60 * 60;
    // The pair game's position file as read at the run's first deal (null when it could not
    // be read); every later deal of the run takes its layouts from here.
    std::optional<engine::Value> lookAgainPositions;
};

// The one table of the run; `resetGame` starts a fresh run (tests).
GameState& game();
void resetGame();
