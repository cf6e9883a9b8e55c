/*
 * Takes a picture of a node tree or of the running scene: both functions fetch a target of the
 * right size from the runtime, draw into it and save it as PNG. They return false when there is no
 * target or the save fails.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ShotTargets.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
OffscreenTarget* shotTarget(double width, double height) {
    // Rounds to whole pixels, so a width of 719.6 becomes 720 and is not cut to 719.
    return runtime().shotTargets().target(int(std::lround(width)), int(std::lround(height)));
}
}  // namespace

bool renderNodeToPng(Node& root, Size designSize, const std::string& path) {
    OffscreenTarget* target = shotTarget(designSize.width, designSize.height);
    if (!target) return false;
    target->draw(root, 1.0);
    return target->savePng(path, files());
}

bool saveScreenshot(const std::string& path) {
    Director& d = director();
    const Size screen = d.getScreenSize();
    OffscreenTarget* target = shotTarget(screen.width, screen.height);
    if (!target) return false;
    if (Scene* scene = d.getRunningScene())
        target->draw(*scene, d.getContentScale());
    else
        target->clear({0, 0, 0, 0});  // nothing running: an empty picture
    return target->savePng(path, files());
}

}  // namespace engine
