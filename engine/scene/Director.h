#pragma once
// Holds the running scene and the visible area in design space (the design height is fixed;
// the visible width follows the screen's aspect ratio). A replacement asked for inside a handler
// takes effect once the handler has returned.
#include <memory>

#include "engine/core/Geometry.h"

namespace engine {

class Scene;

class Director {
public:
    // The game's design space; the screen starts at one pixel per unit.
    explicit Director(Size designSize);

    Size getDesignSize() const { return design_; }
    // Screen size in pixels; the visible area follows from it.
    void setScreenSize(int width, int height);
    Size getScreenSize() const { return screen_; }
    Size getVisibleSize() const { return visible_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // Design units per screen pixel is 1 / this.
    double getContentScale() const { return screen_.height / design_.height; }

    // The first scene starts at once; later ones replace the running scene after the current
    // handler (at the next applyPendingScene).
    void runWithScene(std::shared_ptr<Scene> scene);
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool hasPendingScene() const { return pending_ != nullptr; }

    // Old scene: onExit, its actions, timers and listeners cancelled, released, with the
    // pictures only it held; then the new scene's onEnter.
    void applyPendingScene();
    // Ends the running scene (exit and cleanup), as at shutdown.
    void end();

private:
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> pending_;
    Size design_;
    Size screen_;
    Size visible_;
};

}  // namespace engine
