// Drawing through SDL's software renderer, off screen: every transform lands on the right
// pixels through the cheapest exact SDL call, and saved pictures replace old ones atomically.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShotTargets.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

std::string name(Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

bool near(Color4B a, Color4B b, int tolerance = 0) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// 40 x 20 pixels: red top-left, green top-right, blue bottom-left, white bottom-right, so
// every turn and mirror shows in which quadrant lands where.
TexturePtr quadrants() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [&](int x, int y, Color4B c) {
        SDL_Rect r{x, y, 20, 10};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    };
    fill(0, 0, kRed);
    fill(20, 0, kGreen);
    fill(0, 10, kBlue);
    fill(20, 10, kWhite);
    return std::make_shared<Texture>(s);
}

// The target's pixel under a design point (one pixel per unit, y up).
Color4B at(const OffscreenTarget& t, double x, double y) {
    return t.pixel(int(x), int(t.height() - y));
}

class RenderTest : public ::testing::Test {
protected:
    testkit::Driver driver;
    TexturePtr texture = quadrants();
    std::shared_ptr<Scene> scene = Scene::create();

    std::shared_ptr<Sprite> sprite(Vec2 at, double scale = 4) {
        auto s = Sprite::createWithTexture(texture);
        s->setPosition(at);
        s->setScale(scale);
        return s;
    }
};

struct Probe {
    double dx, dy;  // design units from the sprite's centre
    Color4B expected;
};

struct TransformCase {
    const char* name;
    // Adds the picture to the scene, centred on (400, 300).
    std::function<void(Scene&, const std::function<std::shared_ptr<Sprite>()>&)> build;
    std::vector<Probe> probes;
    int copies, rotatedCopies, geometry;
};

// The quadrant texture at scale 4 is 160 x 80 design units; quadrant centres sit 40 and 20
// units from the middle (swapped once turned a quarter).
const std::vector<TransformCase> kTransformCases = {
    {"plain",
     [](Scene& s, auto make) { s.addChild(make()); },
     {{-40, 20, kRed}, {40, 20, kGreen}, {-40, -20, kBlue}, {40, -20, kWhite}},
     1,
     0,
     0},
    {"quarter turn clockwise",
     [](Scene& s, auto make) {
         auto p = make();
         p->setRotation(90);
         s.addChild(p);
     },
     {{-20, 40, kBlue}, {20, 40, kRed}, {20, -40, kGreen}, {-20, -40, kWhite}},
     0,
     1,
     0},
    {"eighth turn: the corners of its box show what lies beneath",
     [](Scene& s, auto make) {
         auto p = make();
         p->setRotation(45);
         s.addChild(p);
     },
     {{-14.1, 42.4, kRed},
      {42.4, -14.1, kGreen},
      {-42.4, 14.1, kBlue},
      {14.1, -42.4, kWhite},
      {75, 75, kBlack},
      {-75, -75, kBlack}},
     0,
     1,
     0},
    {"half turn",
     [](Scene& s, auto make) {
         auto p = make();
         p->setRotation(180);
         s.addChild(p);
     },
     {{-40, 20, kWhite}, {40, 20, kBlue}, {-40, -20, kGreen}, {40, -20, kRed}},
     0,
     1,
     0},
    {"mirrored",
     [](Scene& s, auto make) {
         auto p = make();
         p->setScaleX(-4);
         s.addChild(p);
     },
     {{-40, 20, kGreen}, {40, 20, kRed}, {-40, -20, kWhite}, {40, -20, kBlue}},
     0,
     1,
     0},
    {"upside down",
     [](Scene& s, auto make) {
         auto p = make();
         p->setScaleY(-4);
         s.addChild(p);
     },
     {{-40, 20, kBlue}, {40, 20, kWhite}, {-40, -20, kRed}, {40, -20, kGreen}},
     0,
     1,
     0},
    {"mirrored then turned a quarter",
     [](Scene& s, auto make) {
         auto p = make();
         p->setScaleX(-4);
         p->setRotation(90);
         s.addChild(p);
     },
     {{-20, 40, kWhite}, {20, 40, kGreen}, {20, -40, kRed}, {-20, -40, kBlue}},
     0,
     1,
     0},
    {"stretched and turned",
     [](Scene& s, auto make) {
         auto p = make();
         p->setScale(4, 2);
         p->setRotation(90);
         s.addChild(p);
     },
     {{-10, 40, kBlue}, {10, 40, kRed}, {10, -40, kGreen}, {-10, -40, kWhite}},
     0,
     1,
     0},
    {"nested in a turned, scaled batch",
     [](Scene& s, auto make) {
         auto batch = std::make_shared<SpriteBatchNode>();
         batch->setPosition(400, 400);
         batch->setRotation(90);
         batch->setScale(2);
         auto child = make();
         child->setPosition(50, 0);  // 100 units right of the batch, turned to 100 below it
         child->setScale(2);
         batch->addChild(child);
         s.addChild(batch);
     },
     {{-20, 40, kBlue}, {20, 40, kRed}, {20, -40, kGreen}, {-20, -40, kWhite}},
     0,
     1,
     0},
    {"skewed: turned inside a stretched parent",
     [](Scene& s, auto make) {
         auto parent = Node::create();
         parent->setPosition(400, 300);
         parent->setScale(2, 1);
         auto child = make();
         child->setPosition(0, 0);
         child->setRotation(45);
         parent->addChild(child);
         s.addChild(parent);
     },
     // Quadrant centres turned 45 degrees clockwise, then stretched twice as wide.
     {{-28.3, 42.4, kRed}, {84.9, -14.1, kGreen}, {-84.9, 14.1, kBlue}, {28.3, -42.4, kWhite}},
     0,
     0,
     1},
};

}  // namespace

