#pragma once
// Sprite-frame atlases: named pictures packed into one texture, with the "format 2" property
// list beside it. Frames are neither trimmed nor rotated.
#include <string>
#include <vector>

#include "Output.h"
#include "Paint.h"

namespace assetgen {

struct AtlasFrame {
    std::string name;  // e.g. "s145banzi.png"
    Image image;
};

// Packs `frames` and writes "<folder>/<base>.png" and "<folder>/<base>.plist".
void writeAtlas(Output& out, const std::string& folder, const std::string& base,
                std::vector<AtlasFrame> frames);

}  // namespace assetgen
