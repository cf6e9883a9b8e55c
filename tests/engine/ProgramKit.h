#pragma once
// Shared steps of the desktop program's tests: its command line run in this process, a
// temporary folder, the pictures it saves, and a scene that records its input and frames.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "InputRecorder.h"
#include "engine/platform/DesktopApp.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

namespace programkit {

inline const engine::DesktopAppInfo& testApp() {
    static const engine::DesktopAppInfo app = [] {
        engine::DesktopAppInfo a;
        a.config.appName = "engine-test";
        a.config.appTitle = "Engine test";
        a.config.designSize = {2280, 1280};
        a.version = "9.8.7";
        return a;
    }();
    return app;
}

// A command line, as main() would get it.
struct Args {
    std::vector<std::string> words;
    std::vector<char*> argv;
    explicit Args(std::vector<std::string> w) : words(std::move(w)) {
        words.insert(words.begin(), "pellamoor");
        for (auto& s : words) argv.push_back(s.data());
        argv.push_back(nullptr);
    }
    int run(const engine::StartGame& start, const engine::DesktopAppInfo& app = testApp()) {
        return engine::runDesktop(int(words.size()), argv.data(), app, start);
    }
};

class ProgramTest : public ::testing::Test {
protected:
    std::string dir = testkit::makeTempDir("pellamoor-program");
    ~ProgramTest() override { std::filesystem::remove_all(dir); }

    std::string writeScript(const std::string& text) {
        std::string path = dir + "script.txt";
        std::ofstream(path) << text;
        return path;
    }

    static engine::Color4B pictureCentre(const std::string& path) {
        const testkit::Picture pic = testkit::readPicture(path);
        return pic.empty() ? engine::Color4B{0, 0, 0, 0} : pic.at(pic.width / 2, pic.height / 2);
    }
};

// A scene that records its input over a green background and notes every frame's length.
struct Recording {
    std::vector<testkit::InputRecord> input;
    double longestFrame = 0;
    double endTime = 0;
    int frames = 0;
};

inline std::shared_ptr<engine::Scene> recordingScene(Recording& rec) {
    auto scene = std::make_shared<testkit::InputRecorderScene>(rec.input);
    scene->addChild(engine::LayerColor::create({0, 200, 0, 255}));
    scene->schedule(
        [&rec](double dt) {
            rec.longestFrame = std::max(rec.longestFrame, dt);
            rec.endTime = engine::runtime().simulatedTime();
            ++rec.frames;
        },
        "frames");
    return scene;
}

}  // namespace programkit
