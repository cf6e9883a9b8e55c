#pragma once
// A picture in memory drawn by SDL's software renderer: no window and no display needed.
// Screenshots and render-to-texture draw into one.
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Geometry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class FileUtils;
class Node;
class SdlRenderer;

class OffscreenTarget {
public:
    // `width` x `height` pixels, RGBA.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool isValid() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the tree over `clear` (see SdlRenderer::drawFrame), design units scaled by
    // `pixelsPerUnit` and design y = 0 on the bottom row.
    void draw(Node& root, double pixelsPerUnit, Color4B clear = {0, 0, 0, 255});
    // Every pixel to `color`.
    void clear(Color4B color);
    // The pixel at (x, y), origin top-left; transparent black outside.
    Color4B pixel(int x, int y) const;
    // Replaces the file atomically through `files`; false (the old file untouched) when it
    // cannot.
    bool savePng(const std::string& path, const FileUtils& files) const;
    // A copy of the picture as a texture that sprites can show.
    TexturePtr snapshot() const;

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Surface* surface() const { return surface_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// Encodes the surface as PNG and replaces `path` atomically (temporary file, then rename), so
// a failed save never leaves a broken or missing picture.
bool saveSurfaceAsPng(SDL_Surface* surface, const std::string& path, const FileUtils& files);

}  // namespace engine
