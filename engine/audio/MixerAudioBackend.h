#pragma once
// Sound through SDL_mixer: one music stream and mixed effect channels. Without an audio
// device, or for a file that does not decode (an MP3 whose frames are cut or damaged included),
// it prints one console line and stays silent.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when no audio device could be opened: every call is then a no-op.
    bool isAvailable() const { return open_; }

    void preloadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(double v) override;
    void preloadEffect(const std::string& fullPath) override;
    int playEffect(const std::string& fullPath, bool loop) override;
    void stopAllEffects() override;
    void setEffectsVolume(double v) override;
    void unloadEffect(const std::string& fullPath) override;
    void suspend() override;
    void resume() override;

    // What the mixer is doing now, for tests.
    bool isMusicStreaming() const;  // a track is playing and not paused
    bool isMusicPaused() const;
    int effectsPlaying() const;  // paused ones included, as SDL_mixer counts them
    int effectsPaused() const;
    size_t loadedMusicCount() const { return music_.size(); }
    size_t loadedEffectCount() const { return effects_.size(); }

private:
    _Mix_Music* music(const std::string& fullPath);
    Mix_Chunk* effect(const std::string& fullPath);
    void reportUndecodable(const std::string& fullPath, const char* why);
    // True, reported, for an MP3 the mixer would load and then play as silence or noise.
    bool refusedAsDamaged(const std::string& fullPath);

    bool open_ = false;
    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> undecodable_;  // reported once, then skipped quietly
    std::string currentMusic_;
    int lastEffectId_ = 0;
    // What suspend() held, so that resume() starts only that, not what the game paused.
    bool suspended_ = false;
    bool heldMusic_ = false;
    std::vector<int> heldChannels_;
};

}  // namespace engine
