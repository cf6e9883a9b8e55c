// Atlas property lists of any shape against a texture whose size the first four bytes choose:
// every frame that passes the checks is finite and lies inside the texture. Nothing touches
// the disk.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/AtlasFrames.h"
#include "engine/assets/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const double width = data[0] | data[1] << 8, height = data[2] | data[3] << 8;
    const engine::Value doc =
        engine::parsePlist(std::string(reinterpret_cast<const char*>(data) + 4, size - 4));
    std::vector<std::string> bad;
    for (const engine::AtlasFrame& f : engine::readAtlasFrames(doc["frames"], width, height, bad)) {
        const engine::Rect& r = f.rect;
        const bool inside = r.origin.x >= 0 && r.origin.y >= 0 && r.size.width >= 0 &&
                            r.size.height >= 0 && r.origin.x + r.size.width <= width + 0.5 &&
                            r.origin.y + r.size.height <= height + 0.5;
        const bool finite = std::isfinite(f.offset.x) && std::isfinite(f.offset.y) &&
                            std::isfinite(f.originalSize.width) &&
                            std::isfinite(f.originalSize.height) && f.originalSize.width >= 0 &&
                            f.originalSize.height >= 0;
        if (!inside || !finite) std::abort();
    }
    return 0;
}
