// The program in a window on a real X display (a private Xvfb): real time, a present at most
// once per refresh, nothing run while out of sight, and the fullscreen keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "ProgramKit.h"
#include "SilentMp3.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Console.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/Director.h"
#include "support/XvfbServer.h"

using namespace engine;
using namespace programkit;
using testkit::whats;

// --- pacing, on a made-up clock ---

namespace {

// Filled by pace(): starts and presents get one entry per frame, in order, and slept is the total
// the pacer asked for, in seconds.
struct PacedRun {
    std::vector<double> starts, presents;  // when each frame began, when its present returned
    double slept = 0;
};

// `frames` frames that each take `work` seconds before their present, which returns at once
// or, with vsync, at the next tick of `vsyncHz`.
PacedRun pace(const FramePacer& pacer, int frames, double work, double vsyncHz = 0) {
    PacedRun run;
    double t = 0;
    for (int i = 0; i < frames; ++i) {
        run.starts.push_back(t);
        t += work;
        // Moves t up to the next vsync tick. At 60 Hz, work ending at 0.004 s is 0.24 ticks, so
        // the present returns at tick 1, 1/60 s. The 1e-9 keeps a time that already lies on a tick
        // from being pushed a whole tick later by rounding.
        if (vsyncHz > 0) t = std::ceil(t * vsyncHz - 1e-9) / vsyncHz;
        run.presents.push_back(t);
        const double sleep = pacer.sleepAfterPresent(run.starts.back(), t);
        EXPECT_GE(sleep, 0);
        run.slept += sleep;
        t += sleep;
    }
    return run;
}

double shortestGap(const std::vector<double>& times) {
    double gap = 1e9;
    for (size_t i = 1; i < times.size(); ++i) gap = std::min(gap, times[i] - times[i - 1]);
    return gap;
}

double perSecond(const std::vector<double>& times) {
    // 240 times enclose 239 gaps, hence the minus one. It needs at least two distinct times.
    return (times.size() - 1) / (times.back() - times.front());
}

}  // namespace

