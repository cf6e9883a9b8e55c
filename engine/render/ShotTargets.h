#pragma once
// The offscreen targets that screenshots and render-to-texture draw into. One target of each
// size (the two last used) lives for the whole run with the pictures uploaded to it, so a
// shot uploads only the pictures it has not drawn before.
#include <memory>
#include <vector>

namespace engine {

class OffscreenTarget;

class ShotTargets {
public:
    ShotTargets();
    ~ShotTargets();
    ShotTargets(const ShotTargets&) = delete;
    ShotTargets& operator=(const ShotTargets&) = delete;

    // A target of that size, kept from an earlier shot when there is one; null when none can
    // be made.
    OffscreenTarget* target(int width, int height);

private:
    static constexpr size_t kKept = 2;                       // the screen's size and the photo's
    std::vector<std::unique_ptr<OffscreenTarget>> targets_;  // the last used last
};

}  // namespace engine
