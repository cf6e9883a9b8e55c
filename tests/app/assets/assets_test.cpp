// The generated res/ tree: everything the game names is there and reads through the engine's
// own readers, and screens built from it draw real pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/GameDriver.h"
#include "app/R.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/ParticleDefinition.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/render/RenderTexture.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;
using namespace testkit;

namespace {
// Lists paths relative to the resource directory, in whatever order the file system gives. A path
// matching two endings would be listed twice, so the endings passed in should exclude each other.
std::vector<std::string> filesEndingIn(const std::vector<std::string>& endings) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(resourceDir())) {
        std::string p = e.path().string();
        // The length test comes first because the subtraction is unsigned: for a path shorter than
        // the ending it would wrap round to a huge position.
        for (auto& end : endings)
            if (p.size() > end.size() && p.compare(p.size() - end.size(), end.size(), end) == 0)
                out.push_back(fs::relative(e.path(), resourceDir()).string());
    }
    return out;
}
}  // namespace

TEST(GeneratedAssets, EveryResourceKeyNamesAnExistingFile) {
    GameDriver d;
    for (const R::Table* table : {&R::images(), &R::audios(), &R::plists(), &R::exportjsons()})
        for (const auto& [key, path] : *table)
            EXPECT_TRUE(engine::files().isFileExist(path)) << key << " -> " << path;
}

TEST(GeneratedAssets, EveryPictureDecodesAndEverySoundPlaysThroughTheMixer) {
    GameDriver d;
    auto pictures = filesEndingIn({".png", ".jpg"});
    // Guards against a loop over nothing: with an empty tree every check below would pass.
    EXPECT_GT(pictures.size(), 100u);
    for (auto& p : pictures) EXPECT_NE(engine::textures().addImage(p), nullptr) << p;

    // The real backend on SDL's dummy driver proves the MP3s decode.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::RuntimeConfig config;
    config.resourceRoot = resourceDir();
    config.realAudio = true;
    config.echoConsole = false;
    engine::Runtime real(config);
    engine::files().addSearchPath("res/");
    auto sounds = filesEndingIn({".mp3"});
    EXPECT_GT(sounds.size(), 100u);
    for (auto& s : sounds) engine::audio().preloadEffect(s);
    engine::audio().playMusic(sounds.front(), false);
    // Decoding problems show up as console lines, so an empty console is the actual check. The
    // message after << is evaluated only on failure, when there is a first line to read.
    EXPECT_TRUE(real.console().lines().empty()) << real.console().lines().front();
}

TEST(GeneratedAssets, AtlasesHoldTheFramesTheScreensName) {
    GameDriver d;
    // Both ends are included. Numbers aren't padded, so the zeros belong in the prefix: "mibbo_00"
    // with 1 to 3 gives mibbo_001.png to mibbo_003.png, which works up to 9.
    auto numbered = [](const std::string& prefix, int from, int to, const std::string& suffix) {
        std::vector<std::string> v;
        for (int i = from; i <= to; ++i) v.push_back(prefix + std::to_string(i) + suffix);
        return v;
    };
    // Plists that are loaded together and the frames that must then be found in any of them.
    struct Sheet {
        std::vector<std::string> plists;
        std::vector<std::string> frames;
    };
    // One list for three pairings: s145ImgOne supplies its part each time, and the second sheet
    // must complete the set whichever it is.
    std::vector<std::string> pair = {"s145banzi.png", "s145boardBg.png"};
    for (auto& v : {numbered("s145time", 1, 4, ".png"), numbered("s145board", 1, 4, ".png"),
                    numbered("s145pic", 1, 16, "B.png")})
        pair.insert(pair.end(), v.begin(), v.end());
    std::vector<std::string> canvas = {"camera.png"};
    for (auto& v : {numbered("brushS", 1, 19, ".png"), numbered("brush", 1, 19, ".png")})
        canvas.insert(canvas.end(), v.begin(), v.end());
    std::vector<std::string> quiz = {"tai_001.png", "tai_002.png", "gan_001.png", "gan_002.png",
                                     "gan_003.png"};
    for (auto& v : {numbered("mibbo_00", 1, 3, ".png"), numbered("quant_00", 1, 7, ".png")})
        quiz.insert(quiz.end(), v.begin(), v.end());
    // Seven monsters with three frames each, 21 names in all.
    for (int m = 1; m <= 7; ++m)
        for (auto& v : numbered("monster" + std::to_string(m) + "_00", 1, 3, ".png"))
            quiz.push_back(v);
    const Sheet sheets[] = {
        {{R::plist("s145ImgOne"), R::plist("s145ImgFour")}, pair},
        {{R::plist("s145ImgOne"), R::plist("s145ImgTwo")}, pair},
        {{R::plist("s145ImgOne"), R::plist("s145ImgThree")}, pair},
        {{R::plist("pintu1")}, numbered("s143Box_", 1, 20, ".png")},
        {{R::plist("pintu2")}, numbered("s143Box_", 1, 20, ".png")},
        {{R::plist("pintu3")}, numbered("s143Box_", 1, 20, ".png")},
        {{R::plist("brushScene")}, canvas},
        {{"question/images/anim.plist"}, quiz},
    };
    for (const auto& sheet : sheets) {
        // Without this, frames left by the previous sheet would hide gaps in the next one. The
        // three pintu sheets even use the same names.
        engine::spriteFrames().removeAll();
        for (auto& p : sheet.plists)
            ASSERT_TRUE(engine::spriteFrames().addSpriteFramesWithFile(p)) << p;
        for (auto& f : sheet.frames)
            EXPECT_TRUE(engine::spriteFrames().hasFrame(f)) << sheet.plists.back() << ": " << f;
    }
    EXPECT_TRUE(d.console().empty()) << d.console().front();
}

