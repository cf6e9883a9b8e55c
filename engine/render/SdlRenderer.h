#pragma once
// The SDL backend of `Renderer`: maps design space (y up) onto a target of pixels (y down) and
// draws each quad with the cheapest SDL call that is exact for its transform.
#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace engine {

class Node;

class SdlRenderer : public Renderer {
public:
    // Does not own `renderer`, and must be destroyed before it: its textures go with it.
    // `smooth` asks for linear filtering when scaled (costly on the software renderer).
    explicit SdlRenderer(SDL_Renderer* renderer, bool smooth = false);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Design units are scaled by `pixelsPerUnit`; design y = 0 is the bottom pixel row of a
    // target `targetHeight` pixels tall.
    void setViewport(double pixelsPerUnit, int targetHeight);

    // Draws a tree whose parent space is design space.
    void drawTree(Node& root);

    void drawTexture(const Texture& texture, const Rect& src, const Size& quad, const Affine& world,
                     Color3B tint, double opacity) override;
    void fillRect(const Size& size, const Affine& world, Color4B color, double opacity) override;
    void setAdditive(bool additive) override { additive_ = additive; }

    // Which SDL call drew how many quads since the last reset.
    struct Stats {
        int copies = 0;          // SDL_RenderCopy: axis-aligned
        int rotatedCopies = 0;   // SDL_RenderCopyEx: rotated or mirrored
        int geometry = 0;        // SDL_RenderGeometry: skewed
        int fills = 0;           // SDL_RenderFillRect
        int filledGeometry = 0;  // rotated or skewed colour quads
    };
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

    struct Uploads;

private:
    Affine designToPixels() const;

    SDL_Renderer* renderer_;
    bool smooth_;
    bool additive_ = false;
    double pixelsPerUnit_ = 1;
    int targetHeight_ = 0;
    Stats stats_;
    std::shared_ptr<Uploads> uploads_;
};

}  // namespace engine
