// The program as a packager installs it: `cmake --install` into a temporary prefix, then the
// installed copy, run from another folder, finds its resources and draws the title screen just
// as the build's own copy does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Driver.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

TEST(Install, TheInstalledProgramDrawsTheTitleScreenFromAnotherFolder) {
    const std::string dir = testkit::makeTempDir("pellamoor-install");
    const std::string prefix = dir + "prefix/";
    ASSERT_EQ(
        testkit::shell("'" PELLAMOOR_CMAKE "' --install '" PELLAMOOR_BUILD_DIR "' --prefix '" +
                       prefix + "' >'" + dir + "install.log' 2>&1"),
        0);

    // Everything a desktop looks for.
    const std::string id = "org.pellamoor.Pellamoor";
    for (const std::string& path : std::vector<std::string>{
             "bin/pellamoor", "share/pellamoor/res/HouseScene",
             "share/applications/" + id + ".desktop", "share/metainfo/" + id + ".metainfo.xml",
             "share/man/man6/pellamoor.6", "share/doc/pellamoor/LICENSE",
             "share/icons/hicolor/64x64/apps/" + id + ".png",
             "share/icons/hicolor/512x512/apps/" + id + ".png"})
        EXPECT_TRUE(fs::exists(prefix + path)) << path;
    const testkit::Picture icon =
        testkit::readPicture(prefix + "share/icons/hicolor/256x256/apps/" + id + ".png");
    EXPECT_EQ(icon.width, 256);
    EXPECT_EQ(icon.height, 256);

    // The title screen six seconds in, from the installed copy and from the build's.
    const std::string run = " --headless --offline --clock 1700000000 --script script.txt";
    for (const char* where : {"elsewhere", "build"}) {
        fs::create_directories(dir + where);
        std::ofstream(dir + where + "/script.txt") << "wait 6\nshot title.png\n";
    }
    EXPECT_EQ(testkit::shell("cd '" + dir + "elsewhere' && '" + prefix + "bin/pellamoor'" + run +
                             " --writable data >log.txt 2>&1"),
              0);
    EXPECT_EQ(testkit::shell("cd '" + dir + "build' && '" PELLAMOOR_PROGRAM "'" + run +
                             " --writable data >log.txt 2>&1"),
              0);
    const testkit::Picture installed = testkit::readPicture(dir + "elsewhere/title.png");
    const testkit::Picture built = testkit::readPicture(dir + "build/title.png");
    EXPECT_EQ(installed.width, 2280);
    EXPECT_EQ(installed.height, 1280);
    EXPECT_GT(installed.colours().size(), 100u) << "a drawn screen, not a blank one";
    EXPECT_TRUE(installed.pixels == built.pixels) << "the same title screen";
    EXPECT_EQ(testkit::readBytes(dir + "elsewhere/log.txt"),
              testkit::readBytes(dir + "build/log.txt"))
        << "nothing missing that the build's copy finds";
    fs::remove_all(dir);
}
