// Audio: the front end records and traces every call and keeps the music channel's state;
// the SDL_mixer backend plays MP3 on SDL's dummy driver and goes silent when it cannot.
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "SilentMp3.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
using testkit::writeMp3;
namespace fs = std::filesystem;

namespace {

// One call as the backend received it. The loop flag does double duty: for stopMusic it carries
// the release argument, so {"stopMusic", "", true} is a stop that also releases the track. The
// defaults let expected lists leave out what a call does not have.
struct BackendCall {
    std::string op, fullPath = {};
    bool loop = false;
    bool operator==(const BackendCall& o) const {
        return op == o.op && fullPath == o.fullPath && loop == o.loop;
    }
};

// Stands in for the mixer: it plays nothing and appends every call to a log owned by the test, so
// what the front end passes on can be compared as a list. The volume calls are logged without
// their value; the tests read that from the front end's own record.
class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(std::vector<BackendCall>& log) : log_(log) {}
    void preloadMusic(const std::string& p) override { log_.push_back({"preloadMusic", p}); }
    void playMusic(const std::string& p, bool loop) override {
        log_.push_back({"playMusic", p, loop});
    }
    void stopMusic(bool release) override { log_.push_back({"stopMusic", "", release}); }
    void pauseMusic() override { log_.push_back({"pauseMusic"}); }
    void resumeMusic() override { log_.push_back({"resumeMusic"}); }
    void setMusicVolume(double) override { log_.push_back({"setMusicVolume"}); }
    void preloadEffect(const std::string& p) override { log_.push_back({"preloadEffect", p}); }
    int playEffect(const std::string& p, bool loop) override {
        log_.push_back({"playEffect", p, loop});
        // A fixed id that a test can recognise: getting 7 back from Audio::playEffect shows that
        // the backend's answer is returned unchanged.
        return 7;
    }
    void stopAllEffects() override { log_.push_back({"stopAllEffects"}); }
    void setEffectsVolume(double) override { log_.push_back({"setEffectsVolume"}); }
    void unloadEffect(const std::string& p) override { log_.push_back({"unloadEffect", p}); }

private:
    // A reference, so the vector must outlive the backend. The fixture ensures this by declaring
    // backendCalls before audio, as members are destroyed in reverse order.
    std::vector<BackendCall>& log_;
};

// The declaration order matters here. The driver comes first, so its runtime exists before audio
// is built and is still there when audio is destroyed.
class AudioFrontEnd : public ::testing::Test {
protected:
    testkit::Driver driver;
    std::string res = testkit::makeTempDir("pellamoor-audio");
    std::vector<BackendCall> backendCalls;
    Audio audio{std::make_unique<RecordingBackend>(backendCalls)};

    void SetUp() override {
        fs::create_directories(res + "public/audio");
        // One byte is enough: the recording backend never opens the file, and it need only exist
        // for the path lookup to find it. The temporary stream closes at the end of the statement,
        // so the file is on disk before any lookup.
        std::ofstream(res + "public/audio/background.mp3") << "x";
        driver.rt().files().addSearchPath(res);
    }
    // The destructor body runs before the members are destroyed, so the directory is deleted while
    // driver and audio still exist.
    ~AudioFrontEnd() override { fs::remove_all(res); }
};

}  // namespace

// Two records of the same calls are compared. Audio::calls() keeps the relative name the game
// used, while the backend gets that name resolved against the search path, here res +
// "public/audio/background.mp3".
TEST_F(AudioFrontEnd, RecordsTheGamesNamesAndHandsTheBackendFullPaths) {
    audio.preloadMusic("public/audio/background.mp3");
    audio.playMusic("public/audio/background.mp3", true);
    EXPECT_EQ(audio.playEffect("public/audio/missing.mp3"), 7);
    // Called without an argument, stopMusic releases the track: both calls()[3].release and the
    // last backend entry are expected to be true.
    audio.stopMusic();

    ASSERT_EQ(audio.calls().size(), 4u);
    EXPECT_EQ(audio.calls()[1].op, "playMusic");
    EXPECT_EQ(audio.calls()[1].path, "public/audio/background.mp3");
    EXPECT_TRUE(audio.calls()[1].loop);
    EXPECT_TRUE(audio.calls()[3].release);
    const std::string full = res + "public/audio/background.mp3";
    const std::vector<BackendCall> expected = {
        {"preloadMusic", full},
        {"playMusic", full, true},
        {"playEffect", "public/audio/missing.mp3"},  // not found: passed on as named
        {"stopMusic", "", true},
    };
    EXPECT_EQ(backendCalls, expected);
}

