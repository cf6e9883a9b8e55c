#include "app/jigsaw/PintuInfo.h"

namespace {
// Room 1 shows the picture of atlas "pintu2" and room 2 that of "pintu1".
const PintuInfo kRooms[] = {
    {1, "pintu2", "pintu1", "----------> scenes1"},
    {2, "pintu1", "pintu2", "----------> scenes2"},
    {3, "pintu3", "pintu3", "----------> scenes3"},
};
}  // namespace

const PintuInfo& pintuInfo(int room) { return kRooms[(room >= 1 && room <= 3) ? room - 1 : 0]; }
