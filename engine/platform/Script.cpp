/*
 * Turns script text into a flat list of steps and plays that list against a clock. parseScript
 * splits each line into words and parseLine appends the steps they stand for, so one command can
 * become many steps; a bad line empties the whole list. ScriptPlayer walks the list with an index
 * and the time spent in the current wait. Only waits use up time: whatever stands between two
 * waits is performed in one go, in script order.
 */
#include "engine/platform/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// Waits shorter than this are float noise from summing frame steps.
constexpr double kTimeNoise = 1e-9;

constexpr int kSwipeMoves = 10;
constexpr double kSwipeSeconds = 0.2;

// Accepts a word only if strtod consumes it whole: "12px" stops at the p and fails. errno catches
// values out of range such as 1e999, and isfinite refuses "inf" and "nan", which strtod itself
// accepts.
bool parseNumber(const std::string& word, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0' && errno == 0 && std::isfinite(out);
}

struct LineParser {
    std::vector<std::string> words;
    std::string error;

    // Expects the command in words[0], so the line must not be empty. "tap 5" has two words where
    // three are needed and fails. `out` is complete only when this returns true.
    bool numbers(size_t count, std::vector<double>& out) {
        if (words.size() != count + 1) {
            error = words[0] + " takes " + std::to_string(count) +
                    (count == 1 ? " number" : " numbers");
            return false;
        }
        out.resize(count);
        for (size_t i = 0; i < count; ++i) {
            if (!parseNumber(words[i + 1], out[i])) {
                error = "'" + words[i + 1] + "' is not a number";
                return false;
            }
        }
        return true;
    }
};

ScriptStep step(ScriptStep::Kind kind, int line) {
    ScriptStep s;
    s.kind = kind;
    s.line = line;
    return s;
}

ScriptStep touch(ScriptStep::Kind kind, Vec2 p, int line) {
    ScriptStep s = step(kind, line);
    s.point = p;
    return s;
}

ScriptStep wait(double seconds, int line) {
    ScriptStep s = step(ScriptStep::Kind::Wait, line);
    s.seconds = seconds;
    return s;
}

// Appends the steps of one line; false with parser.error when it is malformed.
bool parseLine(LineParser& parser, int line, std::vector<ScriptStep>& out) {
    using Kind = ScriptStep::Kind;
    const std::string& command = parser.words[0];
    std::vector<double> n;
    if (command == "wait") {
        if (!parser.numbers(1, n)) return false;
        if (n[0] < 0) {
            parser.error = "wait cannot go back in time";
            return false;
        }
        if (n[0] > ParsedScript::kLongestWait) {
            parser.error = "wait takes at most " + std::to_string(int(ParsedScript::kLongestWait)) +
                           " seconds";
            return false;
        }
        out.push_back(wait(n[0], line));
    } else if (command == "tap") {
        if (!parser.numbers(2, n)) return false;
        out.push_back(touch(Kind::Down, {n[0], n[1]}, line));
        out.push_back(touch(Kind::Up, {n[0], n[1]}, line));
    } else if (command == "down" || command == "move" || command == "up") {
        if (!parser.numbers(2, n)) return false;
        Kind kind = command == "down" ? Kind::Down : command == "move" ? Kind::Move : Kind::Up;
        out.push_back(touch(kind, {n[0], n[1]}, line));
    } else if (command == "swipe") {
        if (!parser.numbers(4, n)) return false;
        const Vec2 from{n[0], n[1]}, to{n[2], n[3]};
        out.push_back(touch(Kind::Down, from, line));
        // Each round waits 0.02 s, then moves a tenth of the way: "swipe 0 0 100 0" goes to x =
        // 10, 20 and so on up to 100. The lift follows the tenth move with no wait between.
        for (int i = 1; i <= kSwipeMoves; ++i) {
            out.push_back(wait(kSwipeSeconds / kSwipeMoves, line));
            out.push_back(touch(Kind::Move, from + (to - from) * (double(i) / kSwipeMoves), line));
        }
        out.push_back(touch(Kind::Up, to, line));
    } else if (command == "key") {
        if (parser.words.size() != 2 || (parser.words[1] != "back" && parser.words[1] != "menu")) {
            parser.error = "key takes back or menu";
            return false;
        }
        ScriptStep s = step(Kind::Key, line);
        s.key = parser.words[1] == "back" ? KeyCode::Back : KeyCode::Menu;
        out.push_back(s);
    } else if (command == "shot") {
        if (parser.words.size() != 2) {
            parser.error = "shot takes one file name";
            return false;
        }
        ScriptStep s = step(Kind::Shot, line);
        s.path = parser.words[1];
        out.push_back(s);
    } else {
        parser.error = "unknown command '" + command + "'";
        return false;
    }
    return true;
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream in(text);
    std::string raw;
    // The counter also runs over blank and comment lines, so errorLine is the line's number in the
    // text as written.
    for (int line = 1; std::getline(in, raw); ++line) {
        // Cuts at the first "#" wherever it stands, so a file name cannot contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        LineParser parser;
        std::istringstream words(raw);
        for (std::string w; words >> w;) parser.words.push_back(w);
        if (parser.words.empty()) continue;
        if (!parseLine(parser, line, script.steps)) {
            script.errorLine = line;
            script.error = parser.error;
            script.steps.clear();
            return script;
        }
    }
    return script;
}

void ScriptPlayer::performDue(const Perform& perform) {
    while (!finished()) {
        const ScriptStep& s = steps_[next_];
        if (s.kind == ScriptStep::Kind::Wait) {
            // Sixty frames of 1/60 s may add up to slightly under 1 s; the tolerance lets a 1 s
            // wait end on that frame and not one later.
            if (s.seconds - waited_ > kTimeNoise) return;
            waited_ = 0;
            ++next_;
            continue;
        }
        ++next_;  // first, so a step that throws is not repeated
        perform(s);
    }
}

void ScriptPlayer::advance(double dt, const Perform& perform) {
    // Steps ahead of the first wait are performed even when dt is 0.
    performDue(perform);
    while (dt > 0 && !finished()) {
        // Spends dt wait by wait, so a long frame can pass several: with waits of 0.02 s and a dt
        // of 0.05, two waits end and 0.01 s counts towards the third.
        const double take = std::min(dt, waitLeft());
        waited_ += take;
        dt -= take;
        performDue(perform);
        if (take <= 0) break;
    }
}

double ScriptPlayer::waitLeft() const {
    if (finished()) return 0;
    const ScriptStep& s = steps_[next_];
    if (s.kind != ScriptStep::Kind::Wait) return 0;
    return std::max(0.0, s.seconds - waited_);
}

}  // namespace engine
