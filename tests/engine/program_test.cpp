// The desktop program: its options, its scripts of timed input and the headless loop, run in
// this process (the game's own program runs end to end in tests/app/frame/binary_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "InputRecorder.h"
#include "ProgramKit.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/host/Host.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/DesktopOptions.h"
#include "engine/platform/Script.h"
#include "engine/runtime/Runtime.h"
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
    // The list holds the arguments alone, without the program's name in front. Here each value is
    // an argument of its own.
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

    // With no --size the screen depends on the mode. `headless` is set here after construction and
    // without parsing, so the default has to be chosen when the size is asked for, not when the
    // options are built.
    DesktopOptions window, headless;
    headless.headless = true;
    EXPECT_EQ(window.screenWidth(), 1280);
    EXPECT_EQ(window.screenHeight(), 720);
    EXPECT_EQ(headless.screenWidth(), 2280);
    EXPECT_EQ(headless.screenHeight(), 1280);
}

TEST(DesktopOptions, TakeTheirValueAfterAnEqualsSignToo) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(parseDesktopOptions(
        {"--size=1600x900", "--script=a=b.txt", "--clock=0", "--res=", "--fullscreen", "--version"},
        o, error))
        << error;
    EXPECT_EQ(o.screenWidth(), 1600);
    EXPECT_EQ(o.scriptPath, "a=b.txt") << "only the first = splits";
    EXPECT_EQ(o.clock, 0);
    // An empty value after the equals sign is accepted for --res, while the cases below have
    // --size= refused.
    EXPECT_EQ(o.resourceRoot, "");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(o.headless);
}

TEST(DesktopOptions, RefuseWhatTheyDoNotKnow) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "1600"}, "--size wants"},
        {{"--size", "0x900"}, "--size wants"},
        {{"--size", "16x9x2"}, "--size wants"},
        {{"--size="}, "--size wants"},
        {{"--platform", "ios"}, "--platform knows"},
        {{"--clock", "soon"}, "--clock wants"},
        {{"--script"}, "--script needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fast=1"}, "unknown option '--fast'"},
        // Seconds the device clock could not add simulated time to without overflowing.
        {{"--clock", "9223372036854775807"}, "--clock wants"},
        {{"--clock", "99999999999999999999"}, "--clock wants"},
        {{"--clock", "253402300800"}, "from 0 to 253402300799"},
        {{"--clock=-1"}, "--clock wants"},
    };
    // Each case pairs its arguments with a part of the message they must cause. The large clock
    // values fail in different ways: 9223372036854775807 is the biggest signed 64-bit number,
    // 99999999999999999999 does not fit in 64 bits at all, and 253402300800 is one past the
    // accepted range. Options and error start fresh each time, so no case can pass on what an
    // earlier one left.
    for (const auto& [args, message] : cases) {
        DesktopOptions o;
        std::string error;
        EXPECT_FALSE(parseDesktopOptions(args, o, error)) << args[0];
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

// --- scripts ---

namespace {

// Turns a step into one line of text, so whole scripts compare as lists of strings and a failure
// prints readably. The stream writes doubles without trailing zeros, 4.5 as "4.5" and 1140 as
// "1140", which the expected texts rely on. The step's line number is not part of the text.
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
    // A tap has no step kind of its own: it becomes a down and an up at the same point, with no
    // wait between them.
    EXPECT_EQ(describe(script.steps),
              (std::vector<std::string>{"wait 4.5", "down 1140,540", "up 1140,540", "down 1,2",
                                        "move 3.5,-4", "up 5,6", "key back", "key menu",
                                        "shot out.png"}));
    // Step 1 is the tap's down. Its line is 4 because the comment and the blank line count too,
    // which keeps reported numbers in step with the file.
    EXPECT_EQ(script.steps[1].line, 4);
}

TEST(Script, ASwipeIsTenMovesOverAFifthOfASecond) {
    ParsedScript script = parseScript("swipe 0 100 200 300\n");
    ASSERT_TRUE(script.ok());
    std::vector<std::string> expected = {"down 0,100"};
    // Each move covers a tenth of the way, here 20 units on both axes, after a wait of 0.02
    // seconds: 10 * 0.02 = 0.2 in all. The tenth move already reaches (200, 300), so the up
    // follows there without a further wait.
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
        {"wait inf\n", 1, "'inf' is not a number"},
        {"wait 1\nwait 1e300\n", 2, "wait takes at most 86400 seconds"},
        {"wait 86400.001\n", 1, "wait takes at most 86400 seconds"},
    };
    // "nan" and "inf" are listed because common number parsers accept them, and a NaN would also
    // slip past a limit check, since every ordering comparison with it is false.
    for (const auto& [text, line, message] : cases) {
        ParsedScript script = parseScript(text);
        EXPECT_FALSE(script.ok()) << text;
        EXPECT_EQ(script.errorLine, line) << text;
        EXPECT_EQ(script.error, message) << text;
        // One bad line discards the whole script, including the good steps before it: "wait 1" in
        // the first case leaves nothing behind.
        EXPECT_TRUE(script.steps.empty());
    }
    EXPECT_TRUE(parseScript("wait 86400\n").ok()) << "a whole day is the longest wait";
}