TEST(GeneratedAssets, AnimationsParticlesAndLayoutsRead) {
    GameDriver d;
    struct Export {
        std::string path, armature;
        std::vector<std::string> movements;
    } exports[] = {
        {R::exportjson("kaichangdonghua"), "kaichangdonghua", {"Animation1"}},
        {"HouseScene/image/xiangche/xiangche.ExportJson",
         "xiangche",
         {"Animation1", "Animation2", "Animation3"}},
        {"HouseScene/image/SHOUYE/SHOUYE.ExportJson",
         "SHOUYE",
         {"yuen", "yuen2", "guodongx", "TOVKA", "regou", "TU", "laoshu"}},
    };
    for (auto& e : exports) {
        // Registers the exported data first; create() then finds the armature by name, so a failed
        // load has to end the test here.
        ASSERT_TRUE(d.rt().armatures().addArmatureFileInfo(e.path)) << e.path;
        auto a = engine::Armature::create(e.armature);
        for (auto& m : e.movements) EXPECT_TRUE(a->hasMovement(m)) << e.armature << " " << m;
    }
    for (const char* key : {"s145gameFlashOne", "s145gameFlashLine", "drawEnd", "pinnttu"})
        EXPECT_TRUE(engine::readParticleDefinition(R::plist(key))) << key;
    EXPECT_TRUE(engine::readParticleDefinition("question/images/particleTexture.plist"));

    engine::Value layouts = engine::readPlistFile(R::plist("s145InfoList"));
    // Each layout needs at least twice as many points as its name says: fourPosition 8,
    // sixPosition 12, eightPosition 16. With ten numbered layouts per prefix, 30 are read.
    for (auto [prefix, points] :
         {std::pair{"fourPosition", 8}, {"sixPosition", 12}, {"eightPosition", 16}})
        for (int i = 1; i <= 10; ++i) {
            const auto& layout = layouts[prefix + std::to_string(i)].asArray();
            EXPECT_GE(layout.size(), size_t(points)) << prefix << i;
            for (auto& p : layout) EXPECT_TRUE(p["xx"].isNumber() && p["yy"].isNumber());
        }
    EXPECT_TRUE(d.console().empty()) << d.console().front();
}

namespace {
// How many distinct colours a picture shows (on a coarse grid): a blank one shows one.
size_t coloursIn(const std::string& path) {
    const testkit::Picture pic = testkit::readPicture(path);
    std::set<uint32_t> colours;
    // Every 16th pixel in both directions is enough to tell a drawn screen from a blank one.
    for (int y = 0; y < pic.height; y += 16)
        for (int x = 0; x < pic.width; x += 16)
            colours.insert(pic.pixels[size_t(y) * size_t(pic.width) + size_t(x)] & 0xf0f0f0f0u);
    return colours.size();
}
}  // namespace

TEST(GeneratedAssets, ScreensDrawRealPictures) {
    GameDriver d({.clock = kGateOpenClock});
    // Holds a builder and not a scene, so each screen is created in its turn, after the driver,
    // and entered straight away.
    struct Screen {
        const char* name;
        std::function<std::shared_ptr<engine::Scene>()> build;
    } screens[] = {
        {"title", [] { return std::make_shared<HouseScene>(); }},
        {"room1", [] { return std::make_shared<RoomScene>(1); }},
        {"room2", [] { return std::make_shared<RoomScene>(2); }},
    };
    for (auto& s : screens) {
        d.enter(s.build());
        // Runs the scene for a second before drawing, so the picture shows it in action and not in
        // its first state.
        d.advance(1);
        std::string path = d.writableDir() + s.name + ".png";
        ASSERT_TRUE(engine::renderNodeToPng(*d.scene(), engine::visibleSize(), path)) << s.name;
        // A blank picture gives 1, so more than 20 leaves a wide margin.
        EXPECT_GT(coloursIn(path), 20u) << s.name;
    }
}