TEST_F(RenderTest, TransformsLandOnTheRightPixelsThroughTheCheapestExactCall) {
    for (const auto& c : kTransformCases) {
        SCOPED_TRACE(c.name);
        auto root = Scene::create();
        c.build(*root, [&] { return sprite({400, 300}); });
        OffscreenTarget target(800, 600);
        ASSERT_TRUE(target.isValid());
        target.draw(*root, 1.0);
        for (const auto& p : c.probes) {
            Color4B got = at(target, 400 + p.dx, 300 + p.dy);
            EXPECT_TRUE(near(got, p.expected))
                << "at (" << p.dx << ", " << p.dy << "): " << name(got) << " instead of "
                << name(p.expected);
        }
        // Outside the picture the clear colour shows.
        EXPECT_TRUE(near(at(target, 400 + 120, 300 + 120), kBlack));
        const auto& stats = target.renderer().stats();
        EXPECT_EQ(stats.copies, c.copies);
        EXPECT_EQ(stats.rotatedCopies, c.rotatedCopies);
        EXPECT_EQ(stats.geometry, c.geometry);
    }
}

TEST_F(RenderTest, DesignSpaceScalesToTheTargetHeight) {
    // A 1140 x 640 screen shows the design space at half size.
    scene->addChild(sprite({400, 300}));
    OffscreenTarget target(1140, 640);
    target.draw(*scene, 640 / driver.rt().director().getDesignSize().height);
    EXPECT_TRUE(near(target.pixel(200 - 20, 640 - 150 - 10), kRed));
    EXPECT_TRUE(near(target.pixel(200 + 20, 640 - 150 + 10), kWhite));
    EXPECT_TRUE(near(target.pixel(200 - 45, 640 - 150), kBlack));
}

