#pragma once
// What the sticker canvas takes from its room: the picture behind everything, the tune, the
// analytics level name and the console line. The stickers, strip and buttons are the same in
// every room.
struct CanvasInfo {
    int room;
    const char* background;     // `R` image key
    const char* tune;           // `R` audio key, played on the music channel
    const char* analyticsName;  // start- and finish-level events
    const char* consoleLine;    // printed by initInterface
};

// Rooms 1 to 3; any other number is treated as room 1.
const CanvasInfo& canvasInfo(int room);
