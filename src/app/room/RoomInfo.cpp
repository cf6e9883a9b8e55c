#include "app/room/RoomInfo.h"

namespace {
// Room 2's step is 51.4, not 360 / 7: its gap between the last and the first spoke is 51.6.
const RoomInfo kRooms[] = {
    {1, 8, 45.0, 0, 6, 7, 8, false, "----------> scenes1"},
    {2, 7, 51.4, 5, 5, 6, 7, true, "----------> scenes2"},
    {3, 8, 45.0, 9, 6, 7, 8, true, "----------> scenes3"},
};
}  // namespace

CabinTarget RoomInfo::targetOf(int cabin) const {
    if (cabin == pairCabin) return CabinTarget::PairGame;
    if (cabin == jigsawCabin) return CabinTarget::Jigsaw;
    if (cabin == canvasCabin) return CabinTarget::Canvas;
    return CabinTarget::Video;
}

std::string RoomInfo::cabinPictureKey(int cabin) const {
    return "r_s" + std::to_string(room) + "_dlam" + std::to_string(cabin);
}

const RoomInfo& roomInfo(int room) { return kRooms[(room >= 1 && room <= 3) ? room - 1 : 0]; }
