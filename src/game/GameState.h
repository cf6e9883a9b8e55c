#pragma once
// The app-wide state table `game`: one per run, made with the run before the first house scene.
#include <cstdint>

struct GameState {
    // True from the title screen's start button until the house view's home button.
    bool hasEnterHouse = false;
    // The house's date gate: 1500430613 + one week, 2017-07-26 02:16:53 UTC.
    int64_t hideTime = 1500430613 + 7 * 24 * 60 * 60;
};

// The table of the run going on (a part of runState()).
GameState& game();
