// Files, property lists, pictures and atlases: real sizes, and one line for what is broken.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Sprite.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
using testkit::Driver;

namespace {
// Written for a 64 x 32 picture. b.png ends exactly at its edges (20 + 44 = 64) and is accepted,
// while outside.png would reach 60 + 44 = 104. Only a.png carries the offset, rotation and source
// size keys, so b.png also shows that these may be left out.
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>a.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string>
      <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
      <key>sourceSize</key><string>{20,10}</string></dict>
    <key>b.png</key><dict><key>frame</key><string>{{20,0},{44,32}}</string></dict>
    <key>outside.png</key><dict><key>frame</key><string>{{60,0},{44,32}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>atlas.png</string></dict>
</dict></plist>)";
}  // namespace

// One value of each kind, plus a dictionary inside an array inside a dictionary. Asking for a key
// that is not there gives a null value and no failure.
TEST(Plist, ReadsNestedValues) {
    Value v = parsePlist(R"(<plist><dict><key>n</key><integer>3</integer>
        <key>r</key><real>1.5</real><key>yes</key><true/><key>s</key><string>x</string>
        <key>list</key><array><dict><key>xx</key><real>180</real></dict></array></dict></plist>)");
    EXPECT_EQ(v["n"].asInt(), 3);
    EXPECT_EQ(v["r"].asDouble(), 1.5);
    EXPECT_TRUE(v["yes"].asBool());
    EXPECT_EQ(v["s"].asString(), "x");
    EXPECT_EQ(v["list"].asArray().at(0)["xx"].asDouble(), 180);
    EXPECT_TRUE(v["missing"].isNull());
}

TEST(Plist, BrokenOrMissingFilesGiveOneLineAndNull) {
    Driver d;
    std::string dir = d.writableDir();
    // The text stops inside the dictionary, so the file exists but cannot be parsed; the other
    // name has no file at all. Both must end the same way, with null and one console line naming
    // the file.
    testkit::writeText(dir + "broken.plist", "<plist><dict><key>a</key>");
    files().addSearchPath(dir);
    EXPECT_TRUE(readPlistFile("broken.plist").isNull());
    EXPECT_TRUE(readPlistFile("absent.plist").isNull());
    EXPECT_EQ(d.console().size(), 2u);
    EXPECT_TRUE(d.consoleHas("broken.plist"));
    EXPECT_TRUE(d.consoleHas("absent.plist"));
}

TEST(Assets, SearchPathsAndTheResourceRoot) {
    // The root does not need to exist: the first check concerns only how the path is put together.
    Driver d({.resourceRoot = "/tmp/pellamoor-no-res"});
    std::string dir = d.writableDir();
    testkit::writeText(dir + "f.txt", "x");
    // The relative "res/" stands for the resource root itself, so it becomes the root with a
    // closing slash and not a "res" folder below it.
    files().addSearchPath("res/");
    EXPECT_EQ(files().getSearchPaths().front(), "/tmp/pellamoor-no-res/");
    // An absolute directory is searched as it stands. It comes second, so f.txt is found only
    // after the first path has failed to provide it.
    files().addSearchPath(dir);
    EXPECT_EQ(files().fullPathForFilename("f.txt"), dir + "f.txt");
    // A file that is in none of the search paths gives an empty string, which callers can test
    // for.
    EXPECT_EQ(files().fullPathForFilename("nope.txt"), "");
    // Neither "a" nor "a/b" exists yet, so both levels have to be created by the one call.
    EXPECT_TRUE(files().createDirectory(dir + "a/b"));
    testkit::writeText(dir + "a/b/c.txt", "x");
    EXPECT_TRUE(files().renameFile(dir + "a/b/c.txt", dir + "a/c.txt"));
    EXPECT_TRUE(files().isFileExist(dir + "a/c.txt"));
    // At this point "a" still holds c.txt and the emptied "b", so removal has to take the contents
    // along with the directory.
    EXPECT_TRUE(files().removeDirectory(dir + "a"));
    EXPECT_FALSE(files().isDirectoryExist(dir + "a"));
}