TEST_F(RenderTest, OpacityCascadesAndTintMultiplies) {
    auto faded = Node::create();
    faded->setOpacity(128);
    faded->addChild(sprite({200, 300}));
    scene->addChild(faded);
    auto tinted = sprite({600, 300});
    tinted->setColor({255, 0, 0});
    scene->addChild(tinted);

    OffscreenTarget target(800, 600);
    target.draw(*scene, 1.0);
    EXPECT_TRUE(near(at(target, 200 - 40, 320), {128, 0, 0, 255}, 2));
    EXPECT_TRUE(near(at(target, 200 + 40, 280), {128, 128, 128, 255}, 2));
    EXPECT_TRUE(near(at(target, 600 + 40, 280), kRed));    // white tinted red
    EXPECT_TRUE(near(at(target, 600 - 40, 280), kBlack));  // blue tinted red
}

TEST_F(RenderTest, DrawingOrderInvisibilityAndTextureWindows) {
    auto below = sprite({300, 300});
    below->setColor({0, 0, 0});  // all black: only the picture above shows colour
    auto above = sprite({340, 300});
    scene->addChild(above, 2);
    scene->addChild(below, 1);
    auto parent = sprite({600, 300});
    auto under = sprite({0, 0}, 1);  // a child at order -1 is drawn before its parent
    parent->addChild(under, -1);
    scene->addChild(parent);
    auto hidden = sprite({600, 100});
    hidden->setVisible(false);
    scene->addChild(hidden);
    // Only the top-right (green) quadrant of the texture, scaled to 80 x 40.
    auto window = Sprite::createWithTexture(texture, Rect(20, 0, 20, 10));
    window->setPosition(150, 100);
    window->setScale(4);
    scene->addChild(window);

    OffscreenTarget target(800, 600);
    target.draw(*scene, 1.0);
    EXPECT_TRUE(near(at(target, 340 - 70, 320), kRed)) << "the higher order is drawn on top";
    // The child is centred on the parent's lower-left corner: its green quadrant lies under
    // the parent's blue one, its red quadrant beside the parent.
    EXPECT_TRUE(near(at(target, 560, 280), kBlue)) << "the parent covers its -1 child";
    EXPECT_TRUE(near(at(target, 480, 280), kRed)) << "the child shows beside it";
    EXPECT_TRUE(near(at(target, 600, 100), kBlack)) << "hidden nodes draw nothing";
    EXPECT_TRUE(near(at(target, 150 - 35, 100 + 15), kGreen));
    EXPECT_TRUE(near(at(target, 150 + 35, 100 - 15), kGreen));
}

TEST_F(RenderTest, ColourLayersFillStraightOrTurned) {
    auto layer = LayerColor::create({0, 0, 255, 255});
    layer->setContentSize({200, 100});
    layer->setPosition(50, 50);
    scene->addChild(layer);
    auto turned = Node::create();
    turned->setPosition(500, 300);
    turned->setRotation(45);
    auto diamond = LayerColor::create({255, 0, 0, 128});
    diamond->setContentSize({100, 100});
    turned->addChild(diamond);
    scene->addChild(turned);

    OffscreenTarget target(800, 600);
    target.draw(*scene, 1.0);
    EXPECT_TRUE(near(at(target, 60, 60), kBlue));
    EXPECT_TRUE(near(at(target, 240, 140), kBlue));
    EXPECT_TRUE(near(at(target, 260, 160), kBlack));
    // The square turned 45 degrees clockwise about its lower-left corner: a diamond to the
    // right of (500, 300), half transparent over black.
    EXPECT_TRUE(near(at(target, 570, 300), {128, 0, 0, 255}, 2));
    EXPECT_TRUE(near(at(target, 500, 360), kBlack));
    EXPECT_EQ(target.renderer().stats().fills, 1);
    EXPECT_EQ(target.renderer().stats().filledGeometry, 1);
}

