// The desktop program: its options, its scripts of timed input, the headless and window
// loops, and the `pellamoor` binary itself run end to end.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "InputRecorder.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/host/Host.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/DesktopOptions.h"
#include "engine/platform/Script.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Driver.h"

using namespace engine;
using testkit::whats;
namespace fs = std::filesystem;

// --- options ---

TEST(DesktopOptions, ReadTheCommandLine) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(parseDesktopOptions(
        {"--headless", "--size", "1600x900", "--script", "s.txt", "--platform", "android",
         "--offline", "--clock", "1501035414", "--writable", "/w", "--res", "/r", "--trace"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenWidth(), 1600);
    EXPECT_EQ(o.screenHeight(), 900);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_TRUE(o.android);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.clock, 1501035414);
    EXPECT_EQ(o.writableDir, "/w");
    EXPECT_EQ(o.resourceRoot, "/r");
    EXPECT_TRUE(o.trace);

    DesktopOptions window, headless;
    headless.headless = true;
    EXPECT_EQ(window.screenWidth(), 1280);
    EXPECT_EQ(window.screenHeight(), 720);
    EXPECT_EQ(headless.screenWidth(), 2280);
    EXPECT_EQ(headless.screenHeight(), 1280);
}

TEST(DesktopOptions, RefuseWhatTheyDoNotKnow) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fast"}, "unknown option '--fast'"}, {{"--size"}, "--size needs a value"},
        {{"--size", "1600"}, "--size wants"},    {{"--size", "0x900"}, "--size wants"},
        {{"--size", "16x9x2"}, "--size wants"},  {{"--platform", "ios"}, "--platform knows"},
        {{"--clock", "soon"}, "--clock wants"},  {{"--script"}, "--script needs a value"},
    };
    for (const auto& [args, message] : cases) {
        DesktopOptions o;
        std::string error;
        EXPECT_FALSE(parseDesktopOptions(args, o, error)) << args[0];
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

// --- scripts ---

namespace {

std::string describe(const ScriptStep& s) {
    std::ostringstream out;
    switch (s.kind) {
        case ScriptStep::Kind::Wait:
            out << "wait " << s.seconds;
            break;
        case ScriptStep::Kind::Down:
            out << "down " << s.point.x << "," << s.point.y;
            break;
        case ScriptStep::Kind::Move:
            out << "move " << s.point.x << "," << s.point.y;
            break;
        case ScriptStep::Kind::Up:
            out << "up " << s.point.x << "," << s.point.y;
            break;
        case ScriptStep::Kind::Key:
            out << "key " << (s.key == KeyCode::Back ? "back" : "menu");
            break;
        case ScriptStep::Kind::Shot:
            out << "shot " << s.path;
            break;
    }
    return out.str();
}

std::vector<std::string> describe(const std::vector<ScriptStep>& steps) {
    std::vector<std::string> out;
    for (const auto& s : steps) out.push_back(describe(s));
    return out;
}

}  // namespace

TEST(Script, EachCommandBecomesItsSteps) {
    ParsedScript script = parseScript(
        "# a demo\n"
        "\n"
        "wait 4.5   # seconds\n"
        "tap 1140 540\n"
        "  down 1 2\n"
        "move 3.5 -4\n"
        "up 5 6\n"
        "key back\n"
        "key menu\n"
        "shot out.png\n");
    ASSERT_TRUE(script.ok()) << script.errorLine << ": " << script.error;
    EXPECT_EQ(describe(script.steps),
              (std::vector<std::string>{"wait 4.5", "down 1140,540", "up 1140,540", "down 1,2",
                                        "move 3.5,-4", "up 5,6", "key back", "key menu",
                                        "shot out.png"}));
    EXPECT_EQ(script.steps[1].line, 4);
}

TEST(Script, ASwipeIsTenMovesOverAFifthOfASecond) {
    ParsedScript script = parseScript("swipe 0 100 200 300\n");
    ASSERT_TRUE(script.ok());
    std::vector<std::string> expected = {"down 0,100"};
    for (int i = 1; i <= 10; ++i) {
        expected.push_back("wait 0.02");
        expected.push_back("move " + std::to_string(20 * i) + "," + std::to_string(100 + 20 * i));
    }
    expected.push_back("up 200,300");
    EXPECT_EQ(describe(script.steps), expected);
}

TEST(Script, AMalformedLineIsReportedWithItsNumber) {
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"wait 1\ntapp 1 2\n", 2, "unknown command 'tapp'"},
        {"wait\n", 1, "wait takes 1 number"},
        {"\n\nwait -1\n", 3, "wait cannot go back in time"},
        {"wait 1s\n", 1, "'1s' is not a number"},
        {"tap 1\n", 1, "tap takes 2 numbers"},
        {"tap 1 2 3\n", 1, "tap takes 2 numbers"},
        {"move x 2\n", 1, "'x' is not a number"},
        {"swipe 1 2 3\n", 1, "swipe takes 4 numbers"},
        {"key home\n", 1, "key takes back or menu"},
        {"shot\n", 1, "shot takes one file name"},
        {"wait nan\n", 1, "'nan' is not a number"},
    };
    for (const auto& [text, line, message] : cases) {
        ParsedScript script = parseScript(text);
        EXPECT_FALSE(script.ok()) << text;
        EXPECT_EQ(script.errorLine, line) << text;
        EXPECT_EQ(script.error, message) << text;
        EXPECT_TRUE(script.steps.empty());
    }
}

