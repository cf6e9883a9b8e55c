/*
 * Turns a test's calls into touches, keys and frames on one engine runtime, and reads back what
 * that runtime recorded. The constructor maps the options onto the runtime's configuration and
 * picks the writable folder. Time moves only through advance(), frames() and swipe(); other input
 * goes straight to the runtime between frames. The console and audio logs can be cleared midway,
 * so that a test can check one phase by itself.
 */
#include "support/Driver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"
#include "engine/scene/Director.h"

namespace fs = std::filesystem;

namespace testkit {

std::string resourceDir() {
#ifdef PELLAMOOR_RES_DIR
    return PELLAMOOR_RES_DIR;
#else
    return "res";
#endif
}

std::string makeTempDir(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X's in place, so it needs a writable buffer that ends in a null. On
    // failure the result is an empty string.
    buf.push_back('\0');
    char* dir = mkdtemp(buf.data());
    return dir ? std::string(dir) + "/" : std::string();
}

Driver::Driver(DriverOptions options) {
    writable_ = options.writableDir;
    if (writable_.empty()) {
        writable_ = makeTempDir();
        ownsWritable_ = true;
    }
    engine::RuntimeConfig config;
    config.appName = options.appName;
    config.designSize = options.design;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.android = options.android;
    config.offline = options.offline;
    config.clock = options.clock;
    config.resourceRoot = options.resourceRoot.empty() ? resourceDir() : options.resourceRoot;
    config.writableDir = writable_;
    config.echoConsole = options.echo;
    runtime_ = std::make_unique<engine::Runtime>(config);
}

Driver::~Driver() {
    // The runtime goes first, so its teardown still finds the folder. A folder named in the
    // options is left alone.
    runtime_.reset();
    if (ownsWritable_) {
        std::error_code ec;
        fs::remove_all(writable_, ec);
    }
}

void Driver::enter(std::shared_ptr<engine::Scene> scene) {
    auto& d = runtime_->director();
    if (d.getRunningScene())
        d.replaceScene(std::move(scene));
    else
        d.runWithScene(std::move(scene));
    // Makes the switch now instead of leaving it pending, so scene() and find() see the new scene
    // before another frame runs.
    d.applyPendingScene();
}

engine::Scene* Driver::scene() const { return runtime_->director().getRunningScene(); }

void Driver::advance(double seconds) {
    if (seconds <= 0) return;
    // 0.1 s gives 6 frames of 1/60 s; 0.02 s gives 1.2, rounded up to 2 frames of 0.01 s. The 1e-6
    // stops rounding error from adding a frame, but can bring a tiny time to 0 frames, so n is
    // raised to 1 before the division.
    int n = int(std::ceil(seconds * 60 - 1e-6));
    if (n < 1) n = 1;
    double dt = seconds / n;
    for (int i = 0; i < n; ++i) runtime_->frame(dt);
}

void Driver::frames(int count, double dt) {
    for (int i = 0; i < count; ++i) runtime_->frame(dt);
}

void Driver::tap(double x, double y, int id) {
    down(x, y, id);
    up(x, y, id);
}
void Driver::down(double x, double y, int id) { runtime_->touchBegan(id, {x, y}); }
void Driver::move(double x, double y, int id) { runtime_->touchMoved(id, {x, y}); }
void Driver::up(double x, double y, int id) { runtime_->touchEnded(id, {x, y}); }
void Driver::cancel(double x, double y, int id) { runtime_->touchCancelled(id, {x, y}); }

void Driver::swipe(double x1, double y1, double x2, double y2, double seconds, int steps) {
    down(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        // Time passes before each move: with the defaults 0.02 s, which advance() splits into two
        // frames. The last move lands on the end point, and the release follows with no frame
        // between.
        advance(seconds / steps);
        double f = double(i) / steps;
        move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    }
    up(x2, y2);
}

void Driver::key(engine::KeyCode key) { runtime_->keyReleased(key); }

engine::Node* Driver::find(int tag) const {
    engine::Node* root = scene();
    if (!root) return nullptr;
    std::function<engine::Node*(engine::Node*)> search = [&](engine::Node* n) -> engine::Node* {
        // The direct children are all checked before the search descends, so a later child with
        // the tag wins over an earlier child's descendant. The root's own tag is not tested.
        for (auto& c : n->getChildren())
            if (c->getTag() == tag) return c.get();
        for (auto& c : n->getChildren())
            if (auto* hit = search(c.get())) return hit;
        return nullptr;
    };
    return search(root);
}

const std::vector<std::string>& Driver::console() const { return runtime_->console().lines(); }

bool Driver::consoleHas(const std::string& text) const {
    for (auto& l : console())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

size_t Driver::consoleCount(const std::string& exactLine) const {
    size_t n = 0;
    // The comparison adds 1 for a line equal in full, whereas consoleHas() also accepts part of a
    // line.
    for (auto& l : console()) n += l == exactLine;
    return n;
}

void Driver::clearConsole() { runtime_->console().clear(); }

const std::vector<engine::AudioCall>& Driver::audioCalls() const {
    return runtime_->audio().calls();
}

std::vector<std::string> Driver::played(const std::string& op) const {
    std::vector<std::string> out;
    for (auto& c : audioCalls())
        if (c.op == op) out.push_back(c.path);
    return out;
}

void Driver::clearAudio() { runtime_->audio().clearCalls(); }

const std::vector<engine::HostCallRecord>& Driver::hostCalls() const {
    return runtime_->host().calls();
}

std::vector<std::string> Driver::hostMethods() const {
    std::vector<std::string> out;
    for (auto& c : hostCalls()) out.push_back(c.method);
    return out;
}

const std::vector<engine::AnalyticsEvent>& Driver::analyticsEvents() const {
    return runtime_->analytics().events();
}

Driver::AnalyticsLog Driver::analyticsLog() const {
    AnalyticsLog out;
    for (auto& e : analyticsEvents()) out.emplace_back(e.kind, e.level);
    return out;
}

}  // namespace testkit
