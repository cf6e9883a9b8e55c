#pragma once
// The more-apps sign on the title screen (product icons not built yet: it shows the default
// icon and runs its tap action).
#include <functional>

#include "engine/scene/Scene.h"

class BRMoreLayer : public engine::Layer {
public:
    explicit BRMoreLayer(std::function<void()> callBack);
};
