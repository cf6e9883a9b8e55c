#pragma once
// The sprite pictures the draw benchmarks compare: N sprites from one atlas, drawn either by
// the engine's scene graph or by the fastest hand-written SDL loop, on one software renderer.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace bench {

enum class SpriteSet {
    AxisAligned,  // scale 1, no turn, full opacity
    Turned,       // turned, scaled 0.5 to 1.5, opacity 96 to 255
};

// One sprite, in design units (one pixel per unit, y up).
struct PlacedSprite {
    int x = 0, y = 0;
    double scale = 1, rotation = 0;
    uint8_t opacity = 255;
    int frame = 0;
};

// The same N sprites on every run: a fixed generator, not the engine's.
std::vector<PlacedSprite> layoutOf(SpriteSet set, int n);

// Eight 64 x 64 discs with soft edges in one 256 x 128 texture, registered as sprite frames.
struct Atlas {
    static constexpr int kFrames = 8, kSide = 64;
    engine::TexturePtr texture;
    std::vector<std::string> names;
    std::vector<SDL_Rect> rects;
};
Atlas makeAtlas();

// The scene graph of the picture: a scene with one engine sprite for each placed sprite.
std::shared_ptr<engine::Scene> engineScene(const Atlas& atlas, const std::vector<PlacedSprite>& s);

// A software renderer on a surface with the engine's backend over it, as OffscreenTarget
// builds one, exposing the SDL renderer so the hand-written loop draws on the very same one.
class SharedTarget {
public:
    SharedTarget(int width, int height);
    ~SharedTarget();
    SharedTarget(const SharedTarget&) = delete;
    SharedTarget& operator=(const SharedTarget&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    engine::SdlRenderer& engine() { return *engine_; }
    // OffscreenTarget::draw's frame: the tree over black, flushed.
    void drawTree(engine::Node& root, double pixelsPerUnit = 1.0);
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The pixels as they are now.
    std::vector<uint32_t> pixels() const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> engine_;
};

// Clears to the same colour as the engine's frame, then draws the sprites with everything but
// the SDL calls worked out beforehand: one texture, no state changes an axis-aligned set does
// not need.
class RawLoop {
public:
    RawLoop(SDL_Renderer* renderer, const Atlas& atlas, SpriteSet set,
            const std::vector<PlacedSprite>& sprites);
    ~RawLoop();
    RawLoop(const RawLoop&) = delete;
    RawLoop& operator=(const RawLoop&) = delete;
    void draw();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool turned_;
    std::vector<SDL_Rect> src_, dst_;
    std::vector<SDL_FRect> dstF_;
    std::vector<double> angle_;
    std::vector<uint8_t> alpha_;
};

// Pixels that differ between two pictures of the same size.
long differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

}  // namespace bench
