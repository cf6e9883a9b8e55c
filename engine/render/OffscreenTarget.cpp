/*
 * Draws a node tree into an SDL surface and gives the result back as a pixel, a texture or a PNG.
 * Drawing goes through SdlRenderer, while clear, pixel, snapshot and savePng work on the surface's
 * memory directly. Saving encodes into a string through a hand-made SDL stream, and only a
 * finished picture is handed to FileUtils, so an encoding error leaves the old file alone.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

// Each failure returns early and leaves renderer_ null, which isValid reports. draw then does
// nothing, but renderer() must not be called on such a target.
OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) return;
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
}

OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();  // its textures belong to sdl_
    // The software renderer draws into surface_, so it has to go before the surface does.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::draw(Node& root, double pixelsPerUnit, Color4B clear) {
    if (!renderer_) return;
    renderer_->setViewport(pixelsPerUnit, height_);
    renderer_->drawFrame(root, clear);
    // SDL may queue draw commands; without the flush the surface could still hold the old picture
    // when pixel or savePng reads it.
    SDL_RenderFlush(sdl_);
}

void OffscreenTarget::clear(Color4B color) {
    if (!surface_) return;
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a));
}

Color4B OffscreenTarget::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    Uint32 value = 0;
    // Rows lie `pitch` bytes apart, which may be more than width * 4: with a pitch of 400, pixel
    // (3, 2) starts at byte 812.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    std::memcpy(&value, row + x * 4, 4);
    Color4B c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenTarget::savePng(const std::string& path, const FileUtils& files) const {
    return surface_ && saveSurfaceAsPng(surface_, path, files);
}

TexturePtr OffscreenTarget::snapshot() const {
    if (!surface_) return nullptr;
    SDL_Surface* copy = SDL_DuplicateSurface(surface_);
    return copy ? std::make_shared<Texture>(copy) : nullptr;
}

namespace {

// An SDL stream that collects what is written into a string.
struct MemoryStream {
    std::string data;
    size_t position = 0;
};

MemoryStream& streamOf(SDL_RWops* rw) {
    return *static_cast<MemoryStream*>(rw->hidden.unknown.data1);
}

Sint64 streamSize(SDL_RWops* rw) { return Sint64(streamOf(rw).data.size()); }

Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& s = streamOf(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? Sint64(s.position)
                                          : Sint64(s.data.size());
    // Only a position before the start is refused. One past the end is allowed, and streamWrite
    // fills the gap with zero bytes.
    if (base + offset < 0) return -1;
    s.position = size_t(base + offset);
    return Sint64(s.position);
}

size_t streamRead(SDL_RWops* rw, void* out, size_t size, size_t count) {
    MemoryStream& s = streamOf(rw);
    if (size == 0 || s.position >= s.data.size()) return 0;
    // Reads whole items only: 10 bytes left at size 4 give 2 items, and 2 bytes stay unread.
    size_t n = std::min(count, (s.data.size() - s.position) / size);
    std::memcpy(out, s.data.data() + s.position, n * size);
    s.position += n * size;
    return n;
}

size_t streamWrite(SDL_RWops* rw, const void* in, size_t size, size_t count) {
    MemoryStream& s = streamOf(rw);
    size_t bytes = size * count;
    if (s.data.size() < s.position + bytes) s.data.resize(s.position + bytes);
    std::memcpy(s.data.data() + s.position, in, bytes);
    s.position += bytes;
    return count;
}

int streamClose(SDL_RWops* rw) {
    // Frees the SDL handle only; the string belongs to saveSurfaceAsPng, which still needs it
    // after the close.
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool saveSurfaceAsPng(SDL_Surface* surface, const std::string& path, const FileUtils& files) {
    MemoryStream stream;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = streamSize;
    rw->seek = streamSeek;
    rw->read = streamRead;
    rw->write = streamWrite;
    rw->close = streamClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    // With freedst set, SDL_image closes rw itself, so rw must not be used after this call.
    const bool encoded = IMG_SavePNG_RW(surface, rw, /*freedst=*/1) == 0;
    if (!encoded || stream.data.empty()) {
        log("[render] cannot encode " + path + " as PNG (" + IMG_GetError() + ")");
        return false;
    }
    if (!files.writeFileAtomically(path, stream.data)) {
        log("[render] cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