// The steps share one Audio, so each starts from the state the previous one left. Pausing keeps
// the current name and clears only the playing flag; stopping clears both, which is why the last
// resume has nothing to bring back. The backend reports no state and neither a.mp3 nor b.mp3 is on
// disk, so the answers come from the front end's own bookkeeping.
TEST_F(AudioFrontEnd, TheMusicChannelHoldsOneTrack) {
    struct Step {
        const char* what;
        std::function<void(Audio&)> call;
        const char* current;
        bool playing;
    };
    const std::vector<Step> steps = {
        {"nothing yet", [](Audio&) {}, "", false},
        {"resume with nothing", [](Audio& a) { a.resumeMusic(); }, "", false},
        {"play", [](Audio& a) { a.playMusic("a.mp3", true); }, "a.mp3", true},
        {"pause", [](Audio& a) { a.pauseMusic(); }, "a.mp3", false},
        {"resume", [](Audio& a) { a.resumeMusic(); }, "a.mp3", true},
        {"a new track ends the old", [](Audio& a) { a.playMusic("b.mp3"); }, "b.mp3", true},
        {"stop", [](Audio& a) { a.stopMusic(false); }, "", false},
        {"resume after stop", [](Audio& a) { a.resumeMusic(); }, "", false},
    };
    for (const auto& s : steps) {
        s.call(audio);
        EXPECT_EQ(audio.currentMusic(), s.current) << s.what;
        EXPECT_EQ(audio.isMusicPlaying(), s.playing) << s.what;
    }
}

TEST_F(AudioFrontEnd, VolumesStayBetweenZeroAndOne) {
    audio.setMusicVolume(0.3);
    EXPECT_DOUBLE_EQ(audio.getMusicVolume(), 0.3);
    audio.setMusicVolume(4);
    EXPECT_DOUBLE_EQ(audio.getMusicVolume(), 1);
    audio.setEffectsVolume(-1);
    EXPECT_DOUBLE_EQ(audio.getEffectsVolume(), 0);
    EXPECT_DOUBLE_EQ(audio.calls().back().volume, 0);
}

TEST_F(AudioFrontEnd, TracePrintsEachCallAsOneLine) {
    audio.playMusic("quiet.mp3");  // not traced yet
    audio.setTrace(true);
    audio.playMusic("public/audio/background.mp3", true);
    audio.setMusicVolume(0.3);
    audio.playEffect("click.mp3");
    audio.stopMusic();
    const std::vector<std::string> expected = {
        "[audio] playMusic public/audio/background.mp3 loop",
        "[audio] setMusicVolume 0.3",
        "[audio] playEffect click.mp3 once",
        "[audio] stopMusic release",
    };
    // The whole console is compared, so quiet.mp3 must be absent and setTrace itself must print
    // nothing. The lines show the path as the game named it, not the resolved one, and spell the
    // flags out as loop, once or release.
    EXPECT_EQ(driver.console(), expected);
}

namespace {

// Here the real mixer plays real files. Each test makes its mixer as a local variable, so it is
// closed before this fixture deletes the files and before the driver, whose console collects the
// messages, goes away.
class MixerBackend : public ::testing::Test {
protected:
    testkit::Driver driver;
    std::string dir = testkit::makeTempDir("pellamoor-mixer");
    std::string tune = dir + "tune.mp3", other = dir + "other.mp3", broken = dir + "broken.mp3";

    // The last argument 0 keeps a driver already chosen in the environment. This runs once before
    // the first test of the suite, so the variable is set before any mixer opens a device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        writeMp3(tune, 2.0);
        writeMp3(other, 2.0);
        std::ofstream(broken) << "not a sound, only words";
    }
    ~MixerBackend() override { fs::remove_all(dir); }

