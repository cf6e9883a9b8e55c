// Skeletal armatures: movement events on the simulated clock, callbacks that end the
// armature, pausing, drawing bones, and exports that are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "animation_recording_renderer.h"
#include "engine/actions/Action.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
using testkit::Driver;

namespace {

// "pivot" has y = the frame number in both movements, so its pose tells the frame shown.
const char* kExport = R"({
  "format": "armature-export-1", "frameRate": 24, "atlases": ["parts.plist"],
  "armatures": [{
    "name": "walker",
    "bones": [
      {"name": "body", "parent": "", "display": "a.png", "z": 1, "x": 10, "y": 0},
      {"name": "arm", "parent": "body", "display": "pic.png", "z": 0, "x": 5, "rotation": 90,
       "anchorX": 0.5, "anchorY": 0.5},
      {"name": "pivot", "parent": "", "display": "", "x": 7}
    ],
    "movements": [
      {"name": "Animation1", "duration": 48, "loop": true,
       "bones": {"pivot": [{"frame": 0, "y": 0}, {"frame": 48, "y": 48}]}},
      {"name": "once", "duration": 12, "loop": false,
       "bones": {"pivot": [{"frame": 12, "y": 12, "opacity": 0}, {"frame": 0, "y": 0}]}}
    ]
  }]
})";

// Holds a.png only. The bone that shows pic.png therefore gets its picture from a file of its own.
const char* kAtlas = R"(<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>a.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string>
      <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
      <key>sourceSize</key><string>{20,10}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>parts.png</string></dict>
</dict></plist>)";

// One call of the movement callback. Tests that check only the type and the count leave the other
// fields empty or zero.
struct Event {
    MovementEventType type;
    std::string movement;
    double time;
    double frame;  // the armature's frame when the event came
};

// Writes the export beside its atlas and pictures and registers it.
void registerWalker(Driver& d) {
    // The files must all be in place before the export is registered, because registering reads
    // the export and loads the atlas it names. The search path lets both be found by their bare
    // names.
    std::string dir = d.writableDir();
    testkit::writePng(dir + "parts.png", 64, 32);
    testkit::writePng(dir + "pic.png", 4, 4);
    testkit::writeText(dir + "parts.plist", kAtlas);
    testkit::writeText(dir + "walker.ExportJson", kExport);
    files().addSearchPath(dir);
    // A failed ASSERT leaves only this function, not the test that called it, and it compiles only
    // in a function returning void.
    ASSERT_TRUE(runtime().armatures().addArmatureFileInfo("walker.ExportJson"));
}

// Gives back an armature in the running scene with no movement started yet. The callback holds
// references to the driver and the vector, so frames may run only while both exist.
std::shared_ptr<Armature> runningWalker(Driver& d, std::vector<Event>& events) {
    registerWalker(d);
    auto scene = Scene::create();
    auto armature = Armature::create("walker");
    scene->addChild(armature);
    d.enter(scene);
    armature->setMovementEventCallback(
        [&events, &d](Armature& a, MovementEventType type, const std::string& movement) {
            events.push_back({type, movement, d.rt().simulatedTime(), a.getCurrentFrame()});
        });
    return armature;
}

// Only for armatures that have the bone "pivot": the pose pointer is used without a check.
double pivotY(const Armature& a) { return a.getBonePose("pivot")->y; }

}  // namespace

