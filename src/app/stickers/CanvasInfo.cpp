/*
 * Looks up a room's row in a constant table; the returned reference stays valid for the whole run.
 */
#include "app/stickers/CanvasInfo.h"

namespace {
const CanvasInfo kRooms[] = {
    {1, "bg1", "c_bgmusic1", "canvas1", "----------> scenes1"},
    {2, "bg2", "c_bgmusic2", "canvas2", "----------> scenes2"},
    {3, "bg3", "c_bgmusic3", "canvas3", "----------> scenes3"},
};
}  // namespace

const CanvasInfo& canvasInfo(int room) { return kRooms[(room >= 1 && room <= 3) ? room - 1 : 0]; }
