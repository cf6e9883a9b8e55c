#pragma once
// The desktop program: reads the options, then runs the game in a window (real time, real
// audio) or headless (offscreen, silent, simulated time), fed by a script of timed input.
#include <functional>
#include <string>

namespace engine {

class Runtime;

// Builds the first scene and makes it the running one.
using StartGame = std::function<void(Runtime& runtime)>;

// What the engine is told about the program it runs.
struct DesktopAppInfo {
    std::string title;     // the window's title
    std::string dataName;  // folder name of its installed data: share/<dataName>/res
    std::string version;   // printed by --version
    std::string iconPath;  // the window icon, a picture under the resource root
};

// The whole program; returns its exit code.
int runDesktop(int argc, char** argv, const DesktopAppInfo& app, const StartGame& startGame);

}  // namespace engine
