#pragma once
// The frame entries of an atlas property list, checked against the size of their texture.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

struct AtlasFrame {
    std::string name;
    Rect rect;  // pixels in the texture, origin top-left
    Size originalSize;
    Vec2 offset;
};

// The frames of an atlas document's "frames" dictionary whose rectangle lies inside a texture of
// that size and whose numbers are all finite (offsets, and source sizes of at least zero);
// the names of the others go to `bad`, in the dictionary's order.
std::vector<AtlasFrame> readAtlasFrames(const Value& frames, double textureWidth,
                                        double textureHeight, std::vector<std::string>& bad);

}  // namespace engine
