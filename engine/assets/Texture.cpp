/*
 * Holds decoded pictures as textures and shares them by name. TextureCache::addImage first takes
 * in what the preloader has finished, then looks in the cache, and only then finds and decodes the
 * file on the calling thread. preloadFolder queues a folder's pictures, and collectPreloaded later
 * makes cached textures of the results. A Texture owns its surface and its uploads, which are kept
 * per renderer.
 */
#include "engine/assets/Texture.h"

#include <SDL.h>

#include <atomic>
#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureReader.h"
#include "engine/assets/TexturePreloader.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Atomic, so the count stays right when textures are made and destroyed on different threads.
std::atomic<size_t> gLiveTextures{0};

bool allAlphaFull(const SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    // One AND per pixel, a test per row: the alpha bytes of a row all 255 or not.
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        // One alpha of 254 makes this 254, and no later pixel can set the lost bit again.
        Uint8 all = 255;
        for (int x = 0; x < s->w; ++x) all &= row[x * 4 + 3];
        if (all != 255) return false;
    }
    return true;
}
}  // namespace

// Takes ownership of the surface, which is freed here if it has to be converted. When the
// conversion fails, the texture is left without a surface.
Texture::Texture(SDL_Surface* surface, std::string path, bool knownOpaque)
    : path_(std::move(path)) {
    ++gLiveTextures;
    if (knownOpaque) opaque_ = true;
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
    // Members are destroyed only after this body, so without the clear the uploads would outlive
    // the surface.
    uploads_.clear();
    if (surface_) SDL_FreeSurface(surface_);
}

size_t Texture::liveCount() { return gLiveTextures.load(); }

bool Texture::isOpaque() const {
    if (!surface_) return false;
    // Pixels are scanned at most once; the answer is kept, so later changes to the surface would
    // not be noticed.
    if (!opaque_) opaque_ = allAlphaFull(surface_);
    return *opaque_;
}

Texture::Upload* Texture::upload(const void* renderer) const {
    auto it = uploads_.find(renderer);
    return it == uploads_.end() ? nullptr : it->second.get();
}

// A null upload removes the renderer's entry.
void Texture::setUpload(const void* renderer, std::unique_ptr<Upload> upload) const {
    if (upload)
        uploads_[renderer] = std::move(upload);
    else
        uploads_.erase(renderer);
}

TexturePtr loadTextureFile(const std::string& fullPath, std::string* why, int maxSide) {
    DecodedPicture picture = readPictureFile(fullPath, maxSide);
    if (!picture.surface) {
        if (why) *why = picture.error;
        return nullptr;
    }
    // release() passes the surface to the Texture, which frees it from then on.
    return std::make_shared<Texture>(picture.surface.release(), fullPath, picture.opaque);
}

// Defined here, where TexturePreloader is a complete type, as destroying the preloader requires.
TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TexturePtr TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    // Collecting first saves decoding a picture the preloader has already finished. One still
    // queued is decoded below.
    if (preloader_) collectPreloaded();
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    std::string full = runtime().files().fullPathForFilename(name);
    if (full.empty()) {
        log("file not found: " + name);
        return nullptr;
    }
    std::string why;
    auto tex = loadTextureFile(full, &why);
    if (!tex) {
        log("cannot decode picture " + name + ": " + why);
        return nullptr;
    }
    // Keyed by the name asked for, not the full path, so two names for one file give two textures.
    cache_[name] = tex;
    return tex;
}

TexturePtr TextureCache::get(const std::string& name) const {
    auto it = cache_.find(name);
    return it == cache_.end() ? nullptr : it->second;
}

// Holders keep their texture; the next addImage of this name decodes the file again.
void TextureCache::removeTexture(const std::string& name) { cache_.erase(name); }

size_t TextureCache::releaseUnused() {
    size_t released = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 means that only the cache holds the texture. Preloaded names stay even when
        // unused, as nobody may have asked for them yet.
        if (it->second.use_count() == 1 && !preloaded_.count(it->first)) {
            it = cache_.erase(it);  // with its copies on every renderer
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

void TextureCache::preloadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::string base = folder;
    if (!base.empty() && base.back() == '/') base.pop_back();
    std::string root;
    for (const auto& search : runtime().files().getSearchPaths()) {
        std::error_code ec;
        // The first search path that has the folder wins; folders of the same name under later
        // paths are not merged in.
        if (fs::is_directory(search + base, ec)) {
            root = search + base;
            break;
        }
    }
    if (root.empty()) {
        log("no folder to preload: " + folder);
        return;
    }
    if (!preloader_) preloader_ = std::make_unique<TexturePreloader>();
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file() ||
            pictureFormatOfName(it->path().filename().string()) == PictureFormat::Unknown)
            continue;
        // Builds the name that addImage will be asked for: with base "ui" and root "data/ui", the
        // file "data/ui/a/b.png" becomes "ui/a/b.png".
        std::string name = base + "/" + fs::relative(it->path(), root).generic_string();
        // Marked even when already cached, so that releaseUnused keeps it from now on.
        preloaded_.insert(name);
        if (!cache_.count(name)) preloader_->enqueue(name, it->path().string());
    }
}

void TextureCache::collectPreloaded() {
    if (!preloader_) return;
    // A name cached in the meantime keeps its texture and the preloaded copy is dropped, so the
    // cache goes on sharing the one already handed out.
    for (auto& [name, picture] : preloader_->takeDone()) {
        // A broken file is reported when a screen asks for it.
        if (!picture.surface || cache_.count(name)) continue;
        cache_[name] = std::make_shared<Texture>(picture.surface.release(), name, picture.opaque);
    }
}

void TextureCache::finishPreloads() {
    if (!preloader_) return;
    // Waiting comes before collecting; the other way round, pictures finished during the wait
    // would stay out of the cache.
    preloader_->waitIdle();
    collectPreloaded();
}

size_t TextureCache::pendingPreloads() const { return preloader_ ? preloader_->pending() : 0; }

}  // namespace engine