TEST(FramePacer, NeverPresentsFasterThanTheDisplayRefreshes) {
    const struct Case {
        const char* name;
        double refreshHz, work, vsyncHz;
        // In seconds. It is the refresh period unless the work takes longer: at 60 Hz a 0.030 s
        // frame outlasts 1/60 s, so its own length is the pace and no sleep is due. With vsync at
        // 240 Hz the first present returns after 1/240 s, and the sleep has to fill the rest up to
        // 1/60 s.
        double period;  // the pace it keeps
        bool sleeps;    // whether the loop sleeps for it
    } cases[] = {
        {"no vsync, 60 Hz", 60, 0.002, 0, 1.0 / 60, true},
        {"no vsync, 144 Hz", 144, 0.001, 0, 1.0 / 144, true},
        {"refresh unknown: 60 Hz", 0, 0.001, 0, 1.0 / 60, true},
        {"vsync does the waiting", 60, 0.004, 60, 1.0 / 60, false},
        {"vsync faster than the display says", 60, 0.001, 240, 1.0 / 60, true},
        {"slow frames are never held back", 60, 0.030, 0, 0.030, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PacedRun run = pace(FramePacer(c.refreshHz), 240, c.work, c.vsyncHz);
        EXPECT_GE(shortestGap(run.starts), c.period - 1e-9) << "every frame lasts a period";
        EXPECT_GE(shortestGap(run.presents), c.period - 1e-9);
        EXPECT_NEAR(perSecond(run.presents), 1 / c.period, 0.01) << "and no longer";
        // The threshold ignores rounding residue summed over the 240 frames, so only a real wait
        // counts as sleeping.
        EXPECT_EQ(run.slept > 1e-6, c.sleeps);
    }
}

// --- the window ---

namespace {

class WindowTest : public ProgramTest {
protected:
    // Declared before display, which asks it for its name; members are built in this order and
    // destroyed in reverse, so the server outlives the three settings. The fullscreen test expects
    // this 1600x900 as the desktop size.
    testkit::XvfbServer xvfb{1600, 900};
    testkit::ScopedEnv display{"DISPLAY", xvfb.display().c_str()};
    testkit::ScopedEnv driver{"SDL_VIDEODRIVER", "x11"};
    testkit::ScopedEnv renderer{"SDL_RENDER_DRIVER", "software"};

    void SetUp() override {
        if (!xvfb.running()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh)";
    }

    std::vector<std::string> windowArgs(const std::string& script) {
        return {"--script", writeScript(script), "--writable", dir, "--res", dir};
    }
};

// SDL copies the event into its queue, so the local may go out of scope. Pushing is also allowed
// from other threads, which the timer callback in the out-of-sight test relies on.
void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
}

void pushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

TEST_F(WindowTest, AWindowFollowsRealTimeAndDrawsEveryFrame) {
    const std::string shot = dir + "window.png";
    Recording rec;
    Args args(windowArgs("wait 0.1\ntap 10 20\nshot " + shot + "\n"));
    int code = args.run([&](Runtime& rt) {
        auto scene = recordingScene(rec);
        // Closing the window ends the program; half a second in, the test closes it.
        scene->scheduleOnce([](double) { pushQuit(); }, 0.5, "close");
        rt.director().runWithScene(scene);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(whats(rec.input), (std::vector<std::string>{"began 0 10,20", "ended 0 10,20"}));
    EXPECT_GE(rec.input.at(0).time, 0.1 - 1e-9);
    EXPECT_GE(rec.endTime, 0.5);
    EXPECT_GT(rec.frames, 1);
    EXPECT_LE(rec.longestFrame, 0.1 + 1e-9) << "a real frame is clamped";
    int w = 0, h = 0;
    ASSERT_TRUE(testkit::pictureSize(shot, w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(pictureCentre(shot).g, 200);
}

TEST_F(WindowTest, OutOfSightNothingRunsAndTheSoundsHold) {
    testkit::writeMp3(dir + "tune.mp3", 2.0);
    std::atomic<int> frames{0};
    // Shared between the program's loop and SDL's timer thread, hence the atomics. The plain
    // framesAtHide is written before the timer is added, and the timer never touches musicBack.
    struct Away {
        int framesAtHide = 0;
        // -1 means the timer never reported; the lower bound checked after the run catches that.
        std::atomic<int> framesWhileAway{-1};
        std::atomic<bool> musicHeld{false};
        bool musicBack = false;
        MixerAudioBackend* mixer = nullptr;
        std::atomic<int>* frames = nullptr;
    } away;
    away.frames = &frames;
    Recording rec;
    Args args(windowArgs("wait 10\n"));
    EXPECT_EQ(args.run([&](Runtime& rt) {
        rt.files().addSearchPath(dir);
        // Null when the backend is of another type; the uses below check for that, and the
        // assertion after the run reports it.
        away.mixer = dynamic_cast<MixerAudioBackend*>(&rt.audio().backend());
        auto scene = recordingScene(rec);
        scene->schedule([&](double) { ++frames; }, "count");
        scene->scheduleOnce(
            [&](double) {
                rt.audio().playMusic("tune.mp3", true);
                away.framesAtHide = frames;
                pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                // Out of sight there are no frames to do this; a timer brings the window back.
                SDL_AddTimer(
                    300,
                    [](Uint32, void* data) -> Uint32 {
                        auto& a = *static_cast<Away*>(data);
                        a.framesWhileAway = *a.frames - a.framesAtHide;
                        a.musicHeld = a.mixer && a.mixer->isMusicPaused();
                        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
                        return 0;
                    },
                    &away);
            },
            0.1, "hide");
        // The 0.3 s is scene time, which stands still while the window is hidden. Were frames
        // still running, this would come 0.2 s after the hide, before the 300 ms timer, and
        // framesWhileAway would still be -1.
        scene->scheduleOnce(
            [&](double) {
                away.musicBack = away.mixer && away.mixer->isMusicStreaming();
                pushQuit();
            },
            0.3, "close");
        rt.director().runWithScene(scene);
    }),
              0);
    ASSERT_NE(away.mixer, nullptr) << "a window plays real sound";
    EXPECT_LE(away.framesWhileAway, 1) << "at most the frame that hid it";
    EXPECT_GE(away.framesWhileAway, 0) << "the window came back";
    EXPECT_TRUE(away.musicHeld);
    EXPECT_TRUE(away.musicBack);
    EXPECT_TRUE(rec.input.empty());
}

TEST_F(WindowTest, FullscreenFromTheStartAndByItsKeys) {
    std::vector<Size> screens;
    Recording rec;
    std::vector<std::string> words = windowArgs("wait 10\n");
    words.push_back("--fullscreen");
    Args args(words);
    EXPECT_EQ(args.run([&](Runtime& rt) {
        auto scene = recordingScene(rec);
        // Each step notes the size first and then queues the next key, so an entry shows the
        // effect of what came before: the start-up option at 0.2 s, F11 at 0.4 s, Alt+Enter at 0.6
        // s. The steps copy note because it is local to this setup lambda.
        auto note = [&](double) { screens.push_back(rt.director().getScreenSize()); };
        scene->scheduleOnce(
            [&, note](double dt) {
                note(dt);
                pushKey(SDLK_F11);
            },
            0.2, "F11");
        scene->scheduleOnce(
            [&, note](double dt) {
                note(dt);
                pushKey(SDLK_RETURN, KMOD_LALT);
            },
            0.4, "Alt+Enter");
        scene->scheduleOnce(
            [&, note](double dt) {
                note(dt);
                pushKey(SDLK_RETURN);  // Enter alone is the game's
                // Queued behind the Enter, since events are taken in order and the key must reach
                // the game before the program ends.
                pushQuit();
            },
            0.6, "close");
        rt.director().runWithScene(scene);
    }),
              0);
    EXPECT_EQ(screens, (std::vector<Size>{{1600, 900}, {1280, 720}, {1600, 900}}))
        << "the desktop's resolution, the window, the desktop's again";
    EXPECT_EQ(whats(rec.input), (std::vector<std::string>{"pressed other", "released other"}))
        << "F11 and Alt+Enter never reach the game";
}

// Opens the window directly, with no script or scene; the fixture supplies just the X display and
// the SDL settings.
TEST_F(WindowTest, TheRendererIsTakenForWhatItSaysItIs) {
    // Asked for an accelerated renderer with vsync, SDL_RENDER_DRIVER=software gives neither:
    // no linear filtering then, and the loop paces itself.
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open("software", 320, 180, false, error)) << error;
    EXPECT_EQ(window.rendererName(), "software");
    EXPECT_FALSE(window.isAccelerated());
    // Xvfb's screen states no refresh rate: 0, which the pacer takes as 60 Hz.
    EXPECT_EQ(window.refreshRate(), 0);
}
