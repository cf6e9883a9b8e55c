// The entry: install the error handler, then run the application on the desktop program.
#include "app/MyApp.h"
#include "config/Config.h"
#include "engine/core/ErrorGuard.h"
#include "engine/platform/DesktopApp.h"
#include "engine/scene/Director.h"
#include "game/GameState.h"

int main(int argc, char** argv) {
    engine::setErrorHandler(
        [](const std::string& message) { engine::reportError(engine::kErrorLabel, message); });
    // Missing files are never announced on screen: the engine only prints a console line.
    static_assert(config::kDesignWidth == engine::Director::kDesignWidth &&
                      config::kDesignHeight == engine::Director::kDesignHeight &&
                      config::kFixedHeight && config::kLandscape,
                  "the engine's director is built for this design space");
    const engine::DesktopAppInfo app{config::kAppTitle, config::kAppDataName, PELLAMOOR_VERSION,
                                     config::kWindowIcon};
    return engine::runDesktop(argc, argv, app, [](engine::Runtime&) {
        resetRunState();
        MyApp app;
        app.run();
    });
}
