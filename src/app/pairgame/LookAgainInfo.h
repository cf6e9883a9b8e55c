#pragma once
// What the pair game takes from its room: the room's sprite sheet, the analytics level name
// and the console lines. Everything else is the same in every room.
struct LookAgainInfo {
    int room;
    const char* sheetKey;       // `R` image and plist key of the room's sprite sheet
    const char* analyticsName;  // start- and finish-level events
    const char* consoleLine;    // printed by initInterface
    const char* enterLine;      // printed on entering, on Android; empty: none
};

// The shared sheet every room loads after its own.
inline constexpr const char* kLookAgainSharedSheet = "s145ImgOne";

// Rooms 1 to 3; any other number is treated as room 1.
const LookAgainInfo& lookAgainInfo(int room);
