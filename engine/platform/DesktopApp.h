#pragma once
// The desktop program: reads the options, then runs the game in a window (real time, real
// audio) or headless (offscreen, silent, simulated time), fed by a script of timed input.
#include <functional>
#include <string>

#include "engine/runtime/Runtime.h"

namespace engine {

// Builds the first scene and makes it the running one.
using StartGame = std::function<void(Runtime& runtime)>;

// What the engine is told about the program it runs.
struct DesktopAppInfo {
    // The game's name, title and design space; the command line sets the rest. The name is
    // also the folder of its installed data (share/<appName>/res) and the program's name when
    // the command line does not give one.
    RuntimeConfig config;
    std::string version;   // printed by --version
    std::string iconPath;  // the window icon, a picture under the resource root
};

// The whole program; returns its exit code.
int runDesktop(int argc, char** argv, const DesktopAppInfo& app, const StartGame& startGame);

}  // namespace engine
