#include "engine/assets/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::atomic<size_t> gLiveTextures{0};
}

Texture::Texture(SDL_Surface* surface, std::string path) : path_(std::move(path)) {
    ++gLiveTextures;
    if (!surface) return;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    --gLiveTextures;
    uploads_.clear();
    if (surface_) SDL_FreeSurface(surface_);
}

size_t Texture::liveCount() { return gLiveTextures.load(); }

Texture::Upload* Texture::upload(const void* renderer) const {
    auto it = uploads_.find(renderer);
    return it == uploads_.end() ? nullptr : it->second.get();
}

void Texture::setUpload(const void* renderer, std::unique_ptr<Upload> upload) const {
    if (upload)
        uploads_[renderer] = std::move(upload);
    else
        uploads_.erase(renderer);
}

TexturePtr loadTextureFile(const std::string& fullPath) {
    SDL_Surface* s = IMG_Load(fullPath.c_str());
    if (!s) return nullptr;
    auto tex = std::make_shared<Texture>(s, fullPath);
    if (!tex->surface()) return nullptr;
    return tex;
}

TexturePtr TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    std::string full = runtime().files().fullPathForFilename(name);
    if (full.empty()) {
        log("file not found: " + name);
        return nullptr;
    }
    auto tex = loadTextureFile(full);
    if (!tex) {
        log("cannot decode picture " + name + ": " + IMG_GetError());
        return nullptr;
    }
    cache_[name] = tex;
    return tex;
}

TexturePtr TextureCache::get(const std::string& name) const {
    auto it = cache_.find(name);
    return it == cache_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const std::string& name) { cache_.erase(name); }

}  // namespace engine
