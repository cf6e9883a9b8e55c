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

#include "engine/assets/PictureReader.h"

namespace engine {

class TexturePreloader {
public:
    TexturePreloader();
    ~TexturePreloader();  // stops the worker; undelivered pictures are freed

    // name: the cache key; fullPath: the file to decode.
    void enqueue(std::string name, std::string fullPath);
    // Decoded pictures so far (null surfaces for files that failed).
    std::vector<std::pair<std::string, DecodedPicture>> takeDone();
    size_t pending() const;
    // Blocks until everything queued is decoded.
    void waitIdle();

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<std::string, std::string>> todo_;
    std::vector<std::pair<std::string, DecodedPicture>> done_;
    size_t inFlight_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
