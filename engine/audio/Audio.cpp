/*
 * Turns the game's audio calls into a record, a small state and backend calls. Each public call
 * defined here is recorded first, with the path as the game named it, and then reaches the backend
 * with the path resolved through the current runtime's files. The music track, its playing flag
 * and both volumes are kept here as the game requested them, not read back from the backend.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/FileUtils.h"
#include "engine/core/BoundedLog.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

double clampVolume(double v) { return std::clamp(v, 0.0, 1.0); }

// A looped playMusic of a.ogg gives "[audio] playMusic a.ogg loop"; a music volume of 0.5 gives
// "[audio] setMusicVolume 0.5".
std::string describe(const AudioCall& call) {
    std::string text = "[audio] " + call.op;
    if (!call.path.empty()) text += " " + call.path;
    if (call.op == "playMusic" || call.op == "playEffect") text += call.loop ? " loop" : " once";
    if (call.op == "setMusicVolume" || call.op == "setEffectsVolume") {
        char number[32];
        std::snprintf(number, sizeof number, " %g", call.volume);
        text += number;
    }
    if (call.op == "stopMusic" && call.release) text += " release";
    return text;
}

AudioCall makeCall(std::string op, std::string path = {}, bool loop = false) {
    AudioCall call;
    call.op = std::move(op);
    call.path = std::move(path);
    call.loop = loop;
    return call;
}

AudioCall volumeCall(std::string op, double volume) {
    AudioCall call = makeCall(std::move(op));
    call.volume = volume;
    return call;
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void Audio::record(AudioCall call) {
    // Traced before the call is moved into the record.
    if (trace_) log(describe(call));
    appendBounded(calls_, std::move(call));
}

// A name that no search path finds goes to the backend as given, which reports it.
std::string Audio::resolve(const std::string& path) const {
    // Without a current runtime there are no search paths, and the path is used unchanged.
    if (Runtime* rt = Runtime::current()) {
        std::string full = rt->files().fullPathForFilename(path);
        if (!full.empty()) return full;
    }
    return path;
}

void Audio::preloadMusic(const std::string& path) {
    record(makeCall("preloadMusic", path));
    backend_->preloadMusic(resolve(path));
}

void Audio::playMusic(const std::string& path, bool loop) {
    record(makeCall("playMusic", path, loop));
    music_ = path;
    // Set even if the backend cannot play the file, so it tells what was asked for, not what is
    // heard.
    musicPlaying_ = true;
    backend_->playMusic(resolve(path), loop);
}

void Audio::stopMusic(bool release) {
    AudioCall call = makeCall("stopMusic");
    call.release = release;
    record(call);
    music_.clear();
    musicPlaying_ = false;
    backend_->stopMusic(release);
}

void Audio::pauseMusic() {
    record(makeCall("pauseMusic"));
    musicPlaying_ = false;
    backend_->pauseMusic();
}

void Audio::resumeMusic() {
    record(makeCall("resumeMusic"));
    // After stopMusic the track name is empty, so resuming does not report music as playing.
    musicPlaying_ = !music_.empty();
    backend_->resumeMusic();
}

void Audio::setMusicVolume(double v) {
    // Clamped before recording, so a request for 1.5 is stored, recorded and passed on as 1.
    musicVolume_ = clampVolume(v);
    record(volumeCall("setMusicVolume", musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

void Audio::preloadEffect(const std::string& path) {
    record(makeCall("preloadEffect", path));
    backend_->preloadEffect(resolve(path));
}

int Audio::playEffect(const std::string& path, bool loop) {
    record(makeCall("playEffect", path, loop));
    // The id is the backend's own and is not kept here.
    return backend_->playEffect(resolve(path), loop);
}

void Audio::stopAllEffects() {
    record(makeCall("stopAllEffects"));
    backend_->stopAllEffects();
}

void Audio::setEffectsVolume(double v) {
    effectsVolume_ = clampVolume(v);
    record(volumeCall("setEffectsVolume", effectsVolume_));
    backend_->setEffectsVolume(effectsVolume_);
}

void Audio::unloadEffect(const std::string& path) {
    record(makeCall("unloadEffect", path));
    backend_->unloadEffect(resolve(path));
}

}  // namespace engine
