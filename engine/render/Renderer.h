#pragma once
// What nodes draw through. A backend maps design space (y up) to its pixels.
#include "engine/assets/Texture.h"
#include "engine/core/Geometry.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the texture window `src` (pixels, origin top-left) as a quad of size
    // `quad` in node space, mapped to design space by `world`; tinted and faded.
    virtual void drawTexture(const Texture& texture, const Rect& src, const Size& quad,
                             const Affine& world, Color3B tint, double opacity) = 0;
    // Fills the rect (0, 0, size) of node space, mapped by `world`.
    virtual void fillRect(const Size& size, const Affine& world, Color4B color, double opacity) = 0;
    // Additive blending for particles; normal otherwise.
    virtual void setAdditive(bool additive) { (void)additive; }
};

}  // namespace engine
