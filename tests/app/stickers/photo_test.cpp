// The camera button: the photo file, the path line, the gallery call on Android and the
// camera sound on the music channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/stickers/CanvasKit.h"
#include "engine/assets/FileUtils.h"
#include "support/Fixtures.h"

using namespace canvaskit;

namespace {
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Width and height from a PNG's header; (0, 0) when it is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& data) {
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | uint8_t(data[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

struct Photo {
    std::unique_ptr<Canvas> g;
    std::string path;
    explicit Photo(bool android) {
        g = std::make_unique<Canvas>(1, false, testkit::DriverOptions{.android = android});
        g->d.advance(kIntroOver);
        g->d.clearAudio();
        path = g->d.rt().files().getWritablePath() + Scene::kPhotoName;
    }
    void take() { g->d.tapNode(*g->button(true)); }
    size_t pathLines() { return g->d.consoleCount(">>>>>>>>>>>>>>>>>>>>>> fullpath: " + path); }
    size_t galleryCalls() {
        size_t n = 0;
        for (auto& c : g->d.hostCalls()) {
            if (c.method != "sendUpdateMediaImagesMessage") continue;
            EXPECT_EQ(c.className, "AppActivity");
            EXPECT_EQ(c.signature, "(Ljava/lang/String;)V");
            EXPECT_EQ(c.args, std::vector<engine::HostArg>{path});
            ++n;
        }
        return n;
    }
};
}  // namespace

TEST(CanvasPhoto, EachPhotoReplacesTheFileWithTheSceneOfThatMoment) {
    for (bool android : {false, true}) {
        SCOPED_TRACE(android ? "android" : "desktop");
        Photo p(android);
        p.take();
        const std::string first = readFile(p.path);
        EXPECT_EQ(pngSize(first), (std::pair<uint32_t, uint32_t>{2280, 1280}));
        EXPECT_EQ(p.pathLines(), 1u);
        EXPECT_EQ(p.galleryCalls(), android ? 1u : 0u);
        EXPECT_EQ(p.g->d.hostCalls().size(), android ? 1u : 0u);

        ASSERT_NE(p.g->place(6, {1100, 700}), nullptr);
        p.take();
        const std::string second = readFile(p.path);
        EXPECT_EQ(pngSize(second), (std::pair<uint32_t, uint32_t>{2280, 1280}));
        EXPECT_NE(second, first);  // the sticker is on it
        EXPECT_EQ(p.pathLines(), 2u);
        EXPECT_EQ(p.galleryCalls(), android ? 2u : 0u);

        // The camera sound takes the music channel each time; the tune does not come back.
        const std::string camera = audio("c_camera");
        EXPECT_EQ(p.g->d.played("playMusic"), (std::vector<std::string>{camera, camera}));
        for (auto& c : p.g->d.audioCalls()) {
            if (c.op == "playMusic") {
                EXPECT_FALSE(c.loop);
            }
        }
        p.g->d.advance(30);
        EXPECT_EQ(p.g->d.played("playMusic").size(), 2u);
        EXPECT_FALSE(std::filesystem::exists(p.path + ".tmp"));
    }
}

TEST(CanvasPhoto, AFailedSaveKeepsTheEarlierPhotoAndStillCallsTheHost) {
    Photo p(/*android=*/true);
    p.take();
    const std::string first = readFile(p.path);
    ASSERT_FALSE(first.empty());
    // The disk takes no more than a few bytes: the new photo cannot be written.
    p.g->place(6, {1100, 700});
    p.g->d.clearConsole();
    {
        testkit::FileSizeLimit limit(64);
        p.take();
    }
    EXPECT_EQ(readFile(p.path), first);
    EXPECT_TRUE(p.g->d.consoleHas("cannot write " + p.path));
    EXPECT_EQ(p.pathLines(), 1u);
    EXPECT_EQ(p.galleryCalls(), 2u);
    EXPECT_EQ(p.g->d.played("playMusic").size(), 2u);
}

TEST(CanvasPhoto, ASaveWithNoEarlierPhotoFailsCleanly) {
    Photo p(/*android=*/false);
    std::filesystem::create_directories(p.path + "/in-the-way");
    p.take();
    EXPECT_TRUE(p.g->d.consoleHas("cannot write"));
    EXPECT_EQ(p.pathLines(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(p.path));
    EXPECT_EQ(p.g->d.running<Scene>(), &p.g->scene());
}
