#pragma once
// The game's audio: one music channel and mixed sound effects. Every call is recorded (tests
// read the record) and, when tracing, printed as "[audio] ..."; a backend makes the sound.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preloadMusic(const std::string& fullPath) = 0;
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    // Released music is freed; otherwise it stays loaded for the next play.
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(double v) = 0;
    virtual void preloadEffect(const std::string& fullPath) = 0;
    virtual int playEffect(const std::string& fullPath, bool loop) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(double v) = 0;
    virtual void unloadEffect(const std::string& fullPath) = 0;
    // The program is out of sight: hold whatever sounds, and later go on with exactly that.
    // Not the game's calls, so they are neither recorded nor traced.
    virtual void suspend() {}
    virtual void resume() {}
};

// Decodes nothing; for tests and headless runs.
class SilentAudioBackend : public AudioBackend {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(double) override {}
    void preloadEffect(const std::string&) override {}
    int playEffect(const std::string&, bool) override { return ++lastId_; }
    void stopAllEffects() override {}
    void setEffectsVolume(double) override {}
    void unloadEffect(const std::string&) override {}

private:
    int lastId_ = 0;
};

struct AudioCall {
    std::string op;        // "preloadMusic", "playMusic", "stopMusic", "pauseMusic", ...
    std::string path;      // as the game named it
    bool loop = false;     // playMusic, playEffect
    double volume = 0;     // setMusicVolume, setEffectsVolume
    bool release = false;  // stopMusic
};

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop = false);
    void stopMusic(bool release = true);
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(double v);
    double getMusicVolume() const { return musicVolume_; }
    // What the music channel holds: its track, and whether it plays (not paused or stopped).
    const std::string& currentMusic() const { return music_; }
    bool isMusicPlaying() const { return musicPlaying_; }

    void preloadEffect(const std::string& path);
    int playEffect(const std::string& path, bool loop = false);
    void stopAllEffects();
    void setEffectsVolume(double v);
    double getEffectsVolume() const { return effectsVolume_; }
    void unloadEffect(const std::string& path);

    // The program went out of sight and came back (see AudioBackend::suspend).
    void suspend() { backend_->suspend(); }
    void resume() { backend_->resume(); }

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void setTrace(bool trace) { trace_ = trace; }
    AudioBackend& backend() { return *backend_; }

private:
    void record(AudioCall call);
    std::string resolve(const std::string& path) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioCall> calls_;
    std::string music_;
    bool musicPlaying_ = false;
    double musicVolume_ = 1, effectsVolume_ = 1;
    bool trace_ = false;
};

}  // namespace engine
