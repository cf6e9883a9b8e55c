// Headless: simulated time in frames of at most 1/60 s, as long as the script lasts.
#include "engine/platform/DesktopRun.h"

namespace engine {

namespace {
constexpr double kMaxSimulatedFrame = 1.0 / 60;
}

int runHeadless(DesktopRun& run) {
    Runtime rt(run.config);
    startGameIn(rt, run.startGame);
    if (!run.script) return 0;
    ScriptPlayer& script = *run.script;
    ScriptStepPerformer perform(rt);
    auto performStep = [&](const ScriptStep& s) { perform(s); };
    script.performDue(performStep);
    while (!script.finished()) {
        const double left = script.waitLeft();
        const double dt = left <= kMaxSimulatedFrame + 1e-9 ? left : kMaxSimulatedFrame;
        rt.frame(dt);
        script.advance(dt, performStep);
    }
    return perform.failed() ? 1 : 0;
}

}  // namespace engine
