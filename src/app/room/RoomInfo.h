#pragma once
// What distinguishes the three rooms: cabins, step angle, and what each cabin opens.
#include <string>

enum class CabinTarget { Video, PairGame, Jigsaw, Canvas };

struct RoomInfo {
    int room;
    int cabins;       // N
    double step;      // degrees between neighbouring spokes
    int videoOffset;  // a video cabin's video number is its cabin number plus this
    int pairCabin, jigsawCabin, canvasCabin;
    bool restartsHubMusic;
    const char* consoleLine;

    CabinTarget targetOf(int cabin) const;
    int videoNumber(int cabin) const { return cabin + videoOffset; }
    // `R` image key of cabin i's picture ("r_s1_dlam1" ...).
    std::string cabinPictureKey(int cabin) const;
};

// Rooms 1 to 3; any other number is treated as room 1.
const RoomInfo& roomInfo(int room);
