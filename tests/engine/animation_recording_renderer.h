#pragma once
// A renderer that only records what it is asked to draw, for the animation tests.
#include <vector>

#include "engine/render/Renderer.h"

namespace testkit {

struct DrawCall {
    const engine::Texture* texture;
    engine::Rect source;
    engine::Size quad;
    engine::Affine world;
    engine::Color3B tint;
    double opacity;
    bool additive;
    // Where the quad's corners land in design space.
    engine::Vec2 lowerLeft() const { return world.apply({0, 0}); }
    engine::Vec2 upperRight() const { return world.apply({quad.width, quad.height}); }
};

class RecordingRenderer : public engine::Renderer {
public:
    void drawTexture(const engine::Texture& texture, const engine::Rect& src,
                     const engine::Size& quad, const engine::Affine& world, engine::Color3B tint,
                     double opacity) override {
        calls.push_back({&texture, src, quad, world, tint, opacity, additive});
    }
    void fillRect(const engine::Size&, const engine::Affine&, engine::Color4B, double) override {}
    void setAdditive(bool on) override {
        additive = on;
        blendChanges.push_back(on);
    }

    std::vector<DrawCall> calls;
    std::vector<bool> blendChanges;
    bool additive = false;
};

}  // namespace testkit
