/*
 * Starts the app, switches scenes by name and holds the state of the current run. run adds the
 * resource path before entering the first scene, so lookups made while that scene is built can use
 * it.
 */
#include "app/MyApp.h"

#include <functional>
#include <map>
#include <memory>

#include "app/Question/QuestionScene.h"
#include "app/scenes/HouseScene.h"
#include "app/scenes/LoadingScene.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"
#include "game/RunState.h"

namespace {
std::unique_ptr<RunState> gRun;
}  // namespace

void MyApp::run() {
    engine::files().addSearchPath("res/");
    enterScene("LoadingScene");
}

bool MyApp::enterScene(const std::string& name) {
    // The table holds builders, not scenes, so only the requested scene is constructed, and afresh
    // on each entry.
    static const std::map<std::string, std::function<std::shared_ptr<engine::Scene>()>> kScenes = {
        {"LoadingScene", [] { return std::make_shared<LoadingScene>(); }},
        {"HouseScene", [] { return std::make_shared<HouseScene>(); }},
        {"QuestionScene", [] { return std::make_shared<QuestionScene>(); }},
    };
    auto it = kScenes.find(name);
    if (it == kScenes.end()) {
        engine::log("no scene named " + name);
        return false;
    }
    auto& director = engine::director();
    auto scene = it->second();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    return true;
}

RunState& runState() {
    // Created on first use if no run has begun. The reference returned is good only until the next
    // startRun, which destroys the object behind it.
    if (!gRun) MyApp::startRun();
    return *gRun;
}

void MyApp::startRun() { gRun = std::make_unique<RunState>(); }