TEST_F(RenderTest, TextureUploadsEndWithTheirRendererOrTheirTexture) {
    scene->addChild(sprite({400, 300}));
    const void* firstKey = nullptr;
    {
        OffscreenTarget first(800, 600);
        first.draw(*scene, 1.0);
        firstKey = &first.renderer();
        EXPECT_NE(texture->upload(firstKey), nullptr);
    }
    EXPECT_EQ(texture->upload(firstKey), nullptr);

    OffscreenTarget second(800, 600);
    second.draw(*scene, 1.0);
    EXPECT_TRUE(near(at(second, 360, 320), kRed));
    // The texture may die before the renderer that uploaded it.
    scene->removeAllChildren();
    texture.reset();
    second.draw(*scene, 1.0);
    EXPECT_TRUE(near(at(second, 360, 320), kBlack));
}

TEST_F(RenderTest, ASnapshotOfATargetIsATextureSpritesCanShow) {
    OffscreenTarget picture(40, 20);
    scene->addChild(sprite({20, 10}, 1));
    picture.draw(*scene, 1.0);
    auto copy = Scene::create();
    auto shown = Sprite::createWithTexture(picture.snapshot());
    shown->setPosition(400, 300);
    shown->setScale(4);
    copy->addChild(shown);

    OffscreenTarget target(800, 600);
    target.draw(*copy, 1.0);
    EXPECT_TRUE(near(at(target, 360, 320), kRed));
    EXPECT_TRUE(near(at(target, 440, 280), kWhite));
}

class PictureFileTest : public RenderTest {
protected:
    std::string dir = testkit::makeTempDir("pellamoor-render");
    std::string path = dir + "Pellamoor.png";
    ~PictureFileTest() override { fs::remove_all(dir); }

    Color4B filePixel(int x, int y, int* w = nullptr, int* h = nullptr) {
        const testkit::Picture pic = testkit::readPicture(path);
        if (w) *w = pic.width;
        if (h) *h = pic.height;
        return pic.empty() ? Color4B{0, 0, 0, 0} : pic.at(x, y);
    }
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
    std::string bytes() const {
        std::string data;
        FileUtils().readFile(path, data);
        return data;
    }
};

TEST_F(PictureFileTest, RenderToTextureWritesThePictureOfTheDesignSize) {
    scene->addChild(sprite({400, 300}));
    ASSERT_TRUE(renderNodeToPng(*scene, {2280, 1280}, path));
    int w = 0, h = 0;
    EXPECT_TRUE(near(filePixel(360, 1280 - 320, &w, &h), kRed));
    EXPECT_EQ(w, 2280);
    EXPECT_EQ(h, 1280);
    EXPECT_TRUE(near(filePixel(440, 1280 - 280), kWhite));
}

TEST_F(PictureFileTest, EachSaveReplacesThePictureAndLeavesNothingElse) {
    auto s = sprite({400, 300});
    scene->addChild(s);
    ASSERT_TRUE(renderNodeToPng(*scene, {800, 600}, path));
    s->setPosition(100, 100);
    ASSERT_TRUE(renderNodeToPng(*scene, {800, 600}, path));
    EXPECT_TRUE(near(filePixel(360, 600 - 320), kBlack));
    EXPECT_TRUE(near(filePixel(60, 600 - 120), kRed));
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"Pellamoor.png"});
}

TEST_F(PictureFileTest, AFailedSaveKeepsTheOldPicture) {
    scene->addChild(sprite({400, 300}));
    ASSERT_TRUE(renderNodeToPng(*scene, {800, 600}, path));
    const std::string before = bytes();

    // The disk refuses to take more than a few bytes: the new picture cannot be written.
    scene->removeAllChildren();
    bool saved_ok = false;
    {
        testkit::FileSizeLimit limit(64);
        saved_ok = renderNodeToPng(*scene, {800, 600}, path);
    }

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"Pellamoor.png"});
    EXPECT_TRUE(driver.consoleHas("cannot write " + path));

    EXPECT_FALSE(renderNodeToPng(*scene, {800, 600}, dir + "missing/Pellamoor.png"));
    EXPECT_FALSE(fs::exists(dir + "missing"));
}

