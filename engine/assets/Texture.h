#pragma once
// A decoded picture. Pixels are decoded by the picture reader even headless, so sizes are real;
// the renderer uploads them when it first draws the texture.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/PictureReader.h"

struct SDL_Surface;

namespace engine {

class Texture {
public:
    // Takes ownership of the surface (converted to RGBA32). `knownOpaque`: every pixel is known
    // to have full alpha, which spares looking.
    explicit Texture(SDL_Surface* surface, std::string path = "", bool knownOpaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    SDL_Surface* surface() const { return surface_; }
    // Whether every pixel has full alpha, so that drawing it at full opacity replaces what lies
    // below; worked out on the first ask. False without pixels.
    bool isOpaque() const;

    // Per-renderer upload slot, owned by the render backend.
    struct Upload {
        virtual ~Upload() = default;
    };
    Upload* upload(const void* renderer) const;
    void setUpload(const void* renderer, std::unique_ptr<Upload> upload) const;

    static size_t liveCount();

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string path_;
    mutable std::optional<bool> opaque_;
    mutable std::unordered_map<const void*, std::unique_ptr<Upload>> uploads_;
};

using TexturePtr = std::shared_ptr<Texture>;

class TexturePreloader;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Finds the file through the search paths; a missing or undecodable file prints one
    // console line and yields null.
    TexturePtr addImage(const std::string& name);
    TexturePtr get(const std::string& name) const;
    void removeTexture(const std::string& name);
    void removeAll() { cache_.clear(); }
    size_t count() const { return cache_.size(); }
    // Drops the pictures that nothing but the cache holds, except the preloaded ones, which
    // stay for the whole run; the director calls it when a scene has been replaced. Returns
    // how many went.
    size_t releaseUnused();

    // Decodes every picture below a folder (found through the search paths) on a worker
    // thread, so that screens built later do not spend their first frame decoding. Names are
    // the folder joined with each file's path below it, as screens name them. They are kept
    // for the whole run.
    void preloadFolder(const std::string& folder);
    // Takes in what the worker has decoded; the runtime calls it at the start of each frame.
    void collectPreloaded();
    size_t pendingPreloads() const;
    // Waits for the worker, then takes everything in (tests, and a screen that needs it all).
    void finishPreloads();

private:
    std::unordered_map<std::string, TexturePtr> cache_;
    std::unordered_set<std::string> preloaded_;
    std::unique_ptr<TexturePreloader> preloader_;
};

// Decodes a picture file through the picture reader (engine/assets/PictureReader.h); null when
// it cannot, with the reason in `why`. `maxSide` may lower the reader's side cap.
TexturePtr loadTextureFile(const std::string& fullPath, std::string* why = nullptr,
                           int maxSide = kMaxPictureSide);

}  // namespace engine
