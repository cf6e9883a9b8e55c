#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

bool renderNodeToPng(Node& root, Size designSize, const std::string& path) {
    OffscreenTarget target(int(std::lround(designSize.width)), int(std::lround(designSize.height)));
    if (!target.isValid()) return false;
    target.draw(root, 1.0);
    return target.savePng(path);
}

bool saveScreenshot(const std::string& path) {
    Director& d = director();
    const Size screen = d.getScreenSize();
    OffscreenTarget target(int(std::lround(screen.width)), int(std::lround(screen.height)));
    if (!target.isValid()) return false;
    if (Scene* scene = d.getRunningScene()) target.draw(*scene, d.getContentScale());
    return target.savePng(path);
}

}  // namespace engine
