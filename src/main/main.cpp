// The entry: install the error handler, then run the application on the desktop program.
#include "app/MyApp.h"
#include "config/Config.h"
#include "engine/core/ErrorGuard.h"
#include "engine/platform/DesktopApp.h"

int main(int argc, char** argv) {
    engine::setErrorHandler(
        [](const std::string& message) { engine::reportError(engine::kErrorLabel, message); });
    // Missing files are never announced on screen: the engine only prints a console line.
    static_assert(config::kFixedHeight && config::kLandscape,
                  "the engine's director keeps the design height and follows a landscape screen");
    engine::DesktopAppInfo app;
    app.config.appName = config::kAppName;
    app.config.appTitle = config::kAppTitle;
    app.config.designSize = {config::kDesignWidth, config::kDesignHeight};
    app.version = PELLAMOOR_VERSION;
    app.iconPath = config::kWindowIcon;
    return engine::runDesktop(argc, argv, app, [](engine::Runtime&) {
        MyApp::startRun();
        MyApp app;
        app.run();
    });
}
