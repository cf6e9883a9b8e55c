// The program end to end: from the opening to a room video and back to the title view, on the
// simulated Android platform, driven by a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Driver.h"
#include "support/Fixtures.h"

namespace {
// Runs the built program as a child process on a written script and judges it by its exit code and
// the lines it printed. runProgram makes a temporary directory for the script, the output and the
// program's writable data, and reads the output back before deleting it. indexOf then turns lines
// into positions, so the test can compare their order.
std::vector<std::string> runProgram(const std::string& args, const std::string& script, int& code) {
    std::string dir = testkit::makeTempDir("pellamoor-tour");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program opens it.
    std::ofstream(dir + "tour.txt") << script;
    std::string out = dir + "out.txt";
    std::string command = "'" PELLAMOOR_PROGRAM "' " + args + " --script " + dir +
                          "tour.txt --writable " + dir + "data >" + out + " 2>/dev/null </dev/null";
    code = testkit::shell(command);
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::filesystem::remove_all(dir);
    return lines;
}

size_t indexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return i;
    return std::string::npos;
}
}  // namespace

TEST(Tour, OpeningToARoomVideoAndBackToTheTitleView) {
    const std::string script = R"(# 2280 x 1280, y up
wait 6
tap 1140 540      # start: the house view
wait 0.5
tap 400 640       # left frame: room 1, 1.7 s later
wait 2
tap 1140 780      # cabin 1 hangs at the top: video 1
wait 0.5
tap 80 1180       # the room's home button: a new house, on its house view
wait 0.5
tap 80 1180       # the house's home button: the title view
wait 0.5
key back          # the close-app dialog
)";
    int code = -1;
    auto lines =
        runProgram("--headless --platform android --trace --clock 1700000000", script, code);
    ASSERT_EQ(code, 0);
    std::ostringstream all;
    for (auto& l : lines) all << l << "\n";

    size_t ads = indexOf(lines, "[host] AppActivity.sendMSG_ShowFullADS()");
    size_t room = indexOf(lines, "----------> scenes1");
    size_t video = indexOf(lines, "[host] AppActivity.sendMSG_PlayVideoIndex(1) (I)V");
    size_t close = indexOf(lines, "[host] AppActivity.sendMSG_ColoseAPPDialog()");
    // npos is the largest size_t, so a missing line would pass as the right-hand side of
    // EXPECT_LT; presence has to be settled before order.
    ASSERT_NE(ads, std::string::npos) << all.str();
    ASSERT_NE(room, std::string::npos) << all.str();
    ASSERT_NE(video, std::string::npos) << all.str();
    ASSERT_NE(close, std::string::npos) << all.str();
    EXPECT_LT(ads, room);
    EXPECT_LT(room, video);
    EXPECT_LT(video, close);
    // The music was paused for the video; the house restarted the hub music after it.
    size_t paused = indexOf(lines, "[audio] pauseMusic");
    // A missing pause line needs no check of its own: npos is not below video, so this fails.
    EXPECT_LT(paused, video) << all.str();
    EXPECT_EQ(all.str().find("ERROR"), std::string::npos) << all.str();
}
