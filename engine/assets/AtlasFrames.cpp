/*
 * Turns each dictionary entry into an AtlasFrame or puts its name in `bad`, so one faulty entry
 * does not stop the rest.
 */
#include "engine/assets/AtlasFrames.h"

#include <cmath>

#include "engine/assets/Plist.h"

namespace engine {

namespace {
// Comparisons written so that NaN fails them.
bool within(double low, double v, double high) { return v >= low && v <= high; }
}  // namespace

std::vector<AtlasFrame> readAtlasFrames(const Value& frames, double textureWidth,
                                        double textureHeight, std::vector<std::string>& bad) {
    // Half a pixel of slack for atlases written with rounded sizes.
    const double maxX = textureWidth + 0.5, maxY = textureHeight + 0.5;
    std::vector<AtlasFrame> out;
    for (const auto& [name, f] : frames.asMap()) {
        double x, y, w, h;
        // The second key name is the default for when the first gives no string; offset and source
        // size work alike.
        const std::string rect = f["frame"].asString(f["textureRect"].asString());
        // A failed parse ends the test before the numbers are read. The width limit depends on x:
        // in a texture 100 wide, x = 90 allows 10.5.
        if (!parsePlistRect(rect, x, y, w, h) || !within(0, x, maxX) || !within(0, y, maxY) ||
            !within(0, w, maxX - x) || !within(0, h, maxY - y)) {
            bad.push_back(name);
            continue;
        }
        // Starts from no offset and a source as large as the rectangle.
        double ox = 0, oy = 0, sw = w, sh = h;
        parsePlistPoint(f["offset"].asString(f["spriteOffset"].asString()), ox, oy);
        parsePlistPoint(f["sourceSize"].asString(f["spriteSourceSize"].asString()), sw, sh);
        if (!std::isfinite(ox) || !std::isfinite(oy) || !std::isfinite(sw) || !std::isfinite(sh) ||
            sw < 0 || sh < 0) {
            bad.push_back(name);
            continue;
        }
        out.push_back({name, Rect(x, y, w, h), Size(sw, sh), Vec2(ox, oy)});
    }
    return out;
}

}  // namespace engine
