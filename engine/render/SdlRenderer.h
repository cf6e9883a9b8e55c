#pragma once
// The SDL backend of `Renderer`: maps design space (y up) onto a target of pixels (y down) and
// draws each quad with the cheapest SDL call that is exact for its transform.
//
// A tree is drawn in two steps: its quads are worked out first, then drawn from the last
// opaque picture that covers the whole target, since nothing before it can show; a target so
// covered is not cleared either. Quads wholly off the target are dropped. Pictures are uploaded
// when they are first drawn, so one that is always covered never is.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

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

    // A whole frame of a tree whose parent space is design space: cleared to `background` unless
    // a picture covers the target, then drawn.
    void drawFrame(Node& root, Color4B background);
    // The whole target set to one colour, whatever it showed.
    void clear(Color4B color);
    // Off: every quad is drawn, also off the target, and the frame is always cleared, as a
    // check of the culling.
    void setCulling(bool on) { culling_ = on; }

    void drawTexture(const Texture& texture, const Rect& src, const Size& quad, const Affine& world,
                     Color3B tint, double opacity) override;
    void fillRect(const Size& size, const Affine& world, Color4B color, double opacity) override;
    void setAdditive(bool additive) override { additive_ = additive; }

    // One quad as SDL draws it, everything worked out.
    struct Quad {
        enum class Kind : uint8_t { Copy, RotatedCopy, Geometry, Fill, FilledGeometry };
        Kind kind = Kind::Copy;
        bool covers = false;  // an opaque copy or fill over the whole target
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        const Texture* texture = nullptr;
        SDL_Color color{255, 255, 255, 255};  // colour and alpha mod, or the fill colour
        SDL_Rect src{}, dst{};                // dst: Copy and Fill
        SDL_FRect dstF{};                     // RotatedCopy, turned by `angle` degrees
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Vertex vertices[4]{};  // Geometry and FilledGeometry
    };
    // The last tree's quads in drawing order, and the first one that was drawn. Their texture
    // pointers are good while the tree still holds its pictures.
    const std::vector<Quad>& frameQuads() const { return quads_; }
    size_t frameStart() const { return frameStart_; }
    // Whether the texture has its copy on this renderer.
    bool isUploaded(const Texture& texture) const;

    // Which SDL call drew how many quads since the last reset.
    struct Stats {
        int copies = 0;          // SDL_RenderCopy: axis-aligned
        int rotatedCopies = 0;   // SDL_RenderCopyEx: rotated or mirrored
        int geometry = 0;        // SDL_RenderGeometry: skewed
        int fills = 0;           // SDL_RenderFillRect
        int filledGeometry = 0;  // rotated or skewed colour quads
        int covered = 0;         // not drawn: under a picture that covers the target
        int offTarget = 0;       // not drawn: wholly off the target
        int clears = 0;
    };
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

    struct Uploads;

private:
    Affine designToPixels() const;
    // Keeps the quad for the frame, unless it lies wholly off the target.
    void add(const Quad& quad);
    bool isOffTarget(const Quad& quad) const;
    // Works out the tree's quads and where drawing starts; true when the target is covered.
    bool collect(Node& root);
    void drawCollected();
    // Skips a quad whose picture cannot be uploaded.
    void draw(const Quad& quad);
    bool coversTarget(const SDL_Rect& r) const {
        return r.x <= 0 && r.y <= 0 && r.x + r.w >= targetWidth_ && r.y + r.h >= targetHeight_;
    }
    // Whether the box (pixels, x0 y0 x1 y1) lies wholly off the target: SDL would draw none of
    // it, yet a turned picture is turned all the same before it is clipped.
    bool offTarget(double x0, double y0, double x1, double y1) const {
        return x1 <= 0 || y1 <= 0 || x0 >= targetWidth_ || y0 >= targetHeight_;
    }

    SDL_Renderer* renderer_;
    bool smooth_;
    bool additive_ = false;
    bool culling_ = true;
    double pixelsPerUnit_ = 1;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::vector<Quad> quads_;
    size_t frameStart_ = 0;
    Stats stats_;
    std::shared_ptr<Uploads> uploads_;
};

}  // namespace engine
