#include "engine/assets/TexturePreloader.h"

#include <SDL.h>

#include "engine/assets/PictureReader.h"

namespace engine {

TexturePreloader::TexturePreloader() {
    worker_ = std::thread([this] {
        run();
        // SDL keeps per-thread state (its error text) that only its own threads free.
        SDL_TLSCleanup();
    });
}

TexturePreloader::~TexturePreloader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        // Queued jobs are dropped, but a decode already under way runs to its end before join
        // returns.
        todo_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    worker_.join();
}

void TexturePreloader::enqueue(std::string name, std::string fullPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        todo_.emplace_back(std::move(name), std::move(fullPath));
    }
    wake_.notify_one();
}

std::vector<std::pair<std::string, DecodedPicture>> TexturePreloader::takeDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(done_, {});
}

// Counts results not yet taken, so it can stay above zero after waitIdle returns.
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
        // Decoding runs unlocked, so that enqueue and takeDone need not wait for it.
        lock.unlock();
        // A failure is reported when a screen asks for the picture, on the main thread.
        DecodedPicture picture = readPictureFile(path);
        lock.lock();
        --inFlight_;
        done_.emplace_back(std::move(name), std::move(picture));
        if (todo_.empty() && inFlight_ == 0) idle_.notify_all();
    }
}

}  // namespace engine
