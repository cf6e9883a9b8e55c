#pragma once
// Everything the game keeps from one screen to the next for the whole run. The app owns the one
// object: MyApp begins each run and defines `runState()`. A fresh run is a fresh object, so
// nothing is reset by hand.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "game/GameState.h"
#include "game/ProductLists.h"

// A room's wheel as the child last left it.
struct WheelMemory {
    // Set at the start of the run and by leaving for the house; a game cabin clears it.
    bool freshWheel = true;
    // Each spoke's and each cabin's angle when the room was last left.
    std::vector<double> exitLinesRotation;
    std::vector<double> exitDoorsRotation;
};

struct RunState {
    // The table `game`: `hasEnterHouse` and `hideTime`.
    GameState game;
    // True while the house view is the active view (the house's `underTouch`).
    bool houseUnderTouch = false;
    // The wheels of the rooms entered so far, by room number.
    std::map<int, WheelMemory> wheels;
    // The quiz result layer's tick clock: a later layer inherits what the last one left.
    double winTickClock = 0;
    // The pair game's position file as read at the run's first deal (null when it could not be
    // read); every later deal of the run takes its layouts from here.
    std::optional<engine::Value> lookAgainPositions;
    // The product client's lists (BRHttpClient).
    ProductLists products;
};

// The run going on: the one MyApp began last (a run begins on first use if none has).
RunState& runState();
