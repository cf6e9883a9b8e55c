// The `pellamoor` program itself, run end to end as a user runs it: headless scripts and their
// screenshots, mistakes in a script, no display, no resources, unknown options and --version.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/FileUtils.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int code = -1;
    std::string out, err;
};

class BinaryTest : public ::testing::Test {
protected:
    std::string dir = testkit::makeTempDir("pellamoor-program");
    ~BinaryTest() override { fs::remove_all(dir); }

    void writeScript(const std::string& text) { std::ofstream(dir + "script.txt") << text; }
    Outcome run(const std::string& args, const std::string& env = "",
                const std::string& program = "'" PELLAMOOR_PROGRAM "'") {
        const std::string out = dir + "stdout.txt", err = dir + "stderr.txt";
        const std::string command = "cd " + dir + " && " + env + " " + program + " " + args + " >" +
                                    out + " 2>" + err + " </dev/null";
        Outcome o;
        o.code = testkit::shell(command);
        engine::FileUtils().readFile(out, o.out);
        engine::FileUtils().readFile(err, o.err);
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
    ASSERT_TRUE(testkit::pictureSize(dir + "first.png", w, h))
        << "a relative name is in the working folder";
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 900);
    EXPECT_TRUE(testkit::pictureSize(dir + "second.png", w, h));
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

TEST_F(BinaryTest, WithoutADisplayItSaysHowToRunHeadlessAndEnds) {
    writeScript("wait 0.1\n");
    // SDL's own default with no display, and its drivers that show nothing. `timeout` turns a
    // window nobody sees, running for ever, into a failure. Without XDG_RUNTIME_DIR no Wayland
    // compositor of the machine running the test can be found either.
    for (const char* driver : {"", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        SCOPED_TRACE(driver);
        Outcome o = run("--script script.txt" + writable(),
                        std::string("timeout 20 env -u SDL_VIDEODRIVER -u DISPLAY ") +
                            "-u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + driver);
        EXPECT_EQ(o.code, 1);
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_NE(o.err.find("pellamoor --headless --script FILE"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(BinaryTest, WithoutItsResourcesItNamesWhereItLooked) {
    // A copy of the program alone in a prefix: no res/ beside it, no share/pellamoor/res.
    fs::create_directories(dir + "opt/bin");
    fs::copy_file(PELLAMOOR_PROGRAM, dir + "opt/bin/pellamoor");
    writeScript("wait 0.1\n");
    const std::string program = "'" + dir + "opt/bin/pellamoor'";
    Outcome o = run("--headless --script script.txt" + writable(), "", program);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, "pellamoor: no resources in " + dir + "opt/bin/res or " + dir +
                         "opt/share/pellamoor/res; name their folder with --res DIR\n");
    EXPECT_FALSE(fs::exists(dir + "data")) << "nothing written";

    // Installed beside a share folder, it finds them there.
    fs::create_directories(dir + "opt/share/pellamoor/res");
    EXPECT_EQ(run("--headless --script script.txt" + writable(), "", program).code, 0);
    EXPECT_EQ(run("--headless --res " + dir + "nowhere --script script.txt", "", program).code, 2);
}

TEST_F(BinaryTest, OptionsItDoesNotKnowShowTheUsage) {
    Outcome bad = run("--fast");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("unknown option '--fast'"), std::string::npos);
    EXPECT_NE(bad.err.find("--headless"), std::string::npos);
    Outcome help = run("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* says : {"--script FILE", "--fullscreen", "--version", "F11 or Alt+Enter",
                             "0 to 253402300799", "--option=VALUE", "Escape is back"})
        EXPECT_NE(help.out.find(says), std::string::npos) << says;
}

TEST_F(BinaryTest, VersionIsOneLineAndNothingElse) {
    Outcome o = run("--version" + writable());
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out, "pellamoor " PELLAMOOR_VERSION "\n");
    EXPECT_EQ(o.err, "");
    EXPECT_FALSE(fs::exists(dir + "data"));
}
