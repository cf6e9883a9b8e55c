#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Every texture this renderer uploaded, so it can let go of them before SDL's renderer dies.
struct SdlRenderer::Uploads {
    std::unordered_set<const Texture*> textures;
};

namespace {

constexpr double kRadToDeg = 180.0 / M_PI;
// Below this relative size a transform's off-diagonal terms count as zero: rounding noise
// of cos/sin, not a real rotation or skew.
constexpr double kTolerance = 1e-9;

struct SdlUpload : Texture::Upload {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel has full alpha: drawn as a plain copy, no blending
    const Texture* source = nullptr;
    std::weak_ptr<SdlRenderer::Uploads> uploads;
    ~SdlUpload() override {
        if (auto alive = uploads.lock()) {
            alive->textures.erase(source);
            SDL_DestroyTexture(texture);
        }
    }
};

Uint8 alphaOf(double opacity) { return Uint8(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)); }

// Image space: the quad with y down, (0, 0) at its top-left corner, as SDL draws textures.
Affine imageToNode(const Size& quad) { return {1, 0, 0, -1, 0, quad.height}; }

SDL_Vertex vertex(const Vec2& p, SDL_Color color, double u, double v) {
    return {{float(p.x), float(p.y)}, color, {float(u), float(v)}};
}

const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Rounds both edges, so quads that share an edge in design space share it in pixels.
SDL_Rect pixelRect(double left, double top, double width, double height) {
    int x0 = int(std::lround(left)), y0 = int(std::lround(top));
    int x1 = int(std::lround(left + width)), y1 = int(std::lround(top + height));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool smooth)
    : renderer_(renderer), smooth_(smooth), uploads_(std::make_shared<Uploads>()) {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    targetHeight_ = h;
}

SdlRenderer::~SdlRenderer() {
    auto textures = uploads_->textures;  // emptied by the uploads' destructors
    for (const Texture* t : textures) t->setUpload(this, nullptr);
}

void SdlRenderer::setViewport(double pixelsPerUnit, int targetHeight) {
    pixelsPerUnit_ = pixelsPerUnit;
    targetHeight_ = targetHeight;
}

Affine SdlRenderer::designToPixels() const {
    return {pixelsPerUnit_, 0, 0, -pixelsPerUnit_, 0, double(targetHeight_)};
}

void SdlRenderer::drawTree(Node& root) {
    additive_ = false;
    root.visit(*this, Affine::identity(), 1.0);
}