TEST_F(PictureFileTest, ScreenshotShowsTheRunningSceneAtScreenSize) {
    testkit::Driver small({.width = 1140, .height = 640});
    auto running = Scene::create();
    running->addChild(sprite({400, 300}));
    small.enter(running);
    ASSERT_TRUE(saveScreenshot(path));
    int w = 0, h = 0;
    EXPECT_TRUE(near(filePixel(200 - 20, 640 - 150 - 10, &w, &h), kRed));
    EXPECT_EQ(w, 1140);
    EXPECT_EQ(h, 640);
}

// Every shot of a run draws into one kept target per size, with the pictures uploaded to it
// by earlier shots; each shot still shows only what is there now.
TEST_F(PictureFileTest, ShotsReuseTheirTargetAndItsUploadsAndShowOnlyTheNewPicture) {
    scene->addChild(sprite({400, 300}));
    driver.enter(scene);
    ASSERT_TRUE(saveScreenshot(path));
    OffscreenTarget* screen = driver.rt().shotTargets().target(2280, 1280);
    const Texture::Upload* uploaded = texture->upload(&screen->renderer());
    ASSERT_NE(uploaded, nullptr);

    // A photo of another size in between keeps the screen's target.
    ASSERT_TRUE(renderNodeToPng(*scene, {400, 200}, dir + "photo.png"));
    scene->getChildren()[0]->setPosition(100, 100);
    ASSERT_TRUE(saveScreenshot(path));
    EXPECT_EQ(driver.rt().shotTargets().target(2280, 1280), screen);
    EXPECT_EQ(texture->upload(&screen->renderer()), uploaded) << "uploaded once";
    EXPECT_TRUE(near(filePixel(60, 1280 - 120), kRed));
    EXPECT_TRUE(near(filePixel(360, 1280 - 320), kBlack)) << "nothing left of the last shot";

    driver.enter(Scene::create());  // nothing drawn: the clear colour all over
    ASSERT_TRUE(saveScreenshot(path));
    EXPECT_TRUE(near(filePixel(60, 1280 - 120), kBlack));
}

namespace {
// A picture of one colour; `holeAlpha` below 255 puts one such pixel in a corner.
TexturePtr plain(int w, int h, Color4B c, Uint8 holeAlpha = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    const SDL_Rect corner{w - 1, 0, 1, 1};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, c.r, c.g, c.b, holeAlpha));
    return std::make_shared<Texture>(s);
}

std::vector<Color4B> allPixels(const OffscreenTarget& t) {
    std::vector<Color4B> out;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) out.push_back(t.pixel(x, y));
    return out;
}

bool samePicture(const std::vector<Color4B>& a, const std::vector<Color4B>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!near(a[i], b[i])) return false;
    return true;
}
}  // namespace