TEST(Armature, LoopingMovementReportsEachLoopOnTimeAndCarriesTheOvershoot) {
    // Each of these sizes divides 4.5 s evenly, so all runs end at the same moment and share one
    // expected final pose. The sizes 0.3 and 0.75 do not divide the 2 s loop and so produce an
    // overshoot.
    for (double dt : {1.0 / 60, 1.0 / 24, 0.1, 0.3, 0.75}) {
        SCOPED_TRACE(dt);
        Driver d;
        std::vector<Event> events;
        auto walker = runningWalker(d, events);
        ASSERT_TRUE(walker->play("Animation1"));
        while (d.rt().simulatedTime() < 4.5 - 1e-9) d.rt().frame(dt);

        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].type, MovementEventType::Start);
        EXPECT_NEAR(events[0].time, dt, 1e-9);  // at the first update after play
        // With 0.75 s frames the first loop is reported at 2.25 s with the armature at frame 6,
        // and the second at 4.5 s at frame 12.
        for (int loop = 1; loop <= 2; ++loop) {
            const Event& e = events[size_t(loop)];
            EXPECT_EQ(e.type, MovementEventType::LoopComplete);
            EXPECT_EQ(e.movement, "Animation1");
            // In the first frame that reaches the loop's end ...
            EXPECT_GE(e.time, 2.0 * loop - 1e-6);
            EXPECT_LT(e.time, 2.0 * loop + dt - 1e-6);
            // ... and the next loop already holds what that frame went past its end.
            EXPECT_NEAR(e.frame, (e.time - 2.0 * loop) * 24, 1e-6);
        }
        // 4.5 s is two loops and 0.5 s, which is frame 12.
        EXPECT_NEAR(pivotY(*walker), std::fmod(4.5, 2.0) * 24, 1e-6);
        EXPECT_NEAR(walker->getBonePose("pivot")->x, 7, 1e-12);  // not keyed: setup value
    }
    // At the driver's frame size the first loop ends at 2.0 s exactly.
    Driver d;
    std::vector<Event> events;
    auto walker = runningWalker(d, events);
    walker->play("Animation1");
    // One frame short of the loop's end: only the start has been reported.
    d.advance(2.0 - 1.0 / 60);
    EXPECT_EQ(events.size(), 1u);
    d.advance(1.0 / 60);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[1].time, 2.0, 1e-9);
}

TEST(Armature, NonLoopingMovementCompletesOnceAndHoldsItsLastPose) {
    Driver d;
    std::vector<Event> events;
    auto walker = runningWalker(d, events);
    ASSERT_TRUE(walker->play("once"));  // 12 frames at 24 fps
    d.advance(0.25);
    // Frame 6 lies midway between the two keys. The export lists the key of frame 12 first, so
    // this also shows that keys are used in frame order.
    EXPECT_NEAR(pivotY(*walker), 6, 1e-6);
    // The key at frame 0 gives no opacity and counts as 255; half of the way to 0 is 127.5.
    EXPECT_NEAR(walker->getBonePose("pivot")->opacity, 127.5, 1e-6);
    d.advance(0.25);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, MovementEventType::Start);
    EXPECT_EQ(events[1].type, MovementEventType::Complete);
    EXPECT_EQ(events[1].movement, "once");
    EXPECT_NEAR(events[1].time, 0.5, 1e-9);
    // Long enough for six more runs of the movement: it must neither complete again nor leave its
    // last frame.
    d.advance(3);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(walker->isPlaying());
    EXPECT_NEAR(pivotY(*walker), 12, 1e-12);
    EXPECT_EQ(walker->getBonePose("pivot")->opacity, 0);
}

TEST(Armature, RunsOnlyWhileRunningAndUnpausedAndPlayRestarts) {
    Driver d;
    registerWalker(d);
    std::vector<Event> events;
    auto walker = Armature::create("walker");
    walker->setMovementEventCallback([&](Armature&, MovementEventType type, const std::string&) {
        events.push_back({type, "", d.rt().simulatedTime(), 0});
    });
    walker->play("Animation1");
    // The pause is set before the armature has a parent and must survive its entering the scene.
    walker->pause();  // the house's frames: built, started and paused at once
    auto scene = Scene::create();
    d.enter(scene);
    d.advance(1);  // not yet in the running scene
    scene->addChild(walker);
    d.advance(1);  // paused
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(pivotY(*walker), 0);

    walker->resume();
    // The first time the movement advances: 0.5 s bring it to frame 12, and the 5 s of pause that
    // follow must not move it.
    d.advance(0.5);
    walker->pause();
    d.advance(5);
    EXPECT_NEAR(pivotY(*walker), 12, 1e-6);
    walker->resume();
    d.advance(1.5);  // 0.5 + 1.5 playing seconds: the first loop ends
    // The start came only after the first resume, and the second resume did not report another.
    ASSERT_EQ(events.size(), 2u);
    // 1 + 1 + 0.5 + 5 + 1.5 s on the clock, of which 2 s were played.
    EXPECT_NEAR(events[1].time, 9.0, 1e-9);

    d.advance(0.5);
    walker->pause();
    ASSERT_TRUE(walker->play("Animation1"));  // from its start, and no longer paused
    // No frame has run since play(), so the pose is set back at once and not at the next update.
    EXPECT_EQ(pivotY(*walker), 0);
    EXPECT_FALSE(walker->isPaused());
    d.advance(2);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].type, MovementEventType::Start);
    EXPECT_EQ(events[3].type, MovementEventType::LoopComplete);
    // The restart was at 9.5 s. Had the 0.5 s already played been kept, the loop would have ended
    // at 11.0.
    EXPECT_NEAR(events[3].time, 11.5, 1e-9);
}

