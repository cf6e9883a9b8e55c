/*
 * Hands out offscreen targets by exact pixel size from a short list kept in order of use, making
 * one on a miss and dropping the one unused longest.
 */
#include "engine/render/ShotTargets.h"

#include <algorithm>

#include "engine/render/OffscreenTarget.h"

namespace engine {

ShotTargets::ShotTargets() = default;
ShotTargets::~ShotTargets() = default;

OffscreenTarget* ShotTargets::target(int width, int height) {
    auto it = std::find_if(targets_.begin(), targets_.end(), [&](const auto& t) {
        return t->width() == width && t->height() == height;
    });
    if (it != targets_.end()) {
        std::rotate(it, it + 1, targets_.end());
        return targets_.back().get();
    }
    auto made = std::make_unique<OffscreenTarget>(width, height);
    if (!made->isValid()) return nullptr;
    // Evicting only once the new target is valid means a failed request loses none of the kept
    // ones.
    if (targets_.size() == kKept) targets_.erase(targets_.begin());
    targets_.push_back(std::move(made));
    return targets_.back().get();
}

}  // namespace engine