// A frame starts at the last opaque quad over the whole target and then skips the clear;
// anything that lets what lies below show through is no such cover. Either way the picture is
// the one drawn without culling, to the pixel, also the alpha a skipped clear would have set.
TEST_F(RenderTest, DrawingStartsAtTheLastOpaquePictureOverTheWholeTarget) {
    struct Case {
        const char* name;
        std::function<void(Sprite& cover, Scene& scene)> change;
        bool covers;
    };
    const std::vector<Case> cases = {
        {"opaque and covering", [](Sprite&, Scene&) {}, true},
        {"tinted: the colour changes, nothing shows through",
         [](Sprite& s, Scene&) {
             s.setColor({255, 128, 0});
         },
         true},
        {"scaled up and off centre, still covering",
         [](Sprite& s, Scene&) {
             s.setScale(1.5);
             s.setPosition(300, 200);
         },
         true},
        {"a full-opacity colour layer",
         [](Sprite& s, Scene& scene) {
             s.setVisible(false);
             auto layer = LayerColor::create({0, 90, 40, 255});
             scene.addChild(layer, 1);
         },
         true},
        {"faded", [](Sprite& s, Scene&) { s.setOpacity(254); }, false},
        {"faded by its parent", [](Sprite&, Scene& scene) { scene.setOpacity(200); }, false},
        {"one pixel short of the right edge", [](Sprite& s, Scene&) { s.setPositionX(399); },
         false},
        {"turned half round", [](Sprite& s, Scene&) { s.setRotation(180); }, false},
        {"mirrored", [](Sprite& s, Scene&) { s.setScaleX(-1); }, false},
        {"a picture with one transparent pixel",
         [](Sprite& s, Scene&) { s.setTexture(plain(800, 600, kGreen, 254)); }, false},
        {"a half-transparent colour layer",
         [](Sprite& s, Scene& scene) {
             s.setVisible(false);
             scene.addChild(LayerColor::create({0, 90, 40, 128}), 1);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = Scene::create();
        root->setContentSize({800, 600});
        root->addChild(sprite({200, 300}), 0);  // below the cover
        auto cover = Sprite::createWithTexture(plain(800, 600, kGreen));
        cover->setPosition(400, 300);
        root->addChild(cover, 1);
        root->addChild(sprite({600, 300}), 2);  // above it
        c.change(*cover, *root);

        OffscreenTarget unculled(800, 600), culled(800, 600);
        unculled.renderer().setCulling(false);
        unculled.draw(*root, 1.0);
        culled.draw(*root, 1.0);
        EXPECT_TRUE(samePicture(allPixels(culled), allPixels(unculled)));
        const auto& stats = culled.renderer().stats();
        EXPECT_EQ(stats.covered, c.covers ? 1 : 0);
        EXPECT_EQ(stats.clears, c.covers ? 0 : 1);
        EXPECT_EQ(unculled.renderer().stats().clears, 1);
    }
}

// Covered pictures are not even uploaded; they are once they show.
TEST_F(RenderTest, ACoveredPictureIsUploadedOnlyOnceItShows) {
    auto below = sprite({200, 300});
    scene->addChild(below, 0);
    auto cover = Sprite::createWithTexture(plain(800, 600, kGreen));
    cover->setPosition(400, 300);
    scene->addChild(cover, 1);
    OffscreenTarget target(800, 600);
    target.draw(*scene, 1.0);
    EXPECT_FALSE(target.renderer().isUploaded(*texture));
    EXPECT_TRUE(near(at(target, 160, 320), kGreen));
    cover->setVisible(false);
    target.draw(*scene, 1.0);
    EXPECT_TRUE(target.renderer().isUploaded(*texture));
    EXPECT_TRUE(near(at(target, 160, 320), kRed));
}

// Pictures wholly off the target are not drawn at all (a turned one would be turned first);
// one that reaches in by a pixel is.
TEST_F(RenderTest, PicturesWhollyOffTheTargetAreNotDrawn) {
    auto add = [&](Vec2 at, double rotation, double scaleX = 4) {
        auto s = sprite(at);
        s->setRotation(rotation);
        s->setScaleX(scaleX);
        scene->addChild(s);
    };
    add({-81, 300}, 0);       // left of it: 160 wide, centred 81 off
    add({400, 641}, 0);       // above it
    add({900, 300}, 30);      // right of it, turned
    add({400, -100}, 0, -4);  // below it, mirrored
    add({-79, 100}, 0);       // reaches in by one pixel
    add({880, 500}, 45);      // turned: its corner reaches in
    auto stretched = Node::create();
    stretched->setScale(2, 1);
    stretched->addChild(sprite({-200, 300}));
    scene->addChild(stretched);  // through a stretched parent, wholly left of it

    OffscreenTarget culled(800, 600), unculled(800, 600);
    unculled.renderer().setCulling(false);
    culled.draw(*scene, 1.0);
    unculled.draw(*scene, 1.0);
    EXPECT_TRUE(samePicture(allPixels(culled), allPixels(unculled)));
    EXPECT_EQ(culled.renderer().stats().offTarget, 5);
    EXPECT_EQ(culled.renderer().stats().copies + culled.renderer().stats().rotatedCopies, 2);
}
