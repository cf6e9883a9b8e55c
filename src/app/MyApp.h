#pragma once
// The application: adds the resource root to the search paths and enters the opening scene. It
// owns the run's state: one RunState (game/RunState.h) from the start of a run to the start of
// the next, reached through `runState()`.
#include <string>

class MyApp {
public:
    void run();
    // Builds the scene class of that name and makes it the running scene.
    static bool enterScene(const std::string& name);

    // Begins a fresh run: a new RunState takes the place of the last one whole. The program
    // begins one as it starts; each test's driver begins its own.
    static void startRun();
};