TEST(Assets, AtlasFramesHaveTheirRealSizesAndUnloadPerAtlas) {
    Driver d;
    std::string dir = d.writableDir();
    testkit::writePng(dir + "atlas.png", 64, 32);
    testkit::writeText(dir + "atlas.plist", kAtlas);
    files().addSearchPath(dir);
    // One bad frame does not fail the atlas: the call returns true, the good frames are usable and
    // the bad one is reported by name.
    ASSERT_TRUE(spriteFrames().addSpriteFramesWithFile("atlas.plist"));
    EXPECT_TRUE(d.consoleHas("bad frame outside.png"));  // out of the texture: refused
    auto s = Sprite::createWithSpriteFrameName("b.png");
    // b.png gives no source size, so the sprite takes the 44 x 32 of its frame rectangle, not the
    // 64 x 32 of the whole picture.
    EXPECT_EQ(s->getContentSize(), Size(44, 32));
    EXPECT_EQ(s->getTextureRect().origin, Vec2(20, 0));
    // Unloading goes by the name the atlas was added with and takes its frames out of the cache,
    // even while the sprite above is still around.
    spriteFrames().removeSpriteFramesFromFile("atlas.plist");
    EXPECT_FALSE(spriteFrames().hasFrame("a.png"));
}

TEST(Assets, UndecodablePictureGivesOneLine) {
    Driver d;
    std::string dir = d.writableDir();
    // The name says PNG but the bytes are plain text, so the file is found and it is the decoding
    // that fails.
    testkit::writeText(dir + "fake.png", "not a picture");
    files().addSearchPath(dir);
    EXPECT_EQ(textures().addImage("fake.png"), nullptr);
    EXPECT_EQ(d.console().size(), 1u);
    EXPECT_TRUE(d.consoleHas("fake.png"));
}

TEST(Assets, PreloadedPicturesAreDecodedAheadAndReused) {
    Driver d;
    std::string dir = d.writableDir();
    files().createDirectory(dir + "pics/sub");
    testkit::writePng(dir + "pics/a.png", 8, 8);
    testkit::writePng(dir + "pics/sub/b.png", 16, 4);
    testkit::writeText(dir + "pics/notes.txt", "not a picture");
    files().addSearchPath(dir);
    textures().preloadFolder("pics");
    // Waits for the preloads to end. The counts and lookups below are only settled after this
    // call.
    textures().finishPreloads();
    EXPECT_EQ(textures().pendingPreloads(), 0u);
    // The two PNG files, one of them in a subfolder; notes.txt is passed over. Its silence is
    // checked too, because the console must later hold nothing but the line about the missing
    // folder.
    EXPECT_EQ(textures().count(), 2u);
    auto b = textures().get("pics/sub/b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 16);
    // The same pointer comes back, so asking for a preloaded picture by its path does not make a
    // second texture.
    EXPECT_EQ(textures().addImage("pics/sub/b.png"), b);
    textures().preloadFolder("nowhere");
    EXPECT_EQ(d.console(), (std::vector<std::string>{"no folder to preload: nowhere"}));
}

// The preloader takes every picture the reader reads, by the same names.
TEST(Assets, PreloadingTakesEveryPictureNameTheReaderReads) {
    Driver d;
    const std::string dir = d.writableDir();
    files().createDirectory(dir + "pics");
    testkit::writeJpeg(dir + "pics/photo.jpeg", 8, 8);
    testkit::writeJpeg(dir + "pics/PHOTO.JPG", 8, 8);
    testkit::writePng(dir + "pics/Icon.Png", 8, 8);
    // Real PNG data under a name that ends in .txt: the choice goes by the last extension, so this
    // one is left out and the count is 3. The mixed-case names above show that the case of the
    // extension does not matter.
    testkit::writePng(dir + "pics/icon.png.txt", 8, 8);
    files().addSearchPath(dir);
    textures().preloadFolder("pics");
    textures().finishPreloads();
    EXPECT_EQ(textures().count(), 3u);
    for (const char* name : {"pics/photo.jpeg", "pics/PHOTO.JPG", "pics/Icon.Png"})
        EXPECT_NE(textures().get(name), nullptr) << name;
}

// An opaque picture is copied without blending, and a frame starts at one that covers the
// target: one translucent pixel anywhere makes a picture not opaque; a JPEG always is, loaded
// or preloaded.
TEST(Assets, APictureIsOpaqueOnlyWhenEveryPixelIs) {
    Driver d;
    const std::string dir = d.writableDir();
    files().createDirectory(dir + "pics");
    testkit::writePng(dir + "pics/opaque.png", 8, 8, 0x336699ffu);
    // The last byte of the colour is the alpha. At fe, or 254, it is a single step below opaque,
    // which is already enough to make the picture translucent.
    testkit::writePng(dir + "pics/translucent.png", 8, 8, 0x336699feu);
    testkit::writeJpeg(dir + "pics/photo.jpg", 8, 8, 0x33669900u);  // the alpha is not kept
    files().addSearchPath(dir);
    textures().preloadFolder("pics");
    textures().finishPreloads();
    for (const auto& [name, opaque] :
         std::vector<std::pair<std::string, bool>>{{"pics/opaque.png", true},
                                                   {"pics/translucent.png", false},
                                                   {"pics/photo.jpg", true}}) {
        const TexturePtr preloaded = textures().get(name);
        ASSERT_NE(preloaded, nullptr) << name;
        EXPECT_EQ(preloaded->isOpaque(), opaque) << name;
        // Checks the direct route from file to texture as well, so that the preloader and the
        // plain loader cannot disagree. It is given the full path, whereas the cache lookup above
        // uses the name relative to the search path.
        const TexturePtr loaded = loadTextureFile(dir + name);
        ASSERT_NE(loaded, nullptr) << name;
        EXPECT_EQ(loaded->isOpaque(), opaque) << name;
    }

    // Builds a 5 x 3 surface that is opaque except, perhaps, for its last pixel, so a scan that
    // stops early would give the wrong answer.
    const auto filled = [](Uint8 lastAlpha) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        // Row 2, column 4, byte 3: RGBA32 stores alpha as the fourth byte of a pixel. The row
        // offset uses the pitch because SDL may make rows longer than width times 4.
        static_cast<Uint8*>(s->pixels)[2 * s->pitch + 4 * 4 + 3] = lastAlpha;
        return s;
    };
    EXPECT_TRUE(Texture(filled(255)).isOpaque());
    EXPECT_FALSE(Texture(filled(254)).isOpaque()) << "the last pixel counts";
    EXPECT_FALSE(Texture(nullptr).isOpaque()) << "no pixels";
}

