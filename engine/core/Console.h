#pragma once
// The console: every diagnostic of the engine and the game is one plain line.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Console {
public:
    // Writes one line to stdout (when echoing) and keeps it for readers such as tests.
    void print(const std::string& line);

    void setEcho(bool echo) { echo_ = echo; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Keep memory bounded on long runs: only the newest lines are kept.
    void setKeepLimit(size_t limit) { keepLimit_ = limit; }

private:
    bool echo_ = true;
    size_t keepLimit_ = 200000;
    std::vector<std::string> lines_;
};

// Prints through the installed console (stdout when none is).
void log(const std::string& line);

// Makes `console` (may be null) the one `log` prints through and returns the one it replaces.
// The runtime installs its own for as long as it lives.
Console* installConsole(Console* console);

}  // namespace engine
