/*
 * Formats touches and keys as short strings and appends them to a vector owned by the caller, so a
 * test can compare a whole input history at once. The listeners are registered when the scene
 * enters, so nothing is recorded before that. Each callback goes through note() or noteKey(),
 * which stamp the record with the runtime's simulated time; whats() drops the times where only the
 * order matters.
 */
#pragma once
// A scene that writes down every touch and key it gets, with the simulated time.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Events.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace testkit {

struct InputRecord {
    std::string what;  // "began 0 100,200" (point rounded to whole units), "released back"
    double time = 0;
};

class InputRecorderScene : public engine::Scene {
public:
    // Keeps a reference, so the vector must outlive the scene.
    explicit InputRecorderScene(std::vector<InputRecord>& out) : out_(out) {}

    void onEnter() override {
        using namespace engine;
        auto touches = std::make_shared<TouchListener>();
        // The comma expression notes the touch and then returns true, so this listener turns no
        // touch down.
        touches->onTouchBegan = [this](Touch& t) { return note("began", t), true; };
        touches->onTouchMoved = [this](Touch& t) { note("moved", t); };
        touches->onTouchEnded = [this](Touch& t) { note("ended", t); };
        touches->onTouchCancelled = [this](Touch& t) { note("cancelled", t); };
        events().addTouchListener(touches, this);
        auto keys = std::make_shared<KeyListener>();
        keys->onKeyPressed = [this](KeyCode k) { noteKey("pressed", k); };
        keys->onKeyReleased = [this](KeyCode k) { noteKey("released", k); };
        events().addKeyListener(keys, this);
    }

    // lround rounds halves away from zero: 99.5 becomes 100 and -0.5 becomes -1.
    static std::string point(const engine::Vec2& p) {
        return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    }

private:
    void note(const char* phase, const engine::Touch& t) {
        out_.push_back({std::string(phase) + " " + std::to_string(t.id) + " " + point(t.location),
                        engine::runtime().simulatedTime()});
    }
    void noteKey(const char* phase, engine::KeyCode k) {
        // Keys other than Back and Menu share one name, so records cannot tell them apart.
        const char* name = k == engine::KeyCode::Back   ? "back"
                           : k == engine::KeyCode::Menu ? "menu"
                                                        : "other";
        out_.push_back({std::string(phase) + " " + name, engine::runtime().simulatedTime()});
    }
    std::vector<InputRecord>& out_;
};

inline std::vector<std::string> whats(const std::vector<InputRecord>& records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(r.what);
    return out;
}

}  // namespace testkit
