#pragma once
// Named windows of textures, filled from atlas property lists and emptied per atlas.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Geometry.h"

namespace engine {

struct SpriteFrame {
    std::string name;  // as the atlas names it
    TexturePtr texture;
    Rect rect;  // pixels in the texture, origin top-left
    Size originalSize;
    Vec2 offset;
};

using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

class SpriteFrameCache {
public:
    // Adds the frames of an atlas plist; the texture is `texturePath` when given, else the
    // plist's textureFileName beside it. Missing or broken files print one console line.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath = "");
    void removeSpriteFramesFromFile(const std::string& plist);
    void addSpriteFrame(const std::string& name, SpriteFramePtr frame);
    SpriteFramePtr getSpriteFrame(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return frames_.count(name) != 0; }
    size_t count() const { return frames_.size(); }
    void removeAll();

private:
    std::unordered_map<std::string, SpriteFramePtr> frames_;
    std::unordered_map<std::string, std::vector<std::string>> byAtlas_;
};

}  // namespace engine
