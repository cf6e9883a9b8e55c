#pragma once
// The command line of the desktop program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DesktopOptions {
    bool headless = false;
    bool fullscreen = false;
    int width = 0, height = 0;  // 0: the mode's default size
    std::string scriptPath;
    bool android = false;
    bool offline = false;
    std::optional<int64_t> clock;
    std::string writableDir;
    std::string resourceRoot;
    bool trace = false;
    bool help = false;
    bool version = false;

    static constexpr int kHeadlessWidth = 2280, kHeadlessHeight = 1280;
    static constexpr int kWindowWidth = 1280, kWindowHeight = 720;
    int screenWidth() const { return width ? width : headless ? kHeadlessWidth : kWindowWidth; }
    int screenHeight() const {
        return height ? height : headless ? kHeadlessHeight : kWindowHeight;
    }
};

// Parses the arguments after the program name ("--name value" or "--name=value"); false with
// a one-line reason for a bad one.
bool parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options,
                         std::string& error);

// The --help text; `dataName` is the program's folder name under share/ and the data folder.
std::string desktopUsage(const std::string& program, const std::string& dataName);

}  // namespace engine
