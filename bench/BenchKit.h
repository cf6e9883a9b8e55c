#pragma once
// Shared pieces of the benchmarks: simulated frames, a stopwatch, medians, the process's
// memory figures and an engine runtime set up as the game runs it on the generated res/.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;
inline constexpr double kFrameBudgetMs = 1000.0 / 60;
inline constexpr int kWidth = 2280, kHeight = 1280;
// A device clock after the house's date gate, so every title-view control exists.
inline constexpr int64_t kGateOpenClock = 1700000000;

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    double ms() const { return seconds() * 1000; }

private:
    std::chrono::steady_clock::time_point start_;
};

double median(std::vector<double> values);
double maximum(const std::vector<double>& values);

// Kibibytes from /proc/self/status: the peak resident set (VmHWM) and the current one; and
// the bytes the C heap has handed out and not had back (finer than pages).
struct Memory {
    long peakKiB = 0, residentKiB = 0;
    size_t heapBytes = 0;
};
Memory memory();
// Starts a new peak from the current resident set; false where the kernel refuses.
bool resetPeak();

// A runtime of the game's name and design space, one unit to the pixel, without resources and
// silent on the console: for engine-only benchmarks.
engine::RuntimeConfig quietConfig();

// A fresh run of the game: the generated res/ on the search path, a fixed clock, silent
// audio, a temporary writable folder removed afterwards.
class GameRuntime {
public:
    // `width` x `height`: the screen's pixels; the visible design width follows from them.
    explicit GameRuntime(int64_t clock = kGateOpenClock, int width = kWidth, int height = kHeight);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    engine::Runtime& rt() { return *runtime_; }
    // Simulated time in frames of at most 1/60 s; the hook, when set, runs after each.
    void advance(double seconds);
    void setFrameHook(std::function<void()> hook) { hook_ = std::move(hook); }
    // Makes the scene the running one at once.
    void enter(std::shared_ptr<engine::Scene> scene);
    engine::Scene* scene() const;
    template <class T>
    T* running() const {
        return dynamic_cast<T*>(scene());
    }
    // Down, a move halfway, up: a swipe of `dx` across empty sky.
    void swipe(double x, double y, double dx);

private:
    std::string writable_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::function<void()> hook_;
};

}  // namespace bench
