#pragma once
// One worker thread that decodes pictures ahead of need. Decoded surfaces wait in a queue
// until the main thread takes them; nothing else is shared with the worker.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine {

class TexturePreloader {
public:
    TexturePreloader();
    ~TexturePreloader();  // stops the worker; undelivered surfaces are freed

    // name: the cache key; fullPath: the file to decode.
    void enqueue(std::string name, std::string fullPath);
    // Decoded pictures so far (surfaces owned by the caller; null for a file that failed).
    std::vector<std::pair<std::string, SDL_Surface*>> takeDone();
    size_t pending() const;
    // Blocks until everything queued is decoded.
    void waitIdle();

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<std::string, std::string>> todo_;
    std::vector<std::pair<std::string, SDL_Surface*>> done_;
    size_t inFlight_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