TEST(ScriptPlayer, StepsFallDueAsTimePasses) {
    ScriptPlayer player(
        parseScript("tap 1 1\nwait 0.5\nkey back\nwait 0.25\nwait 0\nkey menu\n").steps);
    std::vector<std::pair<std::string, double>> done;
    double now = 0;
    auto perform = [&](const ScriptStep& s) { done.emplace_back(describe(s), now); };
    player.performDue(perform);
    EXPECT_EQ(done.size(), 2u) << "the tap is due at once";
    EXPECT_DOUBLE_EQ(player.waitLeft(), 0.5);
    // Frames of uneven length, as a window delivers them.
    for (double dt : {0.3, 0.3, 0.1, 0.1}) {
        now += dt;
        player.advance(dt, perform);
    }
    EXPECT_TRUE(player.finished());
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(done[2], (std::pair<std::string, double>{"key back", 0.6}));
    EXPECT_EQ(done[3].first, "key menu");
    EXPECT_NEAR(done[3].second, 0.8, 1e-12);
}

// --- the program, in this process ---

namespace {

struct Args {
    std::vector<std::string> words;
    std::vector<char*> argv;
    explicit Args(std::vector<std::string> w) : words(std::move(w)) {
        words.insert(words.begin(), "pellamoor");
        for (auto& s : words) argv.push_back(s.data());
        argv.push_back(nullptr);
    }
    int run(const StartGame& start) { return runDesktop(int(words.size()), argv.data(), start); }
};

class ProgramTest : public ::testing::Test {
protected:
    std::string dir = testkit::makeTempDir("pellamoor-program");
    ~ProgramTest() override { fs::remove_all(dir); }

    std::string writeScript(const std::string& text) {
        std::string path = dir + "script.txt";
        std::ofstream(path) << text;
        return path;
    }

    static bool pictureSize(const std::string& path, int& w, int& h) {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) return false;
        w = s->w;
        h = s->h;
        SDL_FreeSurface(s);
        return true;
    }
    static Color4B pictureCentre(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return {0, 0, 0, 0};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        Color4B c;
        Uint32 v = static_cast<Uint32*>(s->pixels)[(s->h / 2) * (s->pitch / 4) + s->w / 2];
        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
        SDL_FreeSurface(s);
        return c;
    }
};

// A scene that records its input over a green background and notes every frame's length.
struct Recording {
    std::vector<testkit::InputRecord> input;
    double longestFrame = 0;
    double endTime = 0;
    int frames = 0;
};

std::shared_ptr<Scene> recordingScene(Recording& rec) {
    auto scene = std::make_shared<testkit::InputRecorderScene>(rec.input);
    scene->addChild(LayerColor::create({0, 200, 0, 255}));
    scene->schedule(
        [&rec](double dt) {
            rec.longestFrame = std::max(rec.longestFrame, dt);
            rec.endTime = runtime().simulatedTime();
            ++rec.frames;
        },
        "frames");
    return scene;
}

}  // namespace