namespace {

bool isOpaque(const SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

SdlUpload* uploadedTexture(SDL_Renderer* renderer, const void* key, const Texture& texture,
                           const std::shared_ptr<SdlRenderer::Uploads>& uploads, bool smooth) {
    if (auto* up = static_cast<SdlUpload*>(texture.upload(key))) return up;
    if (!texture.surface()) return nullptr;
    SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer, texture.surface());
    if (!sdl) return nullptr;
    SDL_SetTextureScaleMode(sdl, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    auto up = std::make_unique<SdlUpload>();
    up->texture = sdl;
    up->opaque = isOpaque(texture.surface());
    up->source = &texture;
    up->uploads = uploads;
    uploads->textures.insert(&texture);
    SdlUpload* result = up.get();
    texture.setUpload(key, std::move(up));
    return result;
}

}  // namespace

void SdlRenderer::drawTexture(const Texture& texture, const Rect& src, const Size& quad,
                              const Affine& world, Color3B tint, double opacity) {
    Uint8 alpha = alphaOf(opacity);
    if (alpha == 0 || quad.width <= 0 || quad.height <= 0) return;
    if (src.size.width <= 0 || src.size.height <= 0) return;
    SdlUpload* upload = uploadedTexture(renderer_, this, texture, uploads_, smooth_);
    if (!upload) return;
    SDL_Texture* sdl = upload->texture;

    // Opaque pictures at full opacity are copied without blending, which halves the cost of
    // a full-screen background; turned copies blend all the same, because SDL's software
    // renderer turns blended pictures about ten times faster (bench/render_bench.cpp).
    const bool opaque = upload->opaque && alpha == 255 && !additive_;
    const SDL_BlendMode blend = additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const Affine t = designToPixels() * world * imageToNode(quad);
    // Columns of the linear part: where the image's x and y axes go on the target.
    const double len1 = std::hypot(t.a, t.b), len2 = std::hypot(t.c, t.d);
    if (len1 * quad.width < 1e-6 || len2 * quad.height < 1e-6) return;
    const SDL_Rect srcRect = pixelRect(src.origin.x, src.origin.y, src.size.width, src.size.height);

    const bool skewed = std::abs(t.a * t.c + t.b * t.d) > 1e-6 * len1 * len2;
    if (skewed) {
        SDL_SetTextureBlendMode(sdl, opaque ? SDL_BLENDMODE_NONE : blend);
        SDL_SetTextureColorMod(sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdl, 255);
        const SDL_Color color{tint.r, tint.g, tint.b, alpha};
        const double u0 = src.minX() / texture.width(), u1 = src.maxX() / texture.width();
        const double v0 = src.minY() / texture.height(), v1 = src.maxY() / texture.height();
        const SDL_Vertex v[4] = {vertex(t.apply({0, 0}), color, u0, v0),
                                 vertex(t.apply({quad.width, 0}), color, u1, v0),
                                 vertex(t.apply({quad.width, quad.height}), color, u1, v1),
                                 vertex(t.apply({0, quad.height}), color, u0, v1)};
        SDL_RenderGeometry(renderer_, sdl, v, 4, kQuadIndices, 6);
        ++stats_.geometry;
        return;
    }

    SDL_SetTextureColorMod(sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdl, alpha);
    const double w = len1 * quad.width, h = len2 * quad.height;
    const Vec2 mid = t.apply({quad.width / 2, quad.height / 2});
    const bool axisAligned = t.a > 0 && t.d > 0 && std::abs(t.b) <= kTolerance * len1 &&
                             std::abs(t.c) <= kTolerance * len2;
    if (axisAligned) {
        SDL_SetTextureBlendMode(sdl, opaque ? SDL_BLENDMODE_NONE : blend);
        const SDL_Rect dst = pixelRect(mid.x - w / 2, mid.y - h / 2, w, h);
        SDL_RenderCopy(renderer_, sdl, &srcRect, &dst);
        ++stats_.copies;
        return;
    }

    // Rotation times scale, with a horizontal flip when the transform mirrors: SDL flips the
    // picture inside its rectangle, then turns the rectangle clockwise about its centre.
    const bool mirrored = t.a * t.d - t.b * t.c < 0;
    const double angle = mirrored ? std::atan2(-t.b, -t.a) : std::atan2(t.b, t.a);
    SDL_SetTextureBlendMode(sdl, blend);
    const SDL_FRect dst{float(mid.x - w / 2), float(mid.y - h / 2), float(w), float(h)};
    SDL_RenderCopyExF(renderer_, sdl, &srcRect, &dst, angle * kRadToDeg, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    ++stats_.rotatedCopies;
}

void SdlRenderer::fillRect(const Size& size, const Affine& world, Color4B color, double opacity) {
    const Uint8 alpha = alphaOf(opacity * color.a / 255.0);
    if (alpha == 0 || size.width <= 0 || size.height <= 0) return;
    const SDL_BlendMode blend = additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    const Affine t = designToPixels() * world;
    const double len1 = std::hypot(t.a, t.b), len2 = std::hypot(t.c, t.d);
    const bool axisAligned =
        std::abs(t.b) <= kTolerance * len1 && std::abs(t.c) <= kTolerance * len2;
    if (axisAligned) {
        const Rect box = boundsOf(Rect(0, 0, size.width, size.height), t);
        const SDL_Rect dst = pixelRect(box.minX(), box.minY(), box.size.width, box.size.height);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha);
        SDL_RenderFillRect(renderer_, &dst);
        ++stats_.fills;
        return;
    }
    const SDL_Color c{color.r, color.g, color.b, alpha};
    const SDL_Vertex v[4] = {vertex(t.apply({0, 0}), c, 0, 0),
                             vertex(t.apply({size.width, 0}), c, 0, 0),
                             vertex(t.apply({size.width, size.height}), c, 0, 0),
                             vertex(t.apply({0, size.height}), c, 0, 0)};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
    ++stats_.filledGeometry;
}

}  // namespace engine