TEST(ScriptPlayer, StepsFallDueAsTimePasses) {
    ScriptPlayer player(
        parseScript("tap 1 1\nwait 0.5\nkey back\nwait 0.25\nwait 0\nkey menu\n").steps);
    std::vector<std::pair<std::string, double>> done;
    double now = 0;
    // Notes each step with the time of the frame that performed it. `now` is captured by
    // reference, so the loop must move it on before it calls advance.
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
    // An exact comparison works because 0.3 + 0.3 gives the same double as 0.6. The further
    // additions of 0.1 round, so the last time needs a tolerance.
    EXPECT_EQ(done[2], (std::pair<std::string, double>{"key back", 0.6}));
    EXPECT_EQ(done[3].first, "key menu");
    EXPECT_NEAR(done[3].second, 0.8, 1e-12);
}

// --- the program, in this process ---

using namespace programkit;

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
    // The screen is half the design size, yet the script's points reach the scene unchanged: they
    // are design units, not pixels.
    Args args({"--headless", "--size", "1140x640", "--script", script, "--res", dir});
    EXPECT_EQ(args.run([&](Runtime& rt) { rt.director().runWithScene(recordingScene(rec)); }), 0);

    std::vector<std::string> expected = {"began 0 100,200", "ended 0 100,200", "began 0 0,0"};
    for (int i = 1; i <= 10; ++i) expected.push_back("moved 0 " + std::to_string(10 * i) + ",0");
    expected.push_back("ended 0 100,0");
    expected.push_back("released back");
    EXPECT_EQ(whats(rec.input), expected);
    // Stops here on a wrong count, because the checks below index into the records.
    ASSERT_EQ(rec.input.size(), expected.size());
    EXPECT_NEAR(rec.input[0].time, 1.0, 1e-9);
    // Steps happen at their exact time, not at the next full frame. The first move is due 0.02
    // seconds after the swipe starts at 1.0; whole frames of 1/60 would deliver it at about 1.033.
    // The frame that reaches a step must therefore be cut short, never lengthened, as the check on
    // longestFrame shows.
    EXPECT_NEAR(rec.input[3].time, 1.02, 1e-9);
    EXPECT_NEAR(rec.input.back().time, 1.2, 1e-9);
    // The run adds up to 1 + 0.2 + 0.5 = 1.7 seconds; the tap, the key and the shot take no
    // simulated time.
    EXPECT_NEAR(rec.endTime, 1.7, 1e-9);
    EXPECT_LE(rec.longestFrame, 1.0 / 60 + 1e-12);

    int w = 0, h = 0;
    ASSERT_TRUE(testkit::pictureSize(shot, w, h));
    EXPECT_EQ(w, 1140);
    EXPECT_EQ(h, 640);
    const Color4B centre = pictureCentre(shot);
    EXPECT_EQ(centre.g, 200);
    EXPECT_EQ(centre.r, 0);
}

TEST_F(ProgramTest, OptionsShapeTheRuntime) {
    const std::string script = writeScript("wait 2\n");
    // Lives in the test, outside the runtime, so it can be read once the run has returned. The
    // flags start as the opposite of what the options must produce, so one that is never written
    // fails its check.
    struct Seen {
        std::string writable, resources;
        int64_t clockAtStart = 0, clockAtEnd = 0;
        bool android = false, networkUp = true, realAudio = true;
        Size screen;
        std::vector<std::string> console;
    } seen;
    // Reads the clock and the console in onExit, when the script's two seconds have passed and the
    // runtime is still there to ask.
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
    // The option had no slash at its end; the path gains one, so file names can be appended
    // directly, and the directory is created.
    EXPECT_EQ(seen.writable, dir + "data/");
    EXPECT_TRUE(fs::is_directory(dir + "data"));
    EXPECT_EQ(seen.resources, dir);
    EXPECT_EQ(seen.clockAtStart, 1501035413);
    // The device clock starts at --clock and moves with simulated time: 1501035413 plus the
    // script's two seconds.
    EXPECT_EQ(seen.clockAtEnd, 1501035415);
    EXPECT_TRUE(seen.android);
    EXPECT_FALSE(seen.networkUp);
    EXPECT_FALSE(seen.realAudio) << "headless runs are silent";
    EXPECT_EQ(seen.screen, Size(2280, 1280));
    // With --trace the call to the host leaves one line, its name followed by its signature, and
    // nothing else was written to the console.
    EXPECT_EQ(seen.console,
              std::vector<std::string>{"[host] AppActivity.isNetworkConnected() ()Z"});
}

TEST_F(ProgramTest, ABadScriptStopsTheRunBeforeTheGameStarts) {
    bool started = false;
    auto start = [&](Runtime&) { started = true; };
    // Two good lines come before the unknown command, so the whole script has to be read before
    // the start function is called.
    Args bad({"--headless", "--script", writeScript("wait 1\nwait 2\njump 3\n")});
    EXPECT_NE(bad.run(start), 0);
    Args missing({"--headless", "--script", dir + "nowhere.txt"});
    EXPECT_NE(missing.run(start), 0);
    Args folder({"--headless", "--script", dir});
    EXPECT_EQ(folder.run(start), 2) << "a folder is no script";
    // `started` is shared by the three runs, so this one check covers them all.
    EXPECT_FALSE(started);
}

TEST_F(ProgramTest, AnErrorInTheGamesStartIsReportedAndTheRunGoesOn) {
    Args args({"--headless", "--script", writeScript("wait 0.1\n"), "--res", dir});
    // The exception must be caught inside the run. With no scene ever set, the loop still plays
    // the script to its end and exits with 0.
    EXPECT_EQ(args.run([](Runtime&) { throw std::runtime_error("no first scene"); }), 0);
}
