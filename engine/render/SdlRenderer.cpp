#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/scene/Node.h"

namespace engine {

// Every texture this renderer keeps a record of, so it can let go of them before SDL's
// renderer dies.
struct SdlRenderer::Uploads {
    std::unordered_set<const Texture*> textures;
};

namespace {

constexpr double kRadToDeg = 180.0 / M_PI;
// Below this relative size a transform's off-diagonal terms count as zero: rounding noise
// of cos/sin, not a real rotation or skew.
constexpr double kTolerance = 1e-9;

// What the renderer keeps of a texture: its SDL copy once drawn.
struct SdlUpload : Texture::Upload {
    SDL_Texture* texture = nullptr;
    const Texture* source = nullptr;
    std::weak_ptr<SdlRenderer::Uploads> uploads;
    ~SdlUpload() override {
        if (auto alive = uploads.lock()) {
            alive->textures.erase(source);
            if (texture) SDL_DestroyTexture(texture);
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

SdlUpload& recordOf(const void* key, const Texture& texture,
                    const std::shared_ptr<SdlRenderer::Uploads>& uploads) {
    if (auto* up = static_cast<SdlUpload*>(texture.upload(key))) return *up;
    auto up = std::make_unique<SdlUpload>();
    up->source = &texture;
    up->uploads = uploads;
    uploads->textures.insert(&texture);
    SdlUpload& result = *up;
    texture.setUpload(key, std::move(up));
    return result;
}

SDL_Texture* uploadedTexture(SDL_Renderer* renderer, const void* key, const Texture& texture,
                             const std::shared_ptr<SdlRenderer::Uploads>& uploads, bool smooth) {
    SdlUpload& up = recordOf(key, texture, uploads);
    if (!up.texture) {
        up.texture = SDL_CreateTextureFromSurface(renderer, texture.surface());
        if (up.texture)
            SDL_SetTextureScaleMode(up.texture,
                                    smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return up.texture;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool smooth)
    : renderer_(renderer), smooth_(smooth), uploads_(std::make_shared<Uploads>()) {
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
}

SdlRenderer::~SdlRenderer() {
    auto textures = uploads_->textures;  // emptied by the uploads' destructors
    for (const Texture* t : textures) t->setUpload(this, nullptr);
}

void SdlRenderer::setViewport(double pixelsPerUnit, int targetHeight) {
    pixelsPerUnit_ = pixelsPerUnit;
    targetHeight_ = targetHeight;
    int h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &targetWidth_, &h);
}

Affine SdlRenderer::designToPixels() const {
    return {pixelsPerUnit_, 0, 0, -pixelsPerUnit_, 0, double(targetHeight_)};
}

bool SdlRenderer::isOffTarget(const Quad& q) const {
    switch (q.kind) {
        case Quad::Kind::Copy:
        case Quad::Kind::Fill:
            return offTarget(q.dst.x, q.dst.y, q.dst.x + q.dst.w, q.dst.y + q.dst.h);
        case Quad::Kind::RotatedCopy: {
            // The box of the turned rectangle, with two pixels for SDL's own rounding.
            const double rad = q.angle / kRadToDeg;
            const double c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
            const double hw = (q.dstF.w * c + q.dstF.h * s) / 2 + 2;
            const double hh = (q.dstF.w * s + q.dstF.h * c) / 2 + 2;
            const double mx = q.dstF.x + q.dstF.w / 2.0, my = q.dstF.y + q.dstF.h / 2.0;
            return offTarget(mx - hw, my - hh, mx + hw, my + hh);
        }
        case Quad::Kind::Geometry:
        case Quad::Kind::FilledGeometry: {
            double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
            for (const SDL_Vertex& v : q.vertices) {
                x0 = std::min(x0, double(v.position.x));
                y0 = std::min(y0, double(v.position.y));
                x1 = std::max(x1, double(v.position.x));
                y1 = std::max(y1, double(v.position.y));
            }
            return offTarget(x0 - 2, y0 - 2, x1 + 2, y1 + 2);
        }
    }
    return false;
}

bool SdlRenderer::isUploaded(const Texture& texture) const {
    const auto* up = static_cast<const SdlUpload*>(texture.upload(this));
    return up && up->texture;
}

bool SdlRenderer::collect(Node& root) {
    quads_.clear();
    additive_ = false;
    root.visit(*this, Affine::identity(), 1.0);
    frameStart_ = 0;
    if (!culling_) return false;
    for (size_t i = quads_.size(); i-- > 0;) {
        const Quad& q = quads_[i];
        // The cover must really be drawn: one whose picture cannot be uploaded is no cover.
        if (q.covers && (!q.texture || uploadedTexture(renderer_, this, *q.texture, uploads_,
                                                       smooth_) != nullptr)) {
            frameStart_ = i;
            return true;
        }
    }
    return false;
}

void SdlRenderer::drawCollected() {
    stats_.covered += int(frameStart_);
    for (size_t i = frameStart_; i < quads_.size(); ++i) draw(quads_[i]);
}

void SdlRenderer::clear(Color4B color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    ++stats_.clears;
}

void SdlRenderer::drawFrame(Node& root, Color4B background) {
    if (!collect(root)) clear(background);
    drawCollected();
}

void SdlRenderer::add(const Quad& quad) {
    if (culling_ && isOffTarget(quad)) {
        ++stats_.offTarget;
        return;
    }
    quads_.push_back(quad);
}

void SdlRenderer::draw(const Quad& q) {
    SDL_Texture* sdl = nullptr;
    if (q.texture) {
        sdl = uploadedTexture(renderer_, this, *q.texture, uploads_, smooth_);
        if (!sdl) return;
        SDL_SetTextureBlendMode(sdl, q.blend);
        SDL_SetTextureColorMod(sdl, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(sdl, q.color.a);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, q.blend);
    }
    switch (q.kind) {
        case Quad::Kind::Copy:
            SDL_RenderCopy(renderer_, sdl, &q.src, &q.dst);
            ++stats_.copies;
            break;
        case Quad::Kind::RotatedCopy:
            SDL_RenderCopyExF(renderer_, sdl, &q.src, &q.dstF, q.angle, nullptr, q.flip);
            ++stats_.rotatedCopies;
            break;
        case Quad::Kind::Geometry:
            SDL_RenderGeometry(renderer_, sdl, q.vertices, 4, kQuadIndices, 6);
            ++stats_.geometry;
            break;
        case Quad::Kind::Fill:
            SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_RenderFillRect(renderer_, &q.dst);
            ++stats_.fills;
            break;
        case Quad::Kind::FilledGeometry:
            SDL_RenderGeometry(renderer_, nullptr, q.vertices, 4, kQuadIndices, 6);
            ++stats_.filledGeometry;
            break;
    }
}

void SdlRenderer::drawTexture(const Texture& texture, const Rect& src, const Size& quad,
                              const Affine& world, Color3B tint, double opacity) {
    Uint8 alpha = alphaOf(opacity);
    if (alpha == 0 || quad.width <= 0 || quad.height <= 0) return;
    if (src.size.width <= 0 || src.size.height <= 0) return;
    if (!texture.surface()) return;

    const Affine t = designToPixels() * world * imageToNode(quad);
    // Columns of the linear part: where the image's x and y axes go on the target.
    const double len1 = std::hypot(t.a, t.b), len2 = std::hypot(t.c, t.d);
    if (len1 * quad.width < 1e-6 || len2 * quad.height < 1e-6) return;

    // Opaque pictures at full opacity are copied without blending, which halves the cost of
    // a full-screen background; turned copies blend all the same, because SDL's software
    // renderer turns blended pictures about ten times faster (bench/render_bench.cpp).
    const bool opaque = alpha == 255 && !additive_ && texture.isOpaque();
    const SDL_BlendMode blend = additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    Quad q;
    q.texture = &texture;
    q.src = pixelRect(src.origin.x, src.origin.y, src.size.width, src.size.height);

    const bool skewed = std::abs(t.a * t.c + t.b * t.d) > 1e-6 * len1 * len2;
    if (skewed) {
        q.kind = Quad::Kind::Geometry;
        q.blend = opaque ? SDL_BLENDMODE_NONE : blend;
        const SDL_Color color{tint.r, tint.g, tint.b, alpha};
        const double u0 = src.minX() / texture.width(), u1 = src.maxX() / texture.width();
        const double v0 = src.minY() / texture.height(), v1 = src.maxY() / texture.height();
        q.vertices[0] = vertex(t.apply({0, 0}), color, u0, v0);
        q.vertices[1] = vertex(t.apply({quad.width, 0}), color, u1, v0);
        q.vertices[2] = vertex(t.apply({quad.width, quad.height}), color, u1, v1);
        q.vertices[3] = vertex(t.apply({0, quad.height}), color, u0, v1);
        return add(q);
    }

    q.color = {tint.r, tint.g, tint.b, alpha};
    const double w = len1 * quad.width, h = len2 * quad.height;
    const Vec2 mid = t.apply({quad.width / 2, quad.height / 2});
    const bool axisAligned = t.a > 0 && t.d > 0 && std::abs(t.b) <= kTolerance * len1 &&
                             std::abs(t.c) <= kTolerance * len2;
    if (axisAligned) {
        q.kind = Quad::Kind::Copy;
        q.blend = opaque ? SDL_BLENDMODE_NONE : blend;
        q.dst = pixelRect(mid.x - w / 2, mid.y - h / 2, w, h);
        // Tint changes colour only: an opaque copy still replaces every pixel it covers.
        q.covers = opaque && coversTarget(q.dst);
        return add(q);
    }

    // Rotation times scale, with a horizontal flip when the transform mirrors: SDL flips the
    // picture inside its rectangle, then turns the rectangle clockwise about its centre.
    const bool mirrored = t.a * t.d - t.b * t.c < 0;
    const double angle = mirrored ? std::atan2(-t.b, -t.a) : std::atan2(t.b, t.a);
    q.kind = Quad::Kind::RotatedCopy;
    q.blend = blend;
    q.dstF = {float(mid.x - w / 2), float(mid.y - h / 2), float(w), float(h)};
    q.angle = angle * kRadToDeg;
    q.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    add(q);
}

void SdlRenderer::fillRect(const Size& size, const Affine& world, Color4B color, double opacity) {
    const Uint8 alpha = alphaOf(opacity * color.a / 255.0);
    if (alpha == 0 || size.width <= 0 || size.height <= 0) return;
    Quad q;
    q.blend = additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const Affine t = designToPixels() * world;
    const double len1 = std::hypot(t.a, t.b), len2 = std::hypot(t.c, t.d);
    const bool axisAligned =
        std::abs(t.b) <= kTolerance * len1 && std::abs(t.c) <= kTolerance * len2;
    if (axisAligned) {
        const Rect box = boundsOf(Rect(0, 0, size.width, size.height), t);
        q.kind = Quad::Kind::Fill;
        q.dst = pixelRect(box.minX(), box.minY(), box.size.width, box.size.height);
        q.color = {color.r, color.g, color.b, alpha};
        // Blending at full alpha writes the colour itself, whatever lay below.
        q.covers = alpha == 255 && !additive_ && coversTarget(q.dst);
        return add(q);
    }
    const SDL_Color c{color.r, color.g, color.b, alpha};
    q.kind = Quad::Kind::FilledGeometry;
    q.vertices[0] = vertex(t.apply({0, 0}), c, 0, 0);
    q.vertices[1] = vertex(t.apply({size.width, 0}), c, 0, 0);
    q.vertices[2] = vertex(t.apply({size.width, size.height}), c, 0, 0);
    q.vertices[3] = vertex(t.apply({0, size.height}), c, 0, 0);
    add(q);
}

}  // namespace engine
