#pragma once
// The headless driver: a fresh engine runtime per test, simulated time, and input in design
// units (x from the visible left edge, y from the bottom edge).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/events/Events.h"
#include "engine/host/Host.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace testkit {

struct DriverOptions {
    int width = 2280;
    int height = 1280;
    bool android = false;
    bool offline = false;
    std::optional<int64_t> clock{};
    std::string resourceRoot{};  // empty: the generated res/ of the build
    std::string writableDir{};   // empty: a fresh temporary folder, removed afterwards
    bool echo = false;           // also print console lines
    // The app under test: the game's tests take the game's (GameDriver); the engine's tests run
    // an app of their own, one design unit to the pixel of the default screen.
    std::string appName = "engine-test";
    engine::Size design{2280, 1280};
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    engine::Runtime& rt() { return *runtime_; }
    const std::string& writableDir() const { return writable_; }

    // Makes the scene the running one at once (the first scene, or a replacement).
    void enter(std::shared_ptr<engine::Scene> scene);
    engine::Scene* scene() const;

    // Advances simulated time in frames of at most 1/60 s.
    void advance(double seconds);
    void frames(int count, double dt = 1.0 / 60);

    void tap(double x, double y, int id = 0);
    void down(double x, double y, int id = 0);
    void move(double x, double y, int id = 0);
    void up(double x, double y, int id = 0);
    void cancel(double x, double y, int id = 0);
    // Down, `steps` moves over `seconds`, up.
    void swipe(double x1, double y1, double x2, double y2, double seconds = 0.2, int steps = 10);
    void key(engine::KeyCode key);

    // Depth-first search of the running scene for the first node with the tag.
    engine::Node* find(int tag) const;
    template <class T>
    T* find(int tag) const {
        return dynamic_cast<T*>(find(tag));
    }

    const std::vector<std::string>& console() const;
    bool consoleHas(const std::string& text) const;  // a line containing text
    size_t consoleCount(const std::string& exactLine) const;
    void clearConsole();

    const std::vector<engine::AudioCall>& audioCalls() const;
    // Paths played by the op ("playEffect", "playMusic", ...), in order.
    std::vector<std::string> played(const std::string& op = "playEffect") const;
    void clearAudio();
    const std::vector<engine::HostCallRecord>& hostCalls() const;
    std::vector<std::string> hostMethods() const;
    const std::vector<engine::AnalyticsEvent>& analyticsEvents() const;
    // The same as (kind, level) pairs, easy to compare with a table.
    using AnalyticsLog = std::vector<std::pair<std::string, std::string>>;
    AnalyticsLog analyticsLog() const;

private:
    std::unique_ptr<engine::Runtime> runtime_;
    std::string writable_;
    bool ownsWritable_ = false;
};

// The generated resource folder of the build.
std::string resourceDir();
// A fresh empty temporary folder (the caller removes it).
std::string makeTempDir(const std::string& prefix = "pellamoor-test");

}  // namespace testkit
