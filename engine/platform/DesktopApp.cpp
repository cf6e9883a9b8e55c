#include "engine/platform/DesktopApp.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/platform/DesktopOptions.h"
#include "engine/platform/DesktopRun.h"
#include "engine/platform/ResourceRoot.h"

namespace engine {

namespace {

std::string programName(int argc, char** argv, const std::string& appName) {
    if (argc < 1 || !argv[0] || !*argv[0]) return appName;
    std::string path = argv[0];
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string programFolder() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir;
}

std::string joined(const std::vector<std::string>& places) {
    std::string text;
    for (size_t i = 0; i < places.size(); ++i)
        text += (i == 0 ? "" : i + 1 == places.size() ? " or " : ", ") + places[i];
    return text;
}

// The game's own configuration, with what the command line says.
RuntimeConfig configFor(RuntimeConfig config, const DesktopOptions& options,
                        const std::string& resourceRoot) {
    config.screenWidth = options.screenWidth();
    config.screenHeight = options.screenHeight();
    config.android = options.android;
    config.offline = options.offline;
    config.clock = options.clock;
    config.resourceRoot = resourceRoot;
    config.writableDir = options.writableDir;
    config.trace = options.trace;
    config.echoConsole = true;
    config.realAudio = !options.headless;
    return config;
}

}  // namespace

int runDesktop(int argc, char** argv, const DesktopAppInfo& app, const StartGame& startGame) {
    const std::string& appName = app.config.appName;
    const std::string program = programName(argc, argv, appName);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

    DesktopOptions options;
    std::string error;
    if (!parseDesktopOptions(args, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(),
                     desktopUsage(program, appName).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(desktopUsage(program, appName).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", program.c_str(), app.version.c_str());
        return 0;
    }

    DesktopRun run;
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
        run.script.emplace(std::move(parsed.steps));
    }

    // Without its pictures and sounds the game would only show a black screen.
    const std::vector<std::string> places = options.resourceRoot.empty()
                                                ? resourceRootCandidates(programFolder(), appName)
                                                : std::vector<std::string>{options.resourceRoot};
    const std::string resourceRoot = firstExistingFolder(places);
    if (resourceRoot.empty()) {
        std::fprintf(stderr, "%s: no resources in %s; name their folder with --res DIR\n",
                     program.c_str(), joined(places).c_str());
        return 2;
    }

    run.config = configFor(app.config, options, resourceRoot);
    run.startGame = startGame;
    run.iconPath = app.iconPath;
    run.program = program;
    run.fullscreen = options.fullscreen;
    const int code = options.headless ? runHeadless(run) : runInWindow(run);
    SDL_Quit();
    return code;
}

}  // namespace engine
