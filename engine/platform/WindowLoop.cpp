// In a window: real time, real audio, at most one present per display refresh. Out of sight
// (minimised or hidden) the program does what a paused app does on a device: it draws nothing,
// its simulated time and script stand still, its sounds hold, and it sleeps until the window
// comes back or is closed.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/assets/Texture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/platform/DesktopRun.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SdlInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// A stalled window (dragged, debugger) resumes with one ordinary step, not a leap.
constexpr double kMaxRealFrame = 0.1;

double secondsNow() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Whether the window can be seen after this window event; nothing when it does not tell.
std::optional<bool> visibleAfter(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return false;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            return true;
        default:
            return std::nullopt;
    }
}

void setWindowIcon(DesktopWindow& window, const RuntimeConfig& config, const std::string& icon) {
    if (icon.empty()) return;
    const std::string path = (std::filesystem::path(config.resourceRoot) / icon).string();
    TexturePtr picture = loadTextureFile(path);
    if (!picture) {
        log("cannot read the window icon " + path);
        return;
    }
    window.setIcon(picture->surface());
}

}  // namespace

int runInWindow(DesktopRun& run) {
    DesktopWindow window;
    std::string error;
    if (!window.open(run.config.appTitle, run.config.screenWidth, run.config.screenHeight,
                     run.fullscreen, error)) {
        std::fprintf(stderr,
                     "%s: no display to open a window on (%s); run it headless: %s "
                     "--headless --script FILE\n",
                     run.program.c_str(), error.c_str(), run.program.c_str());
        return 1;
    }
    int pw = 0, ph = 0, ww = 0, wh = 0;
    window.pixelSize(pw, ph);
    window.windowSize(ww, wh);
    RuntimeConfig config = run.config;
    config.screenWidth = pw;
    config.screenHeight = ph;

    Runtime rt(config);
    SdlInput input(rt);
    input.setWindowSize(ww, wh);
    setWindowIcon(window, config, run.iconPath);
    startGameIn(rt, run.startGame);
    ScriptStepPerformer perform(rt);
    auto performStep = [&](const ScriptStep& s) { perform(s); };

    FramePacer pacer(window.refreshRate());
    bool visible = true;
    double last = secondsNow();
    for (bool running = true; running;) {
        SDL_Event e;
        // Out of sight, sleep until something happens.
        for (bool have = visible ? SDL_PollEvent(&e) : SDL_WaitEvent(&e); have;
             have = SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (isFullscreenKey(e)) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat)
                    window.setFullscreen(!window.isFullscreen());
                continue;
            }
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    window.pixelSize(pw, ph);
                    window.windowSize(ww, wh);
                    rt.director().setScreenSize(pw, ph);
                    input.setWindowSize(ww, wh);
                }
                if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    pacer.setRefreshRate(window.refreshRate());
                const std::optional<bool> seen = visibleAfter(e.window.event);
                if (seen && *seen != visible) {
                    visible = *seen;
                    if (!visible) {
                        input.cancelAll();
                        rt.audio().suspend();
                    } else {
                        rt.audio().resume();
                        last = secondsNow();  // the time away is not the game's
                    }
                }
            }
            if (visible) input.handle(e);
        }
        if (!running || !visible) continue;

        const double frameStart = secondsNow();
        const double dt = std::clamp(frameStart - last, 0.0, kMaxRealFrame);
        last = frameStart;
        rt.frame(dt);
        if (run.script) run.script->advance(dt, performStep);
        window.present(rt.director().getRunningScene(), config.designSize.height);
        const double sleep = pacer.sleepAfterPresent(frameStart, secondsNow());
        if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
    return perform.failed() ? 1 : 0;
}

}  // namespace engine
