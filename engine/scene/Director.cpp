#include "engine/scene/Director.h"

#include "engine/assets/Texture.h"
#include "engine/events/Events.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

Director::Director(Size designSize)
    : design_(designSize), screen_(designSize), visible_(designSize) {}

void Director::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screen_ = Size(width, height);
    visible_ = Size(design_.height * double(width) / double(height), design_.height);
    if (running_) running_->setContentSize(visible_);
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (running_) return replaceScene(std::move(scene));
    pending_ = std::move(scene);
    applyPendingScene();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (scene) pending_ = std::move(scene);
}

void Director::applyPendingScene() {
    // A scene's exit or enter may ask for another replacement; it then follows in turn.
    for (int guard = 0; pending_ && guard < 16; ++guard) {
        std::shared_ptr<Scene> next = std::move(pending_);
        pending_.reset();
        std::shared_ptr<Scene> old = std::move(running_);
        if (old) {
            old->exitTree();
            old->cleanupTree();
        }
        running_ = next;
        running_->setContentSize(visible_);
        runtime().events().setRoot(running_.get());
        old.reset();  // released with every node it built
        // What only the old scene showed goes with it; the new one holds what it shows.
        runtime().textures().releaseUnused();
        running_->enterTree();
    }
}

void Director::end() {
    pending_.reset();
    if (!running_) return;
    std::shared_ptr<Scene> old = std::move(running_);
    old->exitTree();
    old->cleanupTree();
    runtime().events().setRoot(nullptr);
}

}  // namespace engine