TEST_F(ProgramTest, HeadlessRunsTheScriptOnSimulatedTimeAndExits) {
    const std::string shot = dir + "frame.png";
    const std::string script = writeScript(
        "wait 1\n"
        "tap 100 200\n"
        "swipe 0 0 100 0\n"
        "key back\n"
        "wait 0.5\n"
        "shot " +
        shot + "\n");
    Recording rec;
    Args args({"--headless", "--size", "1140x640", "--script", script});
    EXPECT_EQ(args.run([&](Runtime& rt) { rt.director().runWithScene(recordingScene(rec)); }), 0);

    std::vector<std::string> expected = {"began 0 100,200", "ended 0 100,200", "began 0 0,0"};
    for (int i = 1; i <= 10; ++i) expected.push_back("moved 0 " + std::to_string(10 * i) + ",0");
    expected.push_back("ended 0 100,0");
    expected.push_back("released back");
    EXPECT_EQ(whats(rec.input), expected);
    ASSERT_EQ(rec.input.size(), expected.size());
    EXPECT_NEAR(rec.input[0].time, 1.0, 1e-9);
    EXPECT_NEAR(rec.input[3].time, 1.02, 1e-9);
    EXPECT_NEAR(rec.input.back().time, 1.2, 1e-9);
    EXPECT_NEAR(rec.endTime, 1.7, 1e-9);
    EXPECT_LE(rec.longestFrame, 1.0 / 60 + 1e-12);

    int w = 0, h = 0;
    ASSERT_TRUE(pictureSize(shot, w, h));
    EXPECT_EQ(w, 1140);
    EXPECT_EQ(h, 640);
    const Color4B centre = pictureCentre(shot);
    EXPECT_EQ(centre.g, 200);
    EXPECT_EQ(centre.r, 0);
}

TEST_F(ProgramTest, OptionsShapeTheRuntime) {
    const std::string script = writeScript("wait 2\n");
    struct Seen {
        std::string writable, resources;
        int64_t clockAtStart = 0, clockAtEnd = 0;
        bool android = false, networkUp = true, realAudio = true;
        Size screen;
        std::vector<std::string> console;
    } seen;
    struct Probe : Scene {
        Seen& seen;
        explicit Probe(Seen& s) : seen(s) {}
        void onExit() override {
            seen.clockAtEnd = engine::deviceClock().nowSeconds();
            seen.console = runtime().console().lines();
        }
    };
    Args args({"--headless", "--script", script, "--writable", dir + "data", "--res", dir,
               "--clock", "1501035413", "--platform", "android", "--offline", "--trace"});
    ASSERT_EQ(args.run([&](Runtime& rt) {
        seen.writable = rt.files().getWritablePath();
        seen.resources = rt.files().getResourceRoot();
        seen.clockAtStart = rt.clock().nowSeconds();
        seen.android = rt.isAndroid();
        seen.realAudio = rt.config().realAudio;
        seen.screen = rt.director().getScreenSize();
        seen.networkUp = rt.host()
                             .callStaticMethod("AppActivity", "isNetworkConnected", {}, "()Z")
                             .value.asBool(true);
        rt.director().runWithScene(std::make_shared<Probe>(seen));
    }),
              0);
    EXPECT_EQ(seen.writable, dir + "data/");
    EXPECT_TRUE(fs::is_directory(dir + "data"));
    EXPECT_EQ(seen.resources, dir);
    EXPECT_EQ(seen.clockAtStart, 1501035413);
    EXPECT_EQ(seen.clockAtEnd, 1501035415);
    EXPECT_TRUE(seen.android);
    EXPECT_FALSE(seen.networkUp);
    EXPECT_FALSE(seen.realAudio) << "headless runs are silent";
    EXPECT_EQ(seen.screen, Size(2280, 1280));
    EXPECT_EQ(seen.console,
              std::vector<std::string>{"[host] AppActivity.isNetworkConnected() ()Z"});
}

TEST_F(ProgramTest, ABadScriptStopsTheRunBeforeTheGameStarts) {
    bool started = false;
    auto start = [&](Runtime&) { started = true; };
    Args bad({"--headless", "--script", writeScript("wait 1\nwait 2\njump 3\n")});
    EXPECT_NE(bad.run(start), 0);
    Args missing({"--headless", "--script", dir + "nowhere.txt"});
    EXPECT_NE(missing.run(start), 0);
    Args folder({"--headless", "--script", dir});
    EXPECT_EQ(folder.run(start), 2) << "a folder is no script";
    EXPECT_FALSE(started);
}

