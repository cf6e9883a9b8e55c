#pragma once
// The desktop program: reads the options, then runs the game in a window (real time, real
// audio) or headless (offscreen, silent, simulated time), fed by a script of timed input.
#include <functional>

namespace engine {

class Runtime;

// Builds the first scene and makes it the running one.
using StartGame = std::function<void(Runtime& runtime)>;

// The whole program; returns its exit code.
int runDesktop(int argc, char** argv, const StartGame& startGame);

}  // namespace engine
