#include "engine/scene/Scene.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
void spanVisibleArea(Node& n) {
    n.setIgnoreAnchorPointForPosition(true);
    n.setAnchorPoint({0, 0});
    if (Runtime* rt = Runtime::current()) n.setContentSize(rt->director().getVisibleSize());
}
}  // namespace

Scene::Scene() { spanVisibleArea(*this); }

Layer::Layer() { spanVisibleArea(*this); }

LayerColor::LayerColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

LayerColor::LayerColor(Color4B color, double width, double height) : LayerColor(color) {
    setContentSize({width, height});
}

void LayerColor::draw(Renderer& renderer, const Affine& world, double opacity) {
    const Color3B& c = getColor();
    renderer.fillRect(getContentSize(), world, {c.r, c.g, c.b, 255}, opacity);
}

}  // namespace engine
