#include "app/GameDriver.h"

#include "app/MyApp.h"
#include "app/R.h"
#include "config/Config.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"

namespace testkit {

DriverOptions GameDriver::forTheGame(DriverOptions options) {
    options.appName = config::kAppName;
    options.design = {config::kDesignWidth, config::kDesignHeight};
    return options;
}

GameDriver::GameDriver(DriverOptions options) : Driver(forTheGame(std::move(options))) {
    MyApp::startRun();
    engine::files().addSearchPath("res/");
    // Off Android the sign asks the machine whether it is online: the tests say no, so no test
    // sends requests into the machine's network. Tests of the client say otherwise.
    engine::runtime().http().setConnectivityOverride(false);
}

engine::Vec2 GameDriver::centreOf(const engine::Node& node) {
    const auto& s = node.getContentSize();
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

void GameDriver::tapNode(const engine::Node& node) {
    engine::Vec2 p = centreOf(node);
    tap(p.x, p.y);
}

std::vector<std::string> atlasFrameNames(const std::string& plistKey) {
    std::vector<std::string> names;
    const engine::Value atlas = engine::readPlistFile(R::plist(plistKey));
    for (auto& [name, frame] : atlas["frames"].asMap()) names.push_back(name);
    return names;
}

}  // namespace testkit
