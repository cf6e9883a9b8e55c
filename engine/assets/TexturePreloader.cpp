#include "engine/assets/TexturePreloader.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

TexturePreloader::TexturePreloader() {
    // The decoders initialise lazily and not thread-safely: do it here, on the main thread.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    worker_ = std::thread([this] { run(); });
}

TexturePreloader::~TexturePreloader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        todo_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    worker_.join();
    for (auto& [name, surface] : done_)
        if (surface) SDL_FreeSurface(surface);
}

void TexturePreloader::enqueue(std::string name, std::string fullPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        todo_.emplace_back(std::move(name), std::move(fullPath));
    }
    wake_.notify_one();
}

std::vector<std::pair<std::string, SDL_Surface*>> TexturePreloader::takeDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(done_, {});
}

size_t TexturePreloader::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return todo_.size() + inFlight_ + done_.size();
}

void TexturePreloader::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (todo_.empty() && inFlight_ == 0); });
}

void TexturePreloader::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !todo_.empty(); });
        if (stop_) return;
        auto [name, path] = std::move(todo_.front());
        todo_.pop_front();
        ++inFlight_;
        lock.unlock();
        SDL_Surface* raw = IMG_Load(path.c_str());
        SDL_Surface* surface =
            raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        lock.lock();
        --inFlight_;
        done_.emplace_back(std::move(name), surface);
        if (todo_.empty() && inFlight_ == 0) idle_.notify_all();
    }
}

}  // namespace engine
