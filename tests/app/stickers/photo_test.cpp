// The camera button: the photo file, the path line, the gallery call on Android and the
// camera sound on the music channel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/stickers/CanvasKit.h"
#include "engine/assets/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "support/Fixtures.h"

using namespace canvaskit;

namespace {
bool alike(const engine::Color4B& a, const engine::Color4B& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 48;
}

struct Photo {
    std::unique_ptr<Canvas> g;
    std::string path;
    explicit Photo(bool android, int width = 2280, int height = 1280) {
        g = std::make_unique<Canvas>(
            1, false, testkit::DriverOptions{.width = width, .height = height, .android = android});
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
        const std::string first = testkit::readBytes(p.path);
        EXPECT_EQ(testkit::pngSize(first), (std::pair<uint32_t, uint32_t>{2280, 1280}));
        EXPECT_EQ(p.pathLines(), 1u);
        EXPECT_EQ(p.galleryCalls(), android ? 1u : 0u);
        EXPECT_EQ(p.g->d.hostCalls().size(), android ? 1u : 0u);

        ASSERT_NE(p.g->place(6, {1100, 700}), nullptr);
        p.take();
        const std::string second = testkit::readBytes(p.path);
        EXPECT_EQ(testkit::pngSize(second), (std::pair<uint32_t, uint32_t>{2280, 1280}));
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
        // No temporary of either save stays behind in the writable folder.
        for (const auto& entry :
             std::filesystem::directory_iterator(p.g->d.rt().files().getWritablePath()))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST(CanvasPhoto, ShowsTheVisibleScreenOnePixelPerDesignUnit) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{"16:9", 1920, 1080},
                 {"4:3", 1600, 1200},
                 {"2400x1080", 2400, 1080},
                 {"2280 wide", 2280, 1280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Photo p(false, c.width, c.height);
        const double W = engine::visibleSize().width, scale = c.height / 1280.0;
        // Something that only this screen shows: a sticker near its right edge.
        ASSERT_NE(p.g->place(6, {W - 120, 700}), nullptr);
        p.take();
        const std::string shotPath = p.g->d.writableDir() + "screen.png";
        ASSERT_TRUE(engine::saveScreenshot(shotPath));
        const testkit::Picture photo = testkit::readPicture(p.path),
                               screen = testkit::readPicture(shotPath);
        ASSERT_EQ(photo.width, int(std::lround(W)));
        ASSERT_EQ(photo.height, 1280);
        ASSERT_EQ(screen.width, c.width);
        // Every few screen pixels, the photo shows the same colour at the same design point
        // (edges drawn at the two scales may differ by a pixel).
        size_t samples = 0, unlike = 0;
        for (int sy = 2; sy < screen.height; sy += 9)
            for (int sx = 2; sx < screen.width; sx += 9) {
                const int px = std::min(photo.width - 1, int((sx + 0.5) / scale));
                const int py = std::min(photo.height - 1, int((sy + 0.5) / scale));
                ++samples;
                unlike += !alike(photo.at(px, py), screen.at(sx, sy));
            }
        EXPECT_LT(double(unlike) / double(samples), 0.03) << unlike << " of " << samples;
        if (scale == 1) {
            EXPECT_EQ(unlike, 0u);
        }
    }
}

TEST(CanvasPhoto, AFailedSaveKeepsTheEarlierPhotoAndTellsTheGalleryNothing) {
    Photo p(/*android=*/true);
    p.take();
    const std::string first = testkit::readBytes(p.path);
    ASSERT_FALSE(first.empty());
    // The disk takes no more than a few bytes: the new photo cannot be written.
    p.g->place(6, {1100, 700});
    p.g->d.clearConsole();
    {
        testkit::FileSizeLimit limit(64);
        p.take();
    }
    EXPECT_EQ(testkit::readBytes(p.path), first);
    EXPECT_TRUE(p.g->d.consoleHas("cannot write " + p.path));
    EXPECT_EQ(p.pathLines(), 1u);
    // The gallery hears only of a picture that was written.
    EXPECT_EQ(p.galleryCalls(), 1u);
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