TEST(Armature, CallbackMayReplaceTheSceneOrReleaseTheArmature) {
    {  // The opening: the first loop's end replaces the scene.
        Driver d;
        registerWalker(d);
        auto opening = Scene::create();
        auto walker = Armature::create("walker");
        opening->addChild(walker);
        int loops = 0;
        walker->setMovementEventCallback(
            [&](Armature&, MovementEventType type, const std::string& movement) {
                if (type != MovementEventType::LoopComplete || movement != "Animation1") return;
                ++loops;
                // Replaces the scene that holds the armature while the armature is still inside
                // its own callback.
                director().replaceScene(Scene::create());
            });
        walker->play("Animation1");
        std::weak_ptr<Armature> watch = walker;
        // The test drops its own pointers to the armature and the scene, so the weak ones can show
        // when the engine lets go.
        walker.reset();
        d.enter(opening);
        std::weak_ptr<Scene> openingWatch = opening;
        opening.reset();
        // The loop ends in the last frame of this advance, and the old scene must be gone by the
        // time it returns.
        d.advance(2.0);
        EXPECT_EQ(loops, 1);
        EXPECT_TRUE(openingWatch.expired());
        EXPECT_TRUE(watch.expired());
        // Time for two more loops, which an armature still being stepped would report.
        d.advance(4);
        EXPECT_EQ(loops, 1);
    }
    {  // The armature removes itself; its parent held the last reference.
        Driver d;
        registerWalker(d);
        auto scene = Scene::create();
        auto walker = Armature::create("walker");
        scene->addChild(walker);
        d.enter(scene);
        int calls = 0;
        walker->setMovementEventCallback([&](Armature& a, MovementEventType, const std::string&) {
            ++calls;
            // Takes away the last reference during the armature's own update, so the update must
            // keep the armature alive until the callback has returned.
            a.removeFromParent();
        });
        walker->play("once");
        std::weak_ptr<Armature> watch = walker;
        walker.reset();
        d.advance(1);
        EXPECT_EQ(calls, 1);  // the start; the removal ended it before its completion
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
    {  // A pause from the callback holds even inside one long step over several loops.
        Driver d;
        std::vector<Event> events;
        auto walker = runningWalker(d, events);
        // Takes the place of the callback set by runningWalker(); only the new one fills the
        // vector.
        walker->setMovementEventCallback(
            [&](Armature& a, MovementEventType type, const std::string&) {
                events.push_back({type, "", 0, 0});
                if (type == MovementEventType::LoopComplete) a.pause();
            });
        walker->play("Animation1");
        // One frame that spans the loop ends at 2 and 4 s. The pause at the first must cut off the
        // rest of the step.
        d.rt().frame(4.5);
        EXPECT_EQ(events.size(), 2u);  // the start and one loop
        EXPECT_TRUE(walker->isPaused());
    }
}

TEST(Armature, DrawsBonesInZOrderUnderTheNodeTransform) {
    Driver d;
    registerWalker(d);
    EXPECT_TRUE(spriteFrames().hasFrame("a.png"));  // the export's atlas is loaded
    auto walker = Armature::create("walker");
    walker->setPosition(100, 50);
    walker->setScale(2);
    walker->setOpacity(102);
    testkit::RecordingRenderer r;
    // Drawn directly, without a scene or a frame; 0.5 is the opacity handed down from a parent.
    walker->visit(r, Affine::identity(), 0.5);

    // The arm is a child of the body but is drawn before it: the parent decides where a bone is, z
    // alone decides when it is drawn.
    ASSERT_EQ(r.calls.size(), 2u);  // "pivot" shows nothing
    // "arm" (z 0) first: a 4×4 picture centred on (15, 0) of the armature, turned clockwise
    // by 90°, so its lower-left corner comes from its upper-left.
    EXPECT_EQ(r.calls[0].quad, Size(4, 4));
    // The body stands at x 10 and the arm 5 further. The corner lies at (13, 2) in the armature,
    // which the scale of 2 and the position turn into (126, 54).
    Vec2 armCorner = r.calls[0].lowerLeft();
    EXPECT_NEAR(armCorner.x, 100 + 2 * (15 - 2), 1e-9);
    EXPECT_NEAR(armCorner.y, 50 + 2 * 2, 1e-9);
    // "body" (z 1): the 20×10 atlas frame centred on (10, 0).
    EXPECT_EQ(r.calls[1].source.size, Size(20, 10));
    // The frame spans 0 to 20 across and -5 to 5 upwards in the armature, so its corners are at x
    // 100 and 140 and its lower edge at y 40.
    EXPECT_NEAR(r.calls[1].lowerLeft().x, 100 + 2 * 0, 1e-9);
    EXPECT_NEAR(r.calls[1].lowerLeft().y, 50 - 2 * 5, 1e-9);
    EXPECT_NEAR(r.calls[1].upperRight().x, 100 + 2 * 20, 1e-9);
    // 102 / 255 is 0.4, and with the parent's 0.5 the bone is drawn at 0.2.
    EXPECT_NEAR(r.calls[1].opacity, 0.5 * 102 / 255.0, 1e-9);
}

TEST(Armature, RefusesMalformedExportsAndUnknownNamesWithAConsoleLine) {
    struct Case {
        const char* what;
        const char* json;  // null: no file at all
        // A part of the console line, enough to show that the export was refused for the intended
        // reason.
        const char* reason;
    };
    const Case cases[] = {
        {"missing file", nullptr, "not found"},
        {"not JSON", "{\"armatures\": [", "parse"},
        {"another format", R"({"format": "other", "armatures": []})", "format"},
        {"no armatures", R"({"frameRate": 24})", "armatures"},
        {"bone without name", R"({"armatures": [{"name": "x", "bones": [{}]}]})",
         "\"name\" missing"},
        {"unknown parent",
         R"({"armatures": [{"name": "x", "bones": [{"name": "a", "parent": "b"}]}]})",
         "unknown parent"},
        {"parent cycle",
         R"({"armatures": [{"name": "x", "bones": [{"name": "a", "parent": "b"},
             {"name": "b", "parent": "a"}]}]})",
         "ancestor"},
        {"keyframe without frame",
         R"({"armatures": [{"name": "x", "bones": [{"name": "a"}], "movements": [
             {"name": "m", "duration": 4, "bones": {"a": [{"y": 1}]}}]}]})",
         "\"frame\" missing"},
        {"movement of an unknown bone",
         R"({"armatures": [{"name": "x", "bones": [], "movements": [
             {"name": "m", "duration": 4, "bones": {"ghost": []}}]}]})",
         "unknown bone"},
        {"text where a number belongs",
         R"({"armatures": [{"name": "x", "bones": [{"name": "a", "x": "left"}]}]})",
         "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new driver for each case, so that its console holds nothing but this case's line.
        Driver d;
        std::string path = d.writableDir() + "broken.ExportJson";
        if (c.json) testkit::writeText(path, c.json);
        EXPECT_FALSE(runtime().armatures().addArmatureFileInfo(path));
        ASSERT_EQ(d.console().size(), 1u);
        // The line has to name the file as well as the reason.
        EXPECT_NE(d.console()[0].find(path), std::string::npos) << d.console()[0];
        EXPECT_NE(d.console()[0].find(c.reason), std::string::npos) << d.console()[0];
        // A refused export leaves nothing behind, not even an armature whose own name was read
        // before the error.
        EXPECT_EQ(runtime().armatures().getArmatureData("x"), nullptr);
    }

    Driver d;
    registerWalker(d);
    auto scene = Scene::create();
    // An unknown name still gives an armature, one without data, so it can be added, played and
    // drawn without a check by the caller.
    auto ghost = Armature::create("ghost");
    auto walker = Armature::create("walker");
    scene->addChild(ghost);
    scene->addChild(walker);
    d.enter(scene);
    EXPECT_FALSE(ghost->hasData());
    EXPECT_FALSE(ghost->play("Animation1"));
    // The armature is known but the movement is not: play() says so and starts nothing.
    EXPECT_FALSE(walker->play("Animation9"));
    EXPECT_FALSE(walker->isPlaying());
    d.advance(1);
    testkit::RecordingRenderer r;
    ghost->visit(r, Affine::identity(), 1);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_TRUE(d.consoleHas("armature not found: ghost"));
    EXPECT_TRUE(d.consoleHas("movement not found: Animation9"));
    // Counted after a second of frames and a draw, so a missing armature must not write a line for
    // each frame.
    EXPECT_EQ(d.console().size(), 3u);
}
