#pragma once
// Scenes, layers and colour layers span the visible area with their lower-left corner at
// their position.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

class Layer : public Node {
public:
    Layer();
    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }
};

class LayerColor : public Layer {
public:
    explicit LayerColor(Color4B color);
    LayerColor(Color4B color, double width, double height);
    static std::shared_ptr<LayerColor> create(Color4B color) {
        return std::make_shared<LayerColor>(color);
    }
    void draw(Renderer& renderer, const Affine& world, double opacity) override;
};

}  // namespace engine
