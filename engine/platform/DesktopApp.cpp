#include "engine/platform/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"
#include "engine/core/ErrorGuard.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopOptions.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/Script.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr double kMaxSimulatedFrame = 1.0 / 60;
// A stalled window (dragged, debugger) resumes with one ordinary step, not a leap.
constexpr double kMaxRealFrame = 0.1;
constexpr Uint32 kSoftwareFrameMs = 16;

std::string programName(int argc, char** argv) {
    if (argc < 1 || !argv[0]) return "pellamoor";
    std::string path = argv[0];
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string defaultResourceRoot() {
    std::string root = "res";
    if (char* base = SDL_GetBasePath()) {
        root = std::string(base) + "res";
        SDL_free(base);
    }
    return root;
}

RuntimeConfig configFor(const DesktopOptions& options) {
    RuntimeConfig config;
    config.screenWidth = options.screenWidth();
    config.screenHeight = options.screenHeight();
    config.android = options.android;
    config.offline = options.offline;
    config.clock = options.clock;
    config.resourceRoot =
        options.resourceRoot.empty() ? defaultResourceRoot() : options.resourceRoot;
    config.writableDir = options.writableDir;
    config.trace = options.trace;
    config.echoConsole = true;
    config.realAudio = !options.headless;
    return config;
}

// Performs script steps as the mouse would: one touch, id 0.
class StepPerformer {
public:
    explicit StepPerformer(Runtime& rt) : rt_(rt) {}

    void operator()(const ScriptStep& s) {
        switch (s.kind) {
            case ScriptStep::Kind::Down:
                rt_.touchBegan(SdlInput::kMouseTouchId, s.point);
                break;
            case ScriptStep::Kind::Move:
                rt_.touchMoved(SdlInput::kMouseTouchId, s.point);
                break;
            case ScriptStep::Kind::Up:
                rt_.touchEnded(SdlInput::kMouseTouchId, s.point);
                break;
            case ScriptStep::Kind::Key:
                rt_.keyReleased(s.key);
                break;
            case ScriptStep::Kind::Shot:
                if (!saveScreenshot(s.path)) {
                    log("[script] line " + std::to_string(s.line) + ": cannot save " + s.path);
                    failed_ = true;
                }
                break;
            case ScriptStep::Kind::Wait:
                break;
        }
    }
    bool failed() const { return failed_; }

private:
    Runtime& rt_;
    bool failed_ = false;
};

void startIn(Runtime& rt, const StartGame& startGame) {
    guarded([&] { startGame(rt); });
    rt.director().applyPendingScene();
}

int runHeadless(const RuntimeConfig& config, std::optional<ScriptPlayer>& script,
                const StartGame& startGame) {
    Runtime rt(config);
    startIn(rt, startGame);
    if (!script) return 0;
    StepPerformer perform(rt);
    auto performStep = [&](const ScriptStep& s) { perform(s); };
    script->performDue(performStep);
    while (!script->finished()) {
        const double left = script->waitLeft();
        const double dt = left <= kMaxSimulatedFrame + 1e-9 ? left : kMaxSimulatedFrame;
        rt.frame(dt);
        script->advance(dt, performStep);
    }
    return perform.failed() ? 1 : 0;
}

int runWindow(RuntimeConfig config, std::optional<ScriptPlayer>& script, const StartGame& startGame,
              const std::string& program) {
    DesktopWindow window;
    std::string error;
    if (!window.open("Pellamoor", config.screenWidth, config.screenHeight, error)) {
        std::fprintf(stderr,
                     "%s: cannot open a window (%s).\n"
                     "Without a display, run it headless: %s --headless --script FILE\n",
                     program.c_str(), error.c_str(), program.c_str());
        return 1;
    }
    int pw = 0, ph = 0, ww = 0, wh = 0;
    window.pixelSize(pw, ph);
    window.windowSize(ww, wh);
    config.screenWidth = pw;
    config.screenHeight = ph;

    Runtime rt(config);
    SdlInput input(rt);
    input.setWindowSize(ww, wh);
    startIn(rt, startGame);
    StepPerformer perform(rt);
    auto performStep = [&](const ScriptStep& s) { perform(s); };

    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (bool running = true; running;) {
        const Uint32 frameStart = SDL_GetTicks();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window.pixelSize(pw, ph);
                window.windowSize(ww, wh);
                rt.director().setScreenSize(pw, ph);
                input.setWindowSize(ww, wh);
            }
            input.handle(e);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::clamp(double(now - last) / ticksPerSecond, 0.0, kMaxRealFrame);
        last = now;
        rt.frame(dt);
        if (script) script->advance(dt, performStep);
        window.present(rt.director().getRunningScene());
        // Without vsync the loop would spin; about 60 frames a second is plenty.
        if (!window.isAccelerated()) {
            const Uint32 spent = SDL_GetTicks() - frameStart;
            if (spent < kSoftwareFrameMs) SDL_Delay(kSoftwareFrameMs - spent);
        }
    }
    return perform.failed() ? 1 : 0;
}

}  // namespace

int runDesktop(int argc, char** argv, const StartGame& startGame) {
    const std::string program = programName(argc, argv);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

    DesktopOptions options;
    std::string error;
    if (!parseDesktopOptions(args, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(),
                     desktopUsage(program).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(desktopUsage(program).c_str(), stdout);
        return 0;
    }

    std::optional<ScriptPlayer> script;
    if (!options.scriptPath.empty()) {
        std::string text;
        if (!FileUtils().readFile(options.scriptPath, text)) {
            std::fprintf(stderr, "%s: cannot read script %s\n", program.c_str(),
                         options.scriptPath.c_str());
            return 2;
        }
        ParsedScript parsed = parseScript(text);
        if (!parsed.ok()) {
            std::fprintf(stderr, "%s:%d: %s\n", options.scriptPath.c_str(), parsed.errorLine,
                         parsed.error.c_str());
            return 2;
        }
        script.emplace(std::move(parsed.steps));
    }

    const RuntimeConfig config = configFor(options);
    int code = options.headless ? runHeadless(config, script, startGame)
                                : runWindow(config, script, startGame, program);
    SDL_Quit();
    return code;
}

}  // namespace engine