TEST_F(ProgramTest, AnErrorInTheGamesStartIsReportedAndTheRunGoesOn) {
    Args args({"--headless", "--script", writeScript("wait 0.1\n")});
    EXPECT_EQ(args.run([](Runtime&) { throw std::runtime_error("no first scene"); }), 0);
}

TEST_F(ProgramTest, AWindowFollowsRealTimeAndDrawsEveryFrame) {
    // SDL's dummy video driver: a real window loop with no display, on the software renderer.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string savedDriver = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string shot = dir + "window.png";
    Recording rec;
    Args args({"--script", writeScript("wait 0.1\ntap 10 20\nshot " + shot + "\n"), "--writable",
               dir, "--res", dir});
    int code = args.run([&](Runtime& rt) {
        auto scene = recordingScene(rec);
        // Closing the window ends the program; half a second in, the test closes it.
        scene->scheduleOnce(
            [](double) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            },
            0.5, "close");
        rt.director().runWithScene(scene);
    });
    if (savedDriver.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);

    EXPECT_EQ(code, 0);
    EXPECT_EQ(whats(rec.input), (std::vector<std::string>{"began 0 10,20", "ended 0 10,20"}));
    EXPECT_GE(rec.input.at(0).time, 0.1 - 1e-9);
    EXPECT_GE(rec.endTime, 0.5);
    EXPECT_GT(rec.frames, 1);
    EXPECT_LE(rec.longestFrame, 0.1 + 1e-9) << "a real frame is clamped";
    int w = 0, h = 0;
    ASSERT_TRUE(pictureSize(shot, w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(pictureCentre(shot).g, 200);
}

// --- the binary ---

namespace {

struct Outcome {
    int code = -1;
    std::string out, err;
};

class BinaryTest : public ProgramTest {
protected:
    Outcome run(const std::string& args, const std::string& env = "") {
        const std::string out = dir + "stdout.txt", err = dir + "stderr.txt";
        const std::string command = "cd " + dir + " && " + env + " '" PELLAMOOR_PROGRAM "' " +
                                    args + " >" + out + " 2>" + err + " </dev/null";
        int status = std::system(command.c_str());
        Outcome o;
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        FileUtils().readFile(out, o.out);
        FileUtils().readFile(err, o.err);
        return o;
    }
    std::string writable() const { return " --writable " + dir + "data"; }
};

}  // namespace

TEST_F(BinaryTest, HeadlessScriptRunsToItsEndAndLeavesItsScreenshots) {
    writeScript("wait 0.5\nshot first.png\ntap 800 450\nwait 0.2\nshot " + dir + "second.png\n");
    Outcome o = run("--headless --size 1600x900 --script script.txt" + writable());
    EXPECT_EQ(o.code, 0) << o.out << o.err;
    int w = 0, h = 0;
    ASSERT_TRUE(pictureSize(dir + "first.png", w, h)) << "a relative name is in the working folder";
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 900);
    EXPECT_TRUE(pictureSize(dir + "second.png", w, h));
}

TEST_F(BinaryTest, ScriptMistakesEndTheRunWithTheLineNumber) {
    writeScript("wait 0.5\n# fine\ntapp 1 2\n");
    Outcome bad = run("--headless --script script.txt" + writable());
    EXPECT_NE(bad.code, 0);
    EXPECT_NE(bad.err.find("script.txt:3: unknown command 'tapp'"), std::string::npos) << bad.err;

    Outcome missing = run("--headless --script absent.txt" + writable());
    EXPECT_NE(missing.code, 0);
    EXPECT_NE(missing.err.find("cannot read script absent.txt"), std::string::npos) << missing.err;
}

TEST_F(BinaryTest, WithoutADisplayItSaysHowToRunHeadless) {
    writeScript("wait 0.1\n");
    Outcome o = run("--script script.txt" + writable(),
                    "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("--headless"), std::string::npos) << o.err;
}

TEST_F(BinaryTest, OptionsItDoesNotKnowShowTheUsage) {
    Outcome bad = run("--fullscreen");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("unknown option '--fullscreen'"), std::string::npos);
    EXPECT_NE(bad.err.find("--headless"), std::string::npos);
    Outcome help = run("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
}
