/*
 * Makes the same picture in two ways, through the engine's scene graph and through a bare SDL
 * loop, and counts the pixels where two pictures differ. A layout and an atlas are made first and
 * handed to both sides; makeAtlas has to come before engineScene, which finds its frames by the
 * names registered there. SharedTarget owns the surface and renderer that both draw on. A RawLoop
 * made on that renderer must be destroyed before the target, because its texture belongs to the
 * renderer.
 */
#include "SpriteScenes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"

namespace bench {

namespace {

// A small linear congruential generator: the layouts must not depend on the library.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    // Unsigned arithmetic wraps modulo 2^32, so a seed gives the same sequence on every platform.
    uint32_t next() { return state_ = state_ * 1664525u + 1013904223u; }
    // Drops the low 8 bits, which repeat with short periods in a generator of this kind. Both ends
    // are included: range(0, 7) takes the remainder by 8. `hi` must not be below `lo`.
    int range(int lo, int hi) { return lo + int((next() >> 8) % uint32_t(hi - lo + 1)); }

private:
    uint32_t state_;
};

}  // namespace

std::vector<PlacedSprite> layoutOf(SpriteSet set, int n) {
    Lcg gen(set == SpriteSet::AxisAligned ? 12345u : 67890u);
    // A negative count gives an empty layout.
    std::vector<PlacedSprite> sprites(size_t(std::max(n, 0)));
    for (auto& s : sprites) {
        // The order of these draws is part of the layout: an added or moved call changes all the
        // values after it. The margin of 32 is half a disc, so an unscaled sprite stays inside
        // 2280 x 1280.
        s.x = gen.range(32, 2280 - 32);
        s.y = gen.range(32, 1280 - 32);
        s.frame = gen.range(0, Atlas::kFrames - 1);
        if (set == SpriteSet::Turned) {
            // Never a whole quarter turn, which the engine would draw as a plain copy.
            s.rotation = gen.range(0, 358) + 0.5;
            // Whole percents, so 50 becomes 0.5 and 150 becomes 1.5.
            s.scale = gen.range(50, 150) / 100.0;
            s.opacity = uint8_t(gen.range(96, 255));
        }
    }
    return sprites;
}

Atlas makeAtlas() {
    const int side = Atlas::kSide, columns = 4;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side * columns, side * 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0);
    Atlas atlas;
    for (int f = 0; f < Atlas::kFrames; ++f) {
        // Frames fill the sheet row by row, four to a row: frame 5 is at (64, 64).
        const SDL_Rect r{(f % columns) * side, (f / columns) * side, side, side};
        for (int y = 0; y < side; ++y) {
            // Steps by the pitch, which counts bytes and may be more than the width times four.
            auto* row = static_cast<uint8_t*>(surface->pixels) + (r.y + y) * surface->pitch;
            for (int x = 0; x < side; ++x) {
                // Measured from the pixel's centre to the disc's. Alpha is full up to 29 pixels
                // out, half at 30.5 and zero from 32 on, which gives the soft edge.
                const double d = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
                const double edge = std::clamp((side / 2.0 - d) / 3.0, 0.0, 1.0);
                uint8_t* p = row + (r.x + x) * 4;
                // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine,
                // so they can be written one by one. The colour is not multiplied by alpha, as
                // SDL's ordinary blending expects.
                p[0] = uint8_t(60 + 24 * f);
                p[1] = uint8_t(200 - 20 * f);
                p[2] = uint8_t(40 + 4 * x);
                p[3] = uint8_t(std::lround(255 * edge));
            }
        }
        atlas.rects.push_back(r);
        atlas.names.push_back("bench-disc-" + std::to_string(f) + ".png");
    }
    // The surface is not freed here. RawLoop reads it again through the texture to make its own
    // copy.
    atlas.texture = std::make_shared<engine::Texture>(surface, "bench-atlas.png");
    for (int f = 0; f < Atlas::kFrames; ++f) {
        auto frame = std::make_shared<engine::SpriteFrame>();
        const SDL_Rect& r = atlas.rects[size_t(f)];
        frame->texture = atlas.texture;
        frame->rect = engine::Rect(r.x, r.y, r.w, r.h);
        frame->originalSize = engine::Size(r.w, r.h);
        engine::spriteFrames().addSpriteFrame(atlas.names[size_t(f)], frame);
    }
    return atlas;
}

