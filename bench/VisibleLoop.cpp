/*
 * Replays a frame's quads with as few SDL calls as it can work out: quads that cannot show are
 * dropped, and texture state is set only where it changes. prepare() makes all these decisions and
 * draw() just carries them out, so prepare() has to run first and again for each new list. Both
 * rely on a cache that holds one SDL texture per picture and the state last planned for it. The
 * plan assumes that the textures are still in the state in which the list prepared before left
 * them.
 */
#include "VisibleLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"

namespace bench {

namespace {

using Quad = engine::SdlRenderer::Quad;
using Kind = Quad::Kind;

// Two triangles that share the diagonal from vertex 0 to vertex 2, so the four vertices must run
// round the quad in order.
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

struct Box {
    double x0, y0, x1, y1;
    // Shared edges count as inside, so a box is inside its equal.
    bool inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

// Where a quad can touch pixels. Turned pictures and geometry get two pixels of margin: SDL
// rounds their edges its own way.
Box boxOf(const Quad& q) {
    switch (q.kind) {
        case Kind::Copy:
        case Kind::Fill:
            return {double(q.dst.x), double(q.dst.y), double(q.dst.x + q.dst.w),
                    double(q.dst.y + q.dst.h)};
        case Kind::RotatedCopy: {
            const double rad = q.angle * M_PI / 180, c = std::abs(std::cos(rad)),
                         s = std::abs(std::sin(rad));
            // Half the extent of the turned rectangle: a 64 x 64 picture at 45 degrees gives about
            // 45.25, and 47.25 with the margin. The absolute values make this hold for angles in
            // any quadrant.
            const double hw = (q.dstF.w * c + q.dstF.h * s) / 2 + 2,
                         hh = (q.dstF.w * s + q.dstF.h * c) / 2 + 2;
            const double mx = q.dstF.x + q.dstF.w / 2, my = q.dstF.y + q.dstF.h / 2;
            return {mx - hw, my - hh, mx + hw, my + hh};
        }
        case Kind::Geometry:
        case Kind::FilledGeometry: {
            // Starts inside out, so the first vertex sets all four sides.
            Box b{1e9, 1e9, -1e9, -1e9};
            for (const auto& v : q.vertices) {
                b.x0 = std::min(b.x0, double(v.position.x) - 2);
                b.y0 = std::min(b.y0, double(v.position.y) - 2);
                b.x1 = std::max(b.x1, double(v.position.x) + 2);
                b.y1 = std::max(b.y1, double(v.position.y) + 2);
            }
            return b;
        }
    }
    return {};
}

}  // namespace

VisibleLoop::VisibleLoop(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {}

VisibleLoop::~VisibleLoop() {
    for (auto& [key, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

VisibleLoop::Picture& VisibleLoop::pictureOf(const engine::Texture& texture) {
    // The key holds the surface as well as the texture, so a texture that gets another surface
    // also gets a new picture. A first lookup inserts an empty entry, which is filled below.
    Picture& p = pictures_[{&texture, texture.surface()}];
    if (!p.texture) {
        p.texture = SDL_CreateTextureFromSurface(renderer_, texture.surface());
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
        p.opaque = texture.isOpaque();
    }
    return p;
}

void VisibleLoop::prepare(const std::vector<Quad>& quads) {
    calls_.clear();
    const Box target{0, 0, double(width_), double(height_)};
    // From the top down: what an opaque quad covers, nothing below it shows.
    std::vector<Box> opaque;
    std::vector<const Quad*> shown;
    // Assumed necessary until a solid quad turns out to cover the whole target.
    clear_ = true;
    for (size_t i = quads.size(); i-- > 0;) {
        const Quad& q = quads[i];
        const Box box = boxOf(q);
        // A box that merely touches the border from outside covers no pixel, hence the comparisons
        // with equality.
        if (box.x1 <= 0 || box.y1 <= 0 || box.x0 >= width_ || box.y0 >= height_) continue;
        // A quad is dropped only if a single opaque box holds all of it. One hidden by two boxes
        // side by side is still drawn, which costs a call but does not change the picture.
        if (std::any_of(opaque.begin(), opaque.end(), [&](const Box& o) { return box.inside(o); }))
            continue;
        shown.push_back(&q);
        // Only plain copies and fills can hide what is below. The box of a turned picture or of
        // geometry is larger than the area it really paints, so counting it would drop quads that
        // show.
        const bool solid =
            (q.kind == Kind::Copy && q.blend == SDL_BLENDMODE_NONE && q.color.a == 255 &&
             pictureOf(*q.texture).opaque) ||
            (q.kind == Kind::Fill && q.color.a == 255 && q.blend == SDL_BLENDMODE_BLEND);
        if (!solid) continue;
        if (target.inside(box)) {
            // Nothing beneath this quad can show, the background included, so both the clear and
            // the rest of the list are left out.
            clear_ = false;
            break;
        }
        opaque.push_back(box);
    }
    // The list was gathered from the top down and is turned round here, so that lower quads are
    // painted first and the state is followed in drawing order.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const Quad& q = **it;
        Call c{q};
        if (q.texture) {
            Picture& p = pictureOf(*q.texture);
            c.texture = p.texture;
            // If three quads in a row use one picture with the same blend mode and colour, only
            // the first can need a state call. Quads without a texture leave the remembered state
            // alone.
            c.setBlend = !p.known || p.blend != q.blend;
            c.setColour =
                !p.known || p.mod.r != q.color.r || p.mod.g != q.color.g || p.mod.b != q.color.b;
            c.setAlpha = !p.known || p.mod.a != q.color.a;
            p.known = true;
            p.blend = q.blend;
            p.mod = q.color;
        }
        calls_.push_back(c);
    }
}

void VisibleLoop::draw() {
    if (clear_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (const Call& c : calls_) {
        const Quad& q = c.quad;
        if (c.setBlend) SDL_SetTextureBlendMode(c.texture, q.blend);
        if (c.setColour) SDL_SetTextureColorMod(c.texture, q.color.r, q.color.g, q.color.b);
        if (c.setAlpha) SDL_SetTextureAlphaMod(c.texture, q.color.a);
        switch (q.kind) {
            case Kind::Copy:
                SDL_RenderCopy(renderer_, c.texture, &q.src, &q.dst);
                break;
            case Kind::RotatedCopy:
                SDL_RenderCopyExF(renderer_, c.texture, &q.src, &q.dstF, q.angle, nullptr, q.flip);
                break;
            case Kind::Geometry:
                SDL_RenderGeometry(renderer_, c.texture, q.vertices, 4, kQuadIndices, 6);
                break;
            case Kind::Fill:
                // The renderer's own blend mode and colour are not tracked as the textures' are,
                // so they are set for each fill.
                SDL_SetRenderDrawBlendMode(renderer_, q.blend);
                SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
                SDL_RenderFillRect(renderer_, &q.dst);
                break;
            case Kind::FilledGeometry:
                SDL_SetRenderDrawBlendMode(renderer_, q.blend);
                // No texture and no draw colour here: the colour comes from the vertices.
                SDL_RenderGeometry(renderer_, nullptr, q.vertices, 4, kQuadIndices, 6);
                break;
        }
    }
    // Makes SDL carry out what it has queued, so that the drawing is done when the call returns.
    SDL_RenderFlush(renderer_);
}

}  // namespace bench
