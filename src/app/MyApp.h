#pragma once
// The application: adds the resource root to the search paths and enters the opening scene.
#include <string>

class MyApp {
public:
    void run();
    // Builds the scene class of that name and makes it the running scene.
    static bool enterScene(const std::string& name);
};

// A fresh run of the game's class-level and app-wide state (tests start from here).
void resetRunState();
