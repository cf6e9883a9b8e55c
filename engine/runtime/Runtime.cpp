/*
 * Builds the engine's subsystems, drives them frame by frame and takes them down in a set order.
 * The constructor makes its runtime the current one, and the free functions at the end reach every
 * service through that pointer. Each frame passes from network completions through the clock,
 * actions and timers to a scene replacement, while input is dispatched at once and followed by the
 * same replacement step. The key-value store and the shot targets are made on demand.
 */
#include "engine/runtime/Runtime.h"

#include <stdexcept>

#include "engine/actions/ActionManager.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/ParticleDefinitionCache.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Scheduler.h"
#include "engine/events/Events.h"
#include "engine/host/Host.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ShotTargets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {
Runtime* gCurrent = nullptr;
}

Runtime* Runtime::current() { return gCurrent; }

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
    // Runtimes nest: the one current until now comes back in the destructor, and so does its
    // console. They must therefore be destroyed in the reverse order of their creation.
    previous_ = gCurrent;
    gCurrent = this;
    console_ = std::make_unique<Console>();
    console_->setEcho(config_.echoConsole);
    // Installed before the other services are built, so that anything they log already goes to
    // this console.
    previousConsole_ = installConsole(console_.get());
    clock_ = std::make_unique<Clock>(config_.clock);
    random_ = std::make_unique<Random>();
    files_ = std::make_unique<FileUtils>(config_.appName);
    files_->setResourceRoot(config_.resourceRoot);
    if (!config_.writableDir.empty()) files_->setWritablePath(config_.writableDir);
    scheduler_ = std::make_unique<Scheduler>();
    actions_ = std::make_unique<ActionManager>();
    events_ = std::make_unique<EventDispatcher>();
    textures_ = std::make_unique<TextureCache>();
    spriteFrames_ = std::make_unique<SpriteFrameCache>();
    armatures_ = std::make_unique<ArmatureDataManager>();
    particleDefinitions_ = std::make_unique<ParticleDefinitionCache>();
    if (config_.realAudio)
        audio_ = std::make_unique<Audio>(std::make_unique<MixerAudioBackend>());
    else
        audio_ = std::make_unique<Audio>(std::make_unique<SilentAudioBackend>());
    audio_->setTrace(config_.trace);
    if (config_.android)
        host_ =
            std::make_unique<HostBridge>(std::make_unique<SimulatedHostBackend>(!config_.offline));
    else
        host_ = std::make_unique<HostBridge>(std::make_unique<NoHostBackend>());
    host_->setTrace(config_.trace);
    analytics_ = std::make_unique<Analytics>(config_.android);
    analytics_->setTrace(config_.trace);
    http_ = std::make_unique<HttpClient>(config_.appName);
    if (config_.offline) http_->setConnectivityOverride(false);
    director_ = std::make_unique<Director>(config_.designSize);
    director_->setScreenSize(config_.screenWidth, config_.screenHeight);
}

Runtime::~Runtime() {
    // Transfers stop and their callbacks go before anything a callback could reach.
    http_.reset();
    // Scenes first, while every service they may call on the way out still exists.
    director_->end();
    director_.reset();
    // The resets below destroy objects whose destructors may look up the current runtime, as
    // Node's does, so it has to be this one until they are gone.
    gCurrent = this;
    installConsole(console_.get());
    // Shot targets keep uploaded copies of pictures, so they go before the texture cache.
    shotTargets_.reset();
    armatures_.reset();
    spriteFrames_.reset();
    textures_.reset();
    // Members not reset above are destroyed after this body, in reverse order of declaration. By
    // then the current runtime is the previous one, or null.
    gCurrent = previous_;
    installConsole(previousConsole_);
}

void Runtime::frame(double dt) {
    // Completion callbacks run before time moves, so they still see the clock of the frame before.
    http_->deliverCompletions();
    // A negative step counts as zero, so simulated time never runs backwards.
    if (dt < 0) dt = 0;
    time_ += dt;
    clock_->advance(dt);
    textures_->collectPreloaded();
    scheduler_->beginFrame();
    // Actions come before timers, so a timer callback finds its nodes already moved by this dt.
    actions_->update(dt);
    scheduler_->update(dt);
    // Last, so that a scene replaced by a completion, action or timer is not torn down while that
    // callback is still running.
    director_->applyPendingScene();
}

// The dispatcher has returned by now, so the old scene can be released without a handler of its
// own still on the stack.
void Runtime::afterInput() { director_->applyPendingScene(); }

ArmatureDataManager& Runtime::armatures() { return *armatures_; }

ShotTargets& Runtime::shotTargets() {
    if (!shotTargets_) shotTargets_ = std::make_unique<ShotTargets>();
    return *shotTargets_;
}

// Created on first use, so runs that never store anything never touch the writable folder.
KeyValueStore& Runtime::store() {
    // The file name is appended as it stands, so the writable path must end in a separator.
    if (!store_)
        store_ = std::make_unique<KeyValueStore>(files_->getWritablePath() + "UserDefault.json",
                                                 *files_);
    return *store_;
}

void Runtime::touchBegan(int id, const Vec2& p) {
    events_->touchBegan(id, p);
    afterInput();
}
void Runtime::touchMoved(int id, const Vec2& p) {
    events_->touchMoved(id, p);
    afterInput();
}
void Runtime::touchEnded(int id, const Vec2& p) {
    events_->touchEnded(id, p);
    afterInput();
}
void Runtime::touchCancelled(int id, const Vec2& p) {
    events_->touchCancelled(id, p);
    afterInput();
}
void Runtime::keyPressed(KeyCode key) {
    events_->keyPressed(key);
    afterInput();
}
void Runtime::keyReleased(KeyCode key) {
    events_->keyReleased(key);
    afterInput();
}

Runtime& runtime() {
    // Every accessor below goes through here and throws when no runtime exists. Code that may run
    // without one, such as a node's destructor, asks Runtime::current() and checks for null.
    if (!gCurrent) throw std::logic_error("no engine runtime");
    return *gCurrent;
}
Director& director() { return runtime().director(); }
Scheduler& scheduler() { return runtime().scheduler(); }
EventDispatcher& events() { return runtime().events(); }
FileUtils& files() { return runtime().files(); }
TextureCache& textures() { return runtime().textures(); }
SpriteFrameCache& spriteFrames() { return runtime().spriteFrames(); }
Audio& audio() { return runtime().audio(); }
KeyValueStore& store() { return runtime().store(); }
HostBridge& host() { return runtime().host(); }
Analytics& analytics() { return runtime().analytics(); }
HttpClient& http() { return runtime().http(); }
Random& rng() { return runtime().random(); }
Clock& deviceClock() { return runtime().clock(); }
bool isAndroid() { return runtime().isAndroid(); }
Size visibleSize() { return runtime().director().getVisibleSize(); }
Vec2 visibleOrigin() { return runtime().director().getVisibleOrigin(); }

}  // namespace engine