std::shared_ptr<engine::Scene> engineScene(const Atlas& atlas,
                                           const std::vector<PlacedSprite>& sprites) {
    auto scene = engine::Scene::create();
    for (const auto& s : sprites) {
        auto sprite = engine::Sprite::createWithSpriteFrameName(atlas.names[size_t(s.frame)]);
        sprite->setPosition(s.x, s.y);
        sprite->setScale(s.scale);
        sprite->setRotation(s.rotation);
        sprite->setOpacity(s.opacity);
        // Sprites are added in the order in which RawLoop draws them, which matters wherever two
        // overlap.
        scene->addChild(sprite);
    }
    return scene;
}

SharedTarget::SharedTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Each step needs the one before it, so a failure leaves the later members null, and the
    // destructor copes with any such stage. Drawing and reading pixels need all three.
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_) engine_ = std::make_unique<engine::SdlRenderer>(sdl_);
}

SharedTarget::~SharedTarget() {
    engine_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SharedTarget::drawTree(engine::Node& root, double pixelsPerUnit) {
    engine_->setViewport(pixelsPerUnit, surface_->h);
    engine_->drawFrame(root, {0, 0, 0, 255});
    // SDL may hold drawing commands back in a queue. Without the flush, pixels() could read the
    // surface before they are carried out.
    SDL_RenderFlush(sdl_);
}

std::vector<uint32_t> SharedTarget::pixels() const {
    std::vector<uint32_t> out(size_t(surface_->w) * size_t(surface_->h));
    // Copies row by row to leave out any padding at the row ends, so that two pictures can be
    // compared index by index.
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(out.data() + size_t(y) * size_t(surface_->w),
                    static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch,
                    size_t(surface_->w) * 4);
    return out;
}

RawLoop::RawLoop(SDL_Renderer* renderer, const Atlas& atlas, SpriteSet set,
                 const std::vector<PlacedSprite>& sprites)
    : renderer_(renderer), turned_(set == SpriteSet::Turned) {
    // The texture's state is set once here. For an axis-aligned set, draw() does not touch it
    // again.
    texture_ = SDL_CreateTextureFromSurface(renderer, atlas.texture->surface());
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    const int height = [&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }();
    for (const auto& s : sprites) {
        const SDL_Rect src = atlas.rects[size_t(s.frame)];
        const double w = src.w * s.scale, h = src.h * s.scale;
        // A sprite's position is its centre with y up, while SDL wants the top left corner with y
        // down. On a target 1280 high, a 64-pixel sprite at y = 100 gets its top at 1280 - 100 -
        // 32 = 1148.
        const double left = s.x - w / 2, top = height - s.y - h / 2;
        src_.push_back(src);
        // Only the lists for this set are filled. Their entries share an index with `src_`, so
        // draw() can step through them together.
        if (turned_) {
            dstF_.push_back({float(left), float(top), float(w), float(h)});
            angle_.push_back(s.rotation);
            alpha_.push_back(s.opacity);
        } else {
            dst_.push_back({int(std::lround(left)), int(std::lround(top)), int(std::lround(w)),
                            int(std::lround(h))});
        }
    }
}

RawLoop::~RawLoop() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void RawLoop::draw() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const size_t n = src_.size();
    if (turned_) {
        for (size_t i = 0; i < n; ++i) {
            SDL_SetTextureAlphaMod(texture_, alpha_[i]);
            // The null centre makes SDL turn the sprite about the middle of its rectangle, the
            // same point it was placed by.
            SDL_RenderCopyExF(renderer_, texture_, &src_[i], &dstF_[i], angle_[i], nullptr,
                              SDL_FLIP_NONE);
        }
    } else {
        for (size_t i = 0; i < n; ++i) SDL_RenderCopy(renderer_, texture_, &src_[i], &dst_[i]);
    }
    SDL_RenderFlush(renderer_);
}

long differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // Pictures of unequal size count as different throughout, with the larger size as the result.
    if (a.size() != b.size()) return long(std::max(a.size(), b.size()));
    long n = 0;
    // A pixel counts once, however many of its channels differ and by however much.
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace bench
