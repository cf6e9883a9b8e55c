/*
 * Plays sound through SDL_mixer, loading each file on first use and keeping it by full path.
 * Preloading and playing share the music and effect lookups, which refuse damaged MP3s before the
 * mixer sees them and remember failed paths. open_ is set only when the device has opened; without
 * it the lookups yield null and the other calls do nothing. suspend notes what was sounding and
 * resume restarts just that, apart from the game's own pause and resume.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/audio/Mp3Check.h"
#include "engine/core/Console.h"

namespace engine {

namespace {

// With all 16 channels taken, a further effect is not played and playEffect returns 0.
constexpr int kEffectChannels = 16;

// Maps 0..1 onto the mixer's 0..128, rounding to nearest: 0.5 gives 64, and 0.3 gives 38 (from
// 38.4).
int mixerVolume(double v) { return int(std::lround(v * MIX_MAX_VOLUME)); }

// Longer files are left to the decoder unchecked: no sound of the game comes near this.
constexpr std::uintmax_t kMaxCheckedBytes = std::uintmax_t(64) << 20;

// What is wrong with an MP3 file that SDL_mixer would load and then play as silence or noise;
// empty for other files and for files it cannot read (the mixer reports those itself).
std::string mp3DamageOf(const std::string& fullPath) {
    std::string ext = std::filesystem::path(fullPath).extension().string();
    // Lower-cased so that ".MP3" is checked too; the unsigned char parameter keeps negative char
    // values away from tolower.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext != ".mp3") return {};
    // file_size fails on anything but a regular file.
    std::error_code ec;
    const auto size = std::filesystem::file_size(fullPath, ec);
    // A file of exactly 67108864 bytes is still checked; one byte more skips the check.
    if (ec || size > kMaxCheckedBytes) return {};
    std::string bytes;
    if (!FileUtils().readFile(fullPath, bytes)) return {};
    const std::string damage = mp3Damage(bytes);
    return damage.empty() ? damage : "damaged MP3: " + damage;
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("[audio] no audio device (") + SDL_GetError() + "); playing silent");
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log(std::string("[audio] no audio device (") + Mix_GetError() + "); playing silent");
        // Undoes the two earlier steps, since the destructor does nothing while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    open_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Playback halts before the music and chunks are freed, and both are freed before the device
    // closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    for (auto& [path, c] : effects_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::reportUndecodable(const std::string& fullPath, const char* why) {
    // Nothing takes a path out of this set, so a file that failed once is not tried again by this
    // backend, even if it is replaced on disk.
    undecodable_.insert(fullPath);
    log("[audio] cannot play " + fullPath + " (" + why + ")");
}

bool MixerAudioBackend::refusedAsDamaged(const std::string& fullPath) {
    const std::string damage = mp3DamageOf(fullPath);
    if (damage.empty()) return false;
    reportUndecodable(fullPath, damage.c_str());
    return true;
}

Mix_Music* MixerAudioBackend::music(const std::string& fullPath) {
    // Failed paths are turned away before the cache lookup and any file access, which also keeps
    // the console line to one per file.
    if (!open_ || undecodable_.count(fullPath)) return nullptr;
    auto it = music_.find(fullPath);
    if (it != music_.end()) return it->second;
    if (refusedAsDamaged(fullPath)) return nullptr;
    Mix_Music* m = Mix_LoadMUS(fullPath.c_str());
    if (!m) {
        reportUndecodable(fullPath, Mix_GetError());
        return nullptr;
    }
    music_[fullPath] = m;
    return m;
}

Mix_Chunk* MixerAudioBackend::effect(const std::string& fullPath) {
    if (!open_ || undecodable_.count(fullPath)) return nullptr;
    auto it = effects_.find(fullPath);
    if (it != effects_.end()) return it->second;
    if (refusedAsDamaged(fullPath)) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(fullPath.c_str());
    if (!c) {
        reportUndecodable(fullPath, Mix_GetError());
        return nullptr;
    }
    effects_[fullPath] = c;
    return c;
}

void MixerAudioBackend::preloadMusic(const std::string& fullPath) { music(fullPath); }

void MixerAudioBackend::playMusic(const std::string& fullPath, bool loop) {
    Mix_Music* m = music(fullPath);
    if (!m) {
        if (open_) Mix_HaltMusic();  // the old track ends even when the new one cannot play
        currentMusic_.clear();
        return;
    }
    // Mix_PlayMusic ends whatever track played before.
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
        log("[audio] cannot play " + fullPath + " (" + Mix_GetError() + ")");
        currentMusic_.clear();
        return;
    }
    currentMusic_ = fullPath;
}

void MixerAudioBackend::stopMusic(bool release) {
    if (!open_) return;
    Mix_HaltMusic();
    // Only the current track is freed; others that were preloaded or played earlier stay loaded.
    // After a failed playMusic the name is empty and nothing is freed.
    if (release && !currentMusic_.empty()) {
        auto it = music_.find(currentMusic_);
        if (it != music_.end()) {
            Mix_FreeMusic(it->second);
            music_.erase(it);
        }
    }
    currentMusic_.clear();
}

void MixerAudioBackend::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void MixerAudioBackend::setMusicVolume(double v) {
    if (open_) Mix_VolumeMusic(mixerVolume(v));
}

void MixerAudioBackend::preloadEffect(const std::string& fullPath) { effect(fullPath); }

int MixerAudioBackend::playEffect(const std::string& fullPath, bool loop) {
    Mix_Chunk* c = effect(fullPath);
    if (!c) return 0;
    // Here the number counts repeats after the first play, so 0 means once, unlike for music.
    // Channel -1 takes the first free one.
    if (Mix_PlayChannel(-1, c, loop ? -1 : 0) < 0) return 0;  // every channel busy
    // Ids count successful plays from 1 and are not channel numbers; 0 means that nothing started.
    return ++lastEffectId_;
}

void MixerAudioBackend::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void MixerAudioBackend::setEffectsVolume(double v) {
    if (open_) Mix_Volume(-1, mixerVolume(v));
}

void MixerAudioBackend::unloadEffect(const std::string& fullPath) {
    auto it = effects_.find(fullPath);
    if (it == effects_.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    effects_.erase(it);
}

void MixerAudioBackend::suspend() {
    // A second suspend must not run: it would find everything paused and overwrite the held list
    // with an empty one.
    if (!open_ || suspended_) return;
    suspended_ = true;
    heldMusic_ = isMusicStreaming();
    if (heldMusic_) Mix_PauseMusic();
    heldChannels_.clear();
    // Mix_AllocateChannels(-1) only returns the channel count and changes nothing.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        // Mix_Playing also counts paused channels, so those the game had paused are left out here.
        if (Mix_Playing(ch) && !Mix_Paused(ch)) {
            heldChannels_.push_back(ch);
            Mix_Pause(ch);
        }
    }
}

void MixerAudioBackend::resume() {
    if (!open_ || !suspended_) return;
    suspended_ = false;
    // Restarted only if it was streaming at suspend and is still paused.
    if (heldMusic_ && Mix_PausedMusic()) Mix_ResumeMusic();
    for (int ch : heldChannels_) Mix_Resume(ch);
    heldChannels_.clear();
    heldMusic_ = false;
}

bool MixerAudioBackend::isMusicStreaming() const {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool MixerAudioBackend::isMusicPaused() const { return open_ && Mix_PausedMusic(); }

int MixerAudioBackend::effectsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

int MixerAudioBackend::effectsPaused() const { return open_ ? Mix_Paused(-1) : 0; }

}  // namespace engine
