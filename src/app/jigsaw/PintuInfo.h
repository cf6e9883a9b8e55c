#pragma once
// What the jigsaw takes from its room: the room's atlas, the analytics level name and the
// console line. Every rule, position and timing is the same in every room.
struct PintuInfo {
    int room;
    const char* atlasKey;       // `R` image and plist key of the room's piece atlas
    const char* analyticsName;  // start- and finish-level events
    const char* consoleLine;    // printed by initInterface
};

// Rooms 1 to 3; any other number is treated as room 1.
const PintuInfo& pintuInfo(int room);
