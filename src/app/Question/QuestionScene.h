#pragma once
// The picture quiz (not built yet: the home item and the Android back key lead to the house).
#include "engine/scene/Scene.h"

class QuestionScene : public engine::Scene {
public:
    QuestionScene();
    void onEnter() override;

private:
    void backToHome();
};