// A replaced scene takes the pictures only it showed with it, and their copies on a renderer;
// what the next scene shows, what an atlas holds and what was preloaded stay.
TEST(Assets, PicturesNoOneHoldsGoWhenTheSceneIsReplaced) {
    Driver d;
    std::string dir = d.writableDir();
    files().createDirectory(dir + "hub");
    // One picture for each fate: shown only by the first scene, shown by both, preloaded, and held
    // by an atlas.
    for (const char* name : {"old.png", "both.png", "hub/kept.png", "atlas.png"})
        testkit::writePng(dir + name, 64, 32);
    testkit::writeText(dir + "atlas.plist", kAtlas);
    files().addSearchPath(dir);
    textures().preloadFolder("hub");
    textures().finishPreloads();
    ASSERT_TRUE(spriteFrames().addSpriteFramesWithFile("atlas.plist"));

    auto first = Scene::create();
    for (const char* name : {"old.png", "both.png", "hub/kept.png"})
        first->addChild(Sprite::create(name));
    first->addChild(Sprite::createWithSpriteFrameName("a.png"));
    d.enter(first);
    OffscreenTarget target(64, 32);
    // Drawing puts the pictures on this target's renderer, so old.png has a copy there as well
    // when its scene goes.
    target.draw(*first, 1.0);
    // Only a weak pointer is kept, as a strong one in the test would itself hold the picture and
    // stop it from being freed.
    std::weak_ptr<Texture> old = textures().get("old.png");
    ASSERT_TRUE(target.renderer().isUploaded(*old.lock()));
    // The count covers all live textures, so it is compared with its earlier value and not with a
    // fixed number.
    const size_t liveBefore = Texture::liveCount();

    auto second = Scene::create();
    // The second scene takes hold of both.png before the first is given up, so that picture is
    // never without a holder.
    second->addChild(Sprite::create("both.png"));
    // The test's own reference has to go before the switch; otherwise the first scene, its sprites
    // and old.png would outlive the replacement.
    first.reset();
    d.enter(second);
    EXPECT_TRUE(old.expired()) << "the picture and its renderer copy are freed";
    EXPECT_EQ(textures().get("old.png"), nullptr);
    EXPECT_NE(textures().get("both.png"), nullptr);
    EXPECT_NE(textures().get("hub/kept.png"), nullptr);
    // Nothing in the second scene shows the atlas picture, yet it stays because the loaded atlas
    // frames still use it.
    EXPECT_NE(textures().get("atlas.png"), nullptr);
    // Exactly one texture fewer: old.png went, and nothing was loaded a second time for the new
    // scene.
    EXPECT_EQ(Texture::liveCount(), liveBefore - 1);
    // Asked for again, it is read again.
    EXPECT_NE(textures().addImage("old.png"), nullptr);
}
