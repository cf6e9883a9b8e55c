/*
 * Reduces timing samples to single figures, reads the process's memory counters, and runs the game
 * without a device behind it. A GameRuntime makes a temporary folder, points a runtime at it and
 * then drives that runtime: advance() steps simulated frames, enter() swaps scenes and swipe()
 * sends touches. Simulated time passes in advance() alone, so a touch or a scene change takes none
 * by itself.
 */
#include "BenchKit.h"

#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/MyApp.h"
#include "config/Config.h"
#include "engine/assets/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;

namespace bench {

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    // With an even count this is the upper of the two middle values: for {4, 1, 3, 2} the index is
    // 2 and the result 3. nth_element reorders the vector, which is why it is taken by value.
    auto mid = values.begin() + long(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

double maximum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

Memory memory() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        // The file is read word by word, so units and other fields pass through `key` and match
        // nothing. A figure that is not found stays 0.
        if (key == "VmHWM:" && status >> value) m.peakKiB = value;
        if (key == "VmRSS:" && status >> value) m.residentKiB = value;
    }
    const struct mallinfo2 heap = mallinfo2();
    // The first term leaves out blocks that malloc maps separately; large allocations show up in
    // the second.
    m.heapBytes = heap.uordblks + heap.hblkhd;
    return m;
}

bool resetPeak() {
    // "5" resets the peak resident set to the current one (Linux 4.0 and later).
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The character waits in the stream's buffer until here, so a refusal by the kernel shows in
    // the stream's state only after the flush.
    clear.flush();
    return bool(clear);
}

engine::RuntimeConfig quietConfig() {
    engine::RuntimeConfig settings;
    settings.appName = config::kAppName;
    settings.appTitle = config::kAppTitle;
    settings.designSize = {config::kDesignWidth, config::kDesignHeight};
    settings.screenWidth = int(config::kDesignWidth);
    settings.screenHeight = int(config::kDesignHeight);
    settings.echoConsole = false;
    return settings;
}

GameRuntime::GameRuntime(int64_t clock, int width, int height) {
    std::string pattern = (fs::temp_directory_path() / "pellamoor-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place and returns null on failure. `writable_` then stays empty
    // and the destructor removes nothing.
    if (char* dir = mkdtemp(pattern.data())) writable_ = std::string(dir) + "/";
    engine::RuntimeConfig config = quietConfig();
    config.resourceRoot = PELLAMOOR_RES_DIR;
    config.writableDir = writable_;
    config.clock = clock;
    config.screenWidth = width;
    config.screenHeight = height;
    runtime_ = std::make_unique<engine::Runtime>(config);
    MyApp::startRun();
    engine::files().addSearchPath("res/");
}

GameRuntime::~GameRuntime() {
    // The runtime works in the temporary folder, so it goes before the folder does. The error code
    // keeps a failed removal from throwing out of the destructor.
    runtime_.reset();
    std::error_code ec;
    if (!writable_.empty()) fs::remove_all(writable_, ec);
}

void GameRuntime::advance(double seconds) {
    // The 1e-6 keeps rounding from adding a frame to a whole number of them. 0.02 s is 1.2 frames,
    // so it becomes two of 0.01 s; a time of zero still runs one frame.
    const int n = std::max(1, int(std::ceil(seconds / kFrame - 1e-6)));
    for (int i = 0; i < n; ++i) {
        runtime_->frame(seconds / n);
        if (hook_) hook_();
    }
}

void GameRuntime::enter(std::shared_ptr<engine::Scene> scene) {
    auto& d = runtime_->director();
    if (d.getRunningScene())
        d.replaceScene(std::move(scene));
    else
        d.runWithScene(std::move(scene));
    // Applied here and not left for a later frame, so callers can use running<T>() as soon as
    // enter() returns.
    d.applyPendingScene();
}

engine::Scene* GameRuntime::scene() const { return runtime_->director().getRunningScene(); }

void GameRuntime::swipe(double x, double y, double dx) {
    runtime_->touchBegan(0, {x, y});
    runtime_->touchMoved(0, {x + dx / 2, y});
    runtime_->touchEnded(0, {x + dx, y});
}

}  // namespace bench
