#pragma once
// A picture, a sprite frame of an atlas, or a window of a texture. A missing picture or
// frame prints one console line and leaves an empty sprite (size 0) that draws nothing.
#include <memory>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // From a picture file found through the search paths.
    static std::shared_ptr<Sprite> create(const std::string& path);
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static std::shared_ptr<Sprite> createWithSpriteFrame(SpriteFramePtr frame);
    static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture);
    static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture, const Rect& rect);

    void setTexture(TexturePtr texture);  // whole texture
    const TexturePtr& getTexture() const { return texture_; }
    // Window of the texture in pixels (origin top-left); the content size follows it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFramePtr frame);
    bool setSpriteFrame(const std::string& frameName);
    const SpriteFramePtr& getSpriteFrame() const { return frame_; }
    // The frame name it was last given (empty for pictures).
    const std::string& getFrameName() const { return frameName_; }
    const std::string& getSourcePath() const { return sourcePath_; }

    void draw(Renderer& renderer, const Affine& world, double opacity) override;

private:
    TexturePtr texture_;
    SpriteFramePtr frame_;
    Rect rect_;
    std::string frameName_;
    std::string sourcePath_;
};

// Sprites of one texture drawn together; a plain node here, kept for the scene structure.
class SpriteBatchNode : public Node {
public:
    static std::shared_ptr<SpriteBatchNode> create(const std::string& path);
    const TexturePtr& getTexture() const { return texture_; }

private:
    TexturePtr texture_;
};

}  // namespace engine
