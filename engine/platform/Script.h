#pragma once
// Timed input for the desktop program: one command a line, "#" starts a comment.
//
//   wait 4.5              advance time by 4.5 s (at most a day: 86400)
//   tap X Y               touch down and up at once
//   down X Y | move X Y | up X Y
//   swipe X1 Y1 X2 Y2     down, ten moves over 0.2 s, up (the one command besides wait
//                         that takes time)
//   key back | key menu   key release
//   shot FILE.png         screenshot of the current frame
//
// Coordinates are design units, x from the visible left edge, y from the bottom edge.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/events/Events.h"

namespace engine {

struct ScriptStep {
    enum class Kind { Wait, Down, Move, Up, Key, Shot };
    Kind kind = Kind::Wait;
    double seconds = 0;  // Wait
    Vec2 point;          // Down, Move, Up
    KeyCode key = KeyCode::Other;
    std::string path;  // Shot
    int line = 0;      // where it came from
};

struct ParsedScript {
    // A headless run steps a wait in frames of 1/60 s, so a day is already five million frames;
    // anything longer is a mistake that would never end.
    static constexpr double kLongestWait = 86400;

    std::vector<ScriptStep> steps;
    int errorLine = 0;  // 0: no error
    std::string error;
    bool ok() const { return errorLine == 0 && error.empty(); }
};

// Parses the whole text before anything runs, so a bad line stops the run before it starts.
ParsedScript parseScript(const std::string& text);

// Plays steps against a clock that the caller advances: simulated frames when headless, real
// time in a window.
class ScriptPlayer {
public:
    using Perform = std::function<void(const ScriptStep&)>;

    explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    // Performs every step that is due now (up to the next wait that has time left).
    void performDue(const Perform& perform);
    // Lets `dt` seconds pass, performing each step as it falls due.
    void advance(double dt, const Perform& perform);
    // What is left of the current wait (0 when finished or a step is due).
    double waitLeft() const;
    bool finished() const { return next_ >= steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    double waited_ = 0;  // time already spent in the current wait
};

}  // namespace engine
