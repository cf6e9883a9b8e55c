#pragma once
// The opening: the animation with its music over a light-blue background; at the end of its
// first loop the house follows and, on Android, the host shows a full-screen advert.
#include "engine/scene/Scene.h"

class LoadingScene : public engine::Scene {
public:
    LoadingScene();
    void loadResource();
    void onEnter() override;

private:
    // The house follows; on Android the host shows a full-screen advert.
    static void handOver();
};
