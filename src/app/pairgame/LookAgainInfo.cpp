/*
 * Keeps one constant row per room and returns a reference to it, which stays valid for the whole
 * run.
 */
#include "app/pairgame/LookAgainInfo.h"

namespace {
const LookAgainInfo kRooms[] = {
    {1, "s145ImgFour", "lookagain1", "----------> scenes1", "android LookAgain"},
    {2, "s145ImgTwo", "lookagain2", "----------> scenes2", ""},
    {3, "s145ImgThree", "lookagain3", "----------> scenes3", ""},
};
}  // namespace

const LookAgainInfo& lookAgainInfo(int room) {
    return kRooms[(room >= 1 && room <= 3) ? room - 1 : 0];
}