    // Counts the console lines that contain the text; each comparison adds 0 or 1. Tests use it to
    // show that a message came exactly once.
    size_t linesWith(const std::string& text) const {
        size_t n = 0;
        for (const auto& l : driver.console()) n += l.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(MixerBackend, PlaysPausesAndStopsTheMusicChannel) {
    MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.isAvailable()) << "SDL's dummy audio driver should open";
    // Preloading loads the track without starting it: the count rises to 1 while nothing streams.
    mixer.preloadMusic(tune);
    EXPECT_EQ(mixer.loadedMusicCount(), 1u);
    EXPECT_FALSE(mixer.isMusicStreaming());

    mixer.setMusicVolume(0.3);
    mixer.playMusic(tune, true);
    EXPECT_TRUE(mixer.isMusicStreaming());
    mixer.pauseMusic();
    EXPECT_TRUE(mixer.isMusicPaused());
    EXPECT_FALSE(mixer.isMusicStreaming());
    mixer.resumeMusic();
    EXPECT_TRUE(mixer.isMusicStreaming());

    // Starting another track while one plays replaces it on the channel, but the first stays
    // loaded, so the count becomes 2.
    mixer.playMusic(other, true);
    EXPECT_TRUE(mixer.isMusicStreaming());
    EXPECT_EQ(mixer.loadedMusicCount(), 2u);
    // Without release the stopped track stays loaded and the count remains 2. The releasing stop
    // below frees just the track that was playing, other, so tune is the one left.
    mixer.stopMusic(false);
    EXPECT_FALSE(mixer.isMusicStreaming());
    EXPECT_EQ(mixer.loadedMusicCount(), 2u);
    mixer.playMusic(other, false);
    mixer.stopMusic(true);
    EXPECT_EQ(mixer.loadedMusicCount(), 1u) << "released: the stopped track is freed";
    EXPECT_TRUE(driver.console().empty());
}

TEST_F(MixerBackend, MixesEffectsAndUnloadsThemEvenWhilePlaying) {
    MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.isAvailable());
    mixer.preloadEffect(tune);
    mixer.setEffectsVolume(0.2);
    // Ids of started effects are above 0, since 0 is the answer for an effect that could not play.
    // The second effect was never preloaded, so playEffect loads it on demand.
    int first = mixer.playEffect(tune, true);
    int second = mixer.playEffect(other, true);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(mixer.effectsPlaying(), 2);
    mixer.stopAllEffects();
    EXPECT_EQ(mixer.effectsPlaying(), 0);

    mixer.playEffect(tune, true);
    // Unloading a sound that is still playing has to end its channel first. Both effects stayed
    // loaded after stopAllEffects, so removing tune leaves a count of 1.
    mixer.unloadEffect(tune);
    EXPECT_EQ(mixer.effectsPlaying(), 0);
    EXPECT_EQ(mixer.loadedEffectCount(), 1u);
}

TEST_F(MixerBackend, SuspendedItHoldsWhatSoundsAndResumesOnlyThat) {
    MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.isAvailable());
    mixer.playMusic(tune, true);
    mixer.playEffect(tune, true);
    mixer.playEffect(other, true);
    mixer.suspend();
    mixer.suspend();  // twice is once
    EXPECT_TRUE(mixer.isMusicPaused());
    EXPECT_EQ(mixer.effectsPaused(), 2);
    // One resume undoes both suspends, so suspending does not nest. The second resume further down
    // has nothing to undo and must leave the music streaming.
    mixer.resume();
    EXPECT_TRUE(mixer.isMusicStreaming());
    EXPECT_EQ(mixer.effectsPaused(), 0);
    EXPECT_EQ(mixer.effectsPlaying(), 2);
    mixer.resume();
    EXPECT_TRUE(mixer.isMusicStreaming());

    // Music the game had paused stays paused when the program comes back.
    mixer.pauseMusic();
    // suspend has to remember what it paused itself. The music was already paused by the game, so
    // resume leaves it alone, while the two looping effects are released again and effectsPaused
    // returns to 0.
    mixer.suspend();
    mixer.resume();
    EXPECT_TRUE(mixer.isMusicPaused());
    EXPECT_EQ(mixer.effectsPaused(), 0);
}

// A failing file is reported once per path, whatever the channel. The broken file is tried twice
// as music and once as an effect, the missing one is preloaded and then played, and each gives a
// single line.
TEST_F(MixerBackend, AFileThatDoesNotDecodeIsOneLineAndSilence) {
    MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.isAvailable());
    mixer.playMusic(tune, true);
    mixer.playMusic(broken, true);
    EXPECT_FALSE(mixer.isMusicStreaming()) << "the old track ends all the same";
    mixer.playMusic(broken, false);
    EXPECT_EQ(mixer.playEffect(broken, false), 0);
    mixer.preloadEffect(dir + "missing.mp3");
    mixer.playEffect(dir + "missing.mp3", false);
    EXPECT_EQ(linesWith("cannot play " + broken), 1u);
    EXPECT_EQ(linesWith("cannot play " + dir + "missing.mp3"), 1u);
    mixer.playMusic(tune, true);
    EXPECT_TRUE(mixer.isMusicStreaming()) << "the game goes on";
}

