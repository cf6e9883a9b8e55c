// The picture reader: every cut of a small PNG and JPEG fails cleanly (the sweep finishing is
// the proof that none hangs), hostile files fail with their reason before any pixel is decoded,
// and the texture cache and its preloader report a broken picture in one line.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureReader.h"
#include "engine/assets/Texture.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
using testkit::Driver;
using testkit::pngClaiming;

namespace {

// A JPEG start with a frame header stating w x h and nothing after it.
std::string jpegClaiming(unsigned w, unsigned h) {
    std::string s("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
    s += {char(h >> 8), char(h), char(w >> 8), char(w)};
    s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return s + "\xFF\xD9";
}

}  // namespace

TEST(PictureReader, EveryCutOfASmallPngAndJpegFailsCleanlyOrDecodesWhole) {
    Driver d;
    struct Case {
        std::string name;
        std::string bytes;
        size_t lastFailingCut;  // every shorter cut must fail
    };
    const std::string dir = d.writableDir();
    const std::string png = testkit::readBytes(testkit::writePng(dir + "cut.png", 20, 12));
    const std::string jpeg = testkit::readBytes(testkit::writeJpeg(dir + "cut.jpg", 20, 12));
    ASSERT_GT(png.size(), 40u);
    ASSERT_GT(jpeg.size(), 100u);
    const Case cases[] = {
        // A PNG cut only inside its 12-byte end chunk still holds every pixel.
        {"cut.png", png, png.size() - 12},
        // A JPEG needs its end marker: libjpeg would make one up and hand back grey rows.
        {"cut.jpg", jpeg, jpeg.size()},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(decodePicture(c.name, c.bytes).surface) << c.name;
        for (size_t n = 0; n < c.bytes.size(); ++n) {
            DecodedPicture p = decodePicture(c.name, std::string_view(c.bytes).substr(0, n));
            if (p.surface) {
                EXPECT_GE(n, c.lastFailingCut) << c.name << " cut at " << n;
                EXPECT_EQ(p.surface->w, 20);
                EXPECT_EQ(p.surface->h, 12);
            } else {
                EXPECT_FALSE(p.error.empty()) << c.name << " cut at " << n;
            }
        }
    }
}

TEST(PictureReader, HostileFilesFailWithTheirReasonBeforeDecoding) {
    Driver d;
    const std::string dir = d.writableDir();
    const std::string png = testkit::readBytes(testkit::writePng(dir + "a.png", 4, 4));
    const std::string jpeg = testkit::readBytes(testkit::writeJpeg(dir + "a.jpg", 4, 4));
    std::string badCrc = png;
    badCrc[29] ^= 0x40;  // inside IHDR: its checksum no longer matches
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;  // part of the error
    };
    const Case cases[] = {
        {"huge.png", pngClaiming(12000, 12000), "12000x12000 is larger than 4096x4096"},
        {"wide.png", pngClaiming(kMaxPictureSide + 1, 1), "4097x1 is larger than 4096x4096"},
        {"huge.jpg", jpegClaiming(60000, 60000), "60000x60000 is larger than 4096x4096"},
        {"zero.jpg", jpegClaiming(0, 8), "no size in its header"},
        {"drawing.png", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>",
         "not a PNG or JPEG picture"},
        // The name and the signature must agree: nothing is decoded by guessing.
        {"photo.png", jpeg, "named as PNG but holds JPEG data"},
        {"icon.jpg", png, "named as JPEG but holds PNG data"},
        {"icon.gif", png, "only .png, .jpg and .jpeg"},
        {"icon", png, "only .png, .jpg and .jpeg"},
        {"noise.png", std::string(300, '\x5a'), "not a PNG or JPEG picture"},
        {"empty.png", "", "empty file"},
        {"crc.png", badCrc, "damaged PNG"},
        {"header-only.png", png.substr(0, 24), "damaged PNG"},
    };
    for (const auto& c : cases) {
        DecodedPicture p = decodePicture(c.name, c.bytes);
        EXPECT_FALSE(p.surface) << c.name;
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << c.name << ": " << p.error;
    }
    EXPECT_LT(pngClaiming(12000, 12000).size(), 400u);

    // What passes: the cap itself, a lower cap where asked, any letter case of the name.
    const std::string edge = testkit::readBytes(testkit::writePng(dir + "edge.png", 4096, 1));
    EXPECT_TRUE(decodePicture("edge.png", edge).surface);
    EXPECT_NE(decodePicture("edge.png", edge, 1024).error.find("4096x1 is larger than 1024x1024"),
              std::string::npos);
    EXPECT_TRUE(decodePicture("A.PNG", png).surface);
    EXPECT_TRUE(decodePicture("a.JPEG", jpeg).surface);
}

TEST(PictureReader, OnlyBoundedRegularFilesAreRead) {
    Driver d;
    const std::string dir = d.writableDir();
    files().createDirectory(dir + "folder.png");
    ASSERT_EQ(::mkfifo((dir + "pipe.png").c_str(), 0600), 0);
    testkit::writePng(dir + "fine.png", 3, 2);
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {"missing.png", "cannot open"},
        {"folder.png", "not a regular file"},
        {"pipe.png", "not a regular file"},  // opened without waiting for a writer
    };
    for (const auto& c : cases)
        EXPECT_NE(readPictureFile(dir + c.file).error.find(c.reason), std::string::npos) << c.file;
    DecodedPicture fine = readPictureFile(dir + "fine.png");
    ASSERT_TRUE(fine.surface);
    EXPECT_EQ(fine.surface->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(fine.surface->w, 3);
}

TEST(PictureReader, TheCacheAndItsPreloaderReportACutPictureInOneLine) {
    Driver d;
    const std::string dir = d.writableDir();
    files().createDirectory(dir + "pics");
    testkit::writePng(dir + "pics/cut.png", 32, 32);
    testkit::writeJpeg(dir + "pics/cut.jpg", 32, 32);
    for (const std::string name : {"pics/cut.png", "pics/cut.jpg"}) {
        const std::string whole = testkit::readBytes(dir + name);
        testkit::writeText(dir + name, whole.substr(0, whole.size() / 2));
    }
    testkit::writePng(dir + "pics/fine.png", 8, 8);
    files().addSearchPath(dir);
    // The worker meets the cut files first; it must neither hang nor keep SDL state behind.
    textures().preloadFolder("pics");
    textures().finishPreloads();
    EXPECT_EQ(textures().count(), 1u);
    EXPECT_TRUE(d.console().empty()) << "the worker reports nothing itself";
    for (const std::string name : {"pics/cut.png", "pics/cut.jpg"}) {
        d.clearConsole();
        EXPECT_EQ(textures().addImage(name), nullptr);
        ASSERT_EQ(d.console().size(), 1u) << name;
        EXPECT_EQ(d.console()[0].rfind("cannot decode picture " + name + ": damaged", 0), 0u)
            << d.console()[0];
    }
}
