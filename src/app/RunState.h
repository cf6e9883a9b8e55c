#pragma once
// Everything the game keeps from one screen to the next for the whole run. The app owns the one
// object (MyApp::runState()); a fresh run is a fresh object, so nothing is reset by hand.
#include <array>
#include <optional>
#include <vector>

#include "app/more/ProductLists.h"
#include "app/room/Rooms.h"
#include "engine/core/Value.h"
#include "game/GameState.h"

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
    // One wheel per room of the rooms table.
    std::array<WheelMemory, rooms::kRoomCount> wheels;
    WheelMemory& wheel(int roomNumber) { return wheels[size_t(rooms::known(roomNumber) - 1)]; }
    // The quiz result layer's tick clock: a later layer inherits what the last one left.
    double winTickClock = 0;
    // The pair game's position file as read at the run's first deal (null when it could not be
    // read); every later deal of the run takes its layouts from here.
    std::optional<engine::Value> lookAgainPositions;
    // The product client's lists (BRHttpClient).
    ProductLists products;
};