TEST_F(MixerBackend, ADamagedMp3IsOneLineNamingItNotSilentNoise) {
    // SDL_mixer loads each of these and then plays silence, noise or a blip.
    const std::string whole = testkit::readBytes(tune);
    std::string flipped = whole;
    // The first third stays intact, so the file still begins like a proper MP3; after that every
    // seventh byte is changed. XOR with a nonzero value guarantees that each byte touched really
    // differs.
    for (size_t i = whole.size() / 3; i < whole.size(); i += 7) flipped[i] ^= 0x5a;
    struct Case {
        std::string name, bytes;
    };
    // The cases keep a valid beginning and spoil what follows, so a check of the first bytes alone
    // would not catch them. The tagged one passes the length 10 to std::string because its literal
    // contains zero bytes, at which a plain conversion would stop.
    const Case cases[] = {
        {"cut.mp3", whole.substr(0, whole.size() / 2 + 5)},
        {"flipped.mp3", flipped},
        {"junk-after-a-frame.mp3", whole.substr(0, 4) + std::string(600, '\x11')},
        {"tagged-junk.mp3", std::string("ID3\x03\0\0\0\0\0\x04", 10) + "abcd" + "junk"},
    };
    MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.isAvailable());
    for (const auto& c : cases) {
        const std::string path = dir + c.name;
        // The temporary stream closes at the end of this statement, so the bytes are complete on
        // disk before the mixer opens the file.
        std::ofstream(path, std::ios::binary) << c.bytes;
        mixer.playMusic(path, true);
        EXPECT_FALSE(mixer.isMusicStreaming()) << c.name;
        EXPECT_EQ(mixer.playEffect(path, false), 0) << c.name;
        EXPECT_EQ(linesWith("[audio] cannot play " + path + " (damaged MP3: "), 1u) << c.name;
    }
    // Four cases, each tried as music and as an effect, leave exactly four lines, so nothing else
    // was printed along the way.
    EXPECT_EQ(driver.console().size(), std::size(cases));
    mixer.playMusic(tune, true);
    EXPECT_TRUE(mixer.isMusicStreaming()) << "a whole file still plays";
}

TEST_F(MixerBackend, WithoutAnAudioDeviceTheGameGoesOnSilent) {
    // The value is copied into a string at once, because the pointer getenv returns may no longer
    // be valid after setenv changes the variable.
    const std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        // The inner block destroys this mixer before the driver name is restored for later tests.
        // Every call made on it must do nothing quietly: the console ends up with one line in
        // total, from opening the device, and none per call.
        MixerAudioBackend mixer;
        EXPECT_FALSE(mixer.isAvailable());
        mixer.playMusic(tune, true);
        EXPECT_EQ(mixer.playEffect(tune, false), 0);
        mixer.stopAllEffects();
        mixer.unloadEffect(tune);
        EXPECT_FALSE(mixer.isMusicStreaming());
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_EQ(driver.console().size(), 1u);
    EXPECT_NE(driver.console()[0].find("no audio device"), std::string::npos);
}

TEST_F(MixerBackend, TheRuntimeUsesTheMixerWhenAskedForRealAudio) {
    RuntimeConfig config;
    config.realAudio = true;
    config.echoConsole = false;
    config.writableDir = dir;
    config.resourceRoot = dir;
    Runtime rt(config);
    // A pointer cast gives null when the backend is of another type, so the next check shows that
    // realAudio selected the mixer. The music then goes through the whole path: the front end
    // resolves tune.mp3 by the search path, yet currentMusic still answers with the short name.
    auto* mixer = dynamic_cast<MixerAudioBackend*>(&rt.audio().backend());
    ASSERT_NE(mixer, nullptr);
    rt.files().addSearchPath(dir);
    rt.audio().playMusic("tune.mp3", true);
    EXPECT_TRUE(mixer->isMusicStreaming());
    EXPECT_EQ(rt.audio().currentMusic(), "tune.mp3");
}
