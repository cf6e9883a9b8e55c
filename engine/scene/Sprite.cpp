#include "engine/scene/Sprite.h"

#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5, 0.5}); }

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
    auto s = std::make_shared<Sprite>();
    s->sourcePath_ = path;
    if (auto tex = runtime().textures().addImage(path)) s->setTexture(tex);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto s = std::make_shared<Sprite>();
    s->setSpriteFrame(frameName);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(SpriteFramePtr frame) {
    auto s = std::make_shared<Sprite>();
    s->setSpriteFrame(std::move(frame));
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture, const Rect& rect) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->setTextureRect(rect);
    return s;
}

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    frame_.reset();
    if (texture_)
        setTextureRect(Rect(0, 0, texture_->width(), texture_->height()));
    else
        setTextureRect(Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFramePtr frame) {
    frame_ = std::move(frame);
    if (!frame_) return;
    frameName_ = frame_->name;
    texture_ = frame_->texture;
    setTextureRect(frame_->rect);
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    frameName_ = frameName;
    auto frame = runtime().spriteFrames().getSpriteFrame(frameName);
    if (!frame) {
        log("sprite frame not found: " + frameName);
        return false;
    }
    setSpriteFrame(std::move(frame));
    return true;
}

void Sprite::draw(Renderer& renderer, const Affine& world, double opacity) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0 || opacity <= 0) return;
    renderer.drawTexture(*texture_, rect_, getContentSize(), world, getColor(), opacity);
}

std::shared_ptr<SpriteBatchNode> SpriteBatchNode::create(const std::string& path) {
    auto b = std::make_shared<SpriteBatchNode>();
    b->texture_ = runtime().textures().addImage(path);
    return b;
}

}  // namespace engine
