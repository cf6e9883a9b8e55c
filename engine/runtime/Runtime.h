#pragma once
// The one object that owns every engine subsystem. Game code reaches it through the
// accessors below; a test builds a fresh runtime and nothing leaks into the next.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Console;
class Clock;
class Random;
class Director;
class Scheduler;
class ActionManager;
class EventDispatcher;
class FileUtils;
class TextureCache;
class SpriteFrameCache;
class Audio;
class KeyValueStore;
class HostBridge;
class Analytics;
class ArmatureDataManager;
class ParticleDefinitionCache;
class HttpClient;
class ShotTargets;
enum class KeyCode;

struct RuntimeConfig {
    // Who the engine runs: the game names itself and its design space, the engine has neither.
    std::string appName = "app";   // data folder, HTTP user agent, temporary files, program
    std::string appTitle = "App";  // the window's title
    Size designSize{1280, 720};    // design units; the height fills the screen
    int screenWidth = 1280;        // pixels
    int screenHeight = 720;
    bool android = false;          // the simulated Android platform
    bool offline = false;          // the network is reported down
    std::optional<int64_t> clock;  // fixed device clock start, advancing with simulated time
    std::string resourceRoot;      // the folder that "res/" stands for; empty: beside the program
    std::string writableDir;       // empty: $XDG_DATA_HOME/<appName>/
    bool trace = false;            // print audio, host and analytics calls
    bool echoConsole = true;       // console lines also go to stdout
    bool realAudio = false;        // SDL_mixer instead of the silent, recording backend
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig config = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();

    const RuntimeConfig& config() const { return config_; }
    bool isAndroid() const { return config_.android; }

    Console& console() { return *console_; }
    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    Director& director() { return *director_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    EventDispatcher& events() { return *events_; }
    FileUtils& files() { return *files_; }
    TextureCache& textures() { return *textures_; }
    SpriteFrameCache& spriteFrames() { return *spriteFrames_; }
    Audio& audio() { return *audio_; }
    KeyValueStore& store();
    HostBridge& host() { return *host_; }
    Analytics& analytics() { return *analytics_; }
    ArmatureDataManager& armatures();
    ParticleDefinitionCache& particleDefinitions() { return *particleDefinitions_; }
    HttpClient& http() { return *http_; }
    // Made on the first shot: runs that never take one never hold a target.
    ShotTargets& shotTargets();

    // One frame: deliver queued completions, run actions and timers for dt, then apply a
    // pending scene replacement. Drawing is the caller's (see the render backends).
    void frame(double dt);
    double simulatedTime() const { return time_; }

    // Input, delivered at once; a scene replacement asked for by a handler follows it.
    void touchBegan(int id, const Vec2& p);
    void touchMoved(int id, const Vec2& p);
    void touchEnded(int id, const Vec2& p);
    void touchCancelled(int id, const Vec2& p);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    void afterInput();

    RuntimeConfig config_;
    double time_ = 0;
    std::unique_ptr<Console> console_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<FileUtils> files_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> spriteFrames_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<KeyValueStore> store_;  // writes through files_, so it goes first
    std::unique_ptr<HostBridge> host_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<ArmatureDataManager> armatures_;
    std::unique_ptr<ParticleDefinitionCache> particleDefinitions_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Director> director_;
    std::unique_ptr<ShotTargets> shotTargets_;
    Runtime* previous_ = nullptr;
    Console* previousConsole_ = nullptr;
};

// Accessors for game code.
Runtime& runtime();
Director& director();
Scheduler& scheduler();
EventDispatcher& events();
FileUtils& files();
TextureCache& textures();
SpriteFrameCache& spriteFrames();
Audio& audio();
KeyValueStore& store();
HostBridge& host();
Analytics& analytics();
HttpClient& http();
Random& rng();
Clock& deviceClock();
bool isAndroid();
Size visibleSize();
Vec2 visibleOrigin();

}  // namespace engine
