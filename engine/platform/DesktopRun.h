#pragma once
// One run of the desktop program, as its options made it, and the two loops that play it:
// headless on simulated time, or in a window on real time. Both play the script, if any, as
// the mouse would.
#include <optional>
#include <string>

#include "engine/platform/DesktopApp.h"
#include "engine/platform/Script.h"
#include "engine/runtime/Runtime.h"

namespace engine {

struct DesktopRun {
    RuntimeConfig config;
    std::optional<ScriptPlayer> script;
    StartGame startGame;
    std::string iconPath;  // the window icon, under the resource root
    std::string program;   // the name messages begin with
    bool fullscreen = false;
};

// Each returns the program's exit code.
int runHeadless(DesktopRun& run);
int runInWindow(DesktopRun& run);

// Builds the game's first scene in `rt` and makes it the running one.
void startGameIn(Runtime& rt, const StartGame& startGame);

// Performs script steps as the mouse would: one touch, id 0.
class ScriptStepPerformer {
public:
    explicit ScriptStepPerformer(Runtime& rt) : rt_(rt) {}
    void operator()(const ScriptStep& s);
    // A screenshot could not be saved.
    bool failed() const { return failed_; }

private:
    Runtime& rt_;
    bool failed_ = false;
};

}  // namespace engine
