#include "engine/platform/DesktopOptions.h"

#include <cerrno>
#include <cstdlib>

#include "engine/core/Clock.h"

namespace engine {

namespace {

bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    long width = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    long height = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || errno != 0 || x + 1 == text.size()) return false;
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return false;
    w = int(width);
    h = int(height);
    return true;
}

bool parseSeconds(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || !Clock::isValidFixedStart(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options,
                         std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        // "--name=value" is "--name value"; a switch given a value is refused below.
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            if (auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.erase(eq);
            }
        }
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                inlineValue.reset();
                return true;
            }
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, e.g. 2280x1280, not '" + v + "'";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return false;
        } else if (arg == "--platform") {
            if (!value(v)) return false;
            if (v == "android")
                options.android = true;
            else if (v == "desktop")
                options.android = false;
            else {
                error = "--platform knows android and desktop, not '" + v + "'";
                return false;
            }
        } else if (arg == "--clock") {
            if (!value(v)) return false;
            int64_t seconds = 0;
            if (!parseSeconds(v, seconds)) {
                error = "--clock wants whole seconds since the epoch, from " +
                        std::to_string(Clock::kEarliestFixedStart) + " to " +
                        std::to_string(Clock::kLatestFixedStart) + ", not '" + v + "'";
                return false;
            }
            options.clock = seconds;
        } else if (arg == "--writable") {
            if (!value(options.writableDir)) return false;
        } else if (arg == "--res") {
            if (!value(options.resourceRoot)) return false;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
        if (inlineValue) {
            error = arg + " takes no value";
            return false;
        }
    }
    return true;
}

std::string desktopUsage(const std::string& program, const std::string& dataName) {
    return "usage: " + program +
           " [options]\n"
           "  --fullscreen         start fullscreen (F11 or Alt+Enter switches)\n"
           "  --headless           no window: offscreen drawing, silent audio, simulated time;\n"
           "                       exits at the end of the script\n"
           "  --size WxH           screen size in pixels (headless 2280x1280, window 1280x720)\n"
           "  --script FILE        timed input: wait S | tap X Y | down/move/up X Y |\n"
           "                       swipe X1 Y1 X2 Y2 | key back|menu | shot FILE.png\n"
           "  --platform android   the simulated Android platform (host calls, analytics)\n"
           "  --offline            the network is reported down\n"
           "  --clock SECONDS      device clock fixed at this many seconds since the epoch\n"
           "                       (" +
           std::to_string(Clock::kEarliestFixedStart) + " to " +
           std::to_string(Clock::kLatestFixedStart) +
           "), advancing with simulated time\n"
           "  --writable DIR       writable folder (default $XDG_DATA_HOME/" +
           dataName +
           "/)\n"
           "  --res DIR            resource root (default: res beside the program, else\n"
           "                       ../share/" +
           dataName +
           "/res beside its folder)\n"
           "  --trace              print [audio], [host] and [analytics] calls\n"
           "  --version            print the version and exit\n"
           "  --help               print this and exit\n"
           "Long options also take their value as --option=VALUE.\n"
           "Keys: the mouse is one finger; Escape is back, the menu key is menu;\n"
           "F11 or Alt+Enter switches fullscreen on and off.\n";
}

}  // namespace engine
