// Particle systems: emission over their duration, removal after the last particle, a seeded
// run that repeats, drawing in the emitter's space, and definitions that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "animation_recording_renderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
using testkit::Driver;

namespace {

using Keys = std::map<std::string, std::string>;

// Emits 20 particles a second (5 / 0.25 s) for 0.5 s; each lives 0.25 s.
Keys steadyKeys() {
    // The values are kept as text so a test can change, drop or add one key before writeDefinition
    // turns the map into a file. With five slots and a life of 0.25 s, a birth every 0.05 s fills
    // the slots just as the oldest particle frees one.
    return {{"maxParticles", "5"},         {"duration", "0.5"},
            {"particleLifespan", "0.25"},  {"speed", "0"},
            {"startParticleSize", "8"},    {"finishParticleSize", "2"},
            {"blendFuncSource", "770"},    {"blendFuncDestination", "1"},
            {"textureFileName", "dot.png"}};
}

// Writes the keys as a property list into the driver's writable directory and returns its full
// path, ready for ParticleSystem::create. The picture named by the steady keys is written beside
// it, so a test that expects a refusal is not refused for want of a texture.
std::string writeDefinition(Driver& d, const std::string& name, const Keys& keys) {
    std::ostringstream xml;
    xml << "<plist version=\"1.0\"><dict>";
    for (auto& [k, v] : keys) {
        // A value goes out as a string if it holds a character other than a digit, a minus sign or
        // a dot: "0.25" becomes a real, while "many" becomes a string and so reaches the reader as
        // a count that is not a number.
        bool text = k == "textureFileName" || v.find_first_not_of("-0123456789.") != v.npos;
        xml << "<key>" << k << "</key>" << (text ? "<string>" : "<real>") << v
            << (text ? "</string>" : "</real>");
    }
    xml << "</dict></plist>";
    std::string path = d.writableDir() + name;
    testkit::writePng(d.writableDir() + "dot.png", 4, 4);
    testkit::writeText(path, xml.str());
    return path;
}

// The scene has to be entered before time advances, since the driver steps what is running. The
// caller keeps the returned pointer to add children and count them.
std::shared_ptr<Scene> runningScene(Driver& d) {
    auto scene = Scene::create();
    d.enter(scene);
    return scene;
}

}  // namespace

TEST(ParticleSystem, RemovesItselfOnceEmissionIsOverAndTheLastParticleDied) {
    Driver d;
    auto scene = runningScene(d);
    auto system = ParticleSystem::create(writeDefinition(d, "steady.plist", steadyKeys()));
    ASSERT_TRUE(system->hasDefinition());
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system, 51);
    // From here the scene holds the only lasting reference, so removal from it destroys the system
    // and the weak pointer expires. A strong pointer kept in the test would hide that.
    std::weak_ptr<ParticleSystem> watch = system;
    system.reset();

    // Times are absolute and must ascend, because the loop advances by the difference from the
    // previous row. At 0.45 s the particles born from 0.25 to 0.45 s are alive, which makes 5; at
    // 0.74 s only the one born at 0.5 s is left, and emission has already stopped.
    struct Moment {
        double time;
        size_t particles;
        bool active;
    };
    // One particle every 0.05 s; the last is born at 0.5 s and dies at 0.75 s.
    const Moment moments[] = {{0.04, 0, true}, {0.05, 1, true}, {0.25, 5, true},
                              {0.45, 5, true}, {0.5, 5, false}, {0.74, 1, false}};
    double now = 0;
    for (const Moment& m : moments) {
        d.advance(m.time - now);
        now = m.time;
        // The lock lasts for one pass of the loop. Held any longer, it would keep the system alive
        // past the final advance.
        auto live = watch.lock();
        ASSERT_TRUE(live) << m.time;
        EXPECT_EQ(live->getParticleCount(), m.particles) << m.time;
        EXPECT_EQ(live->isActive(), m.active) << m.time;
        EXPECT_EQ(live->getParent(), scene.get());
    }
    d.advance(0.75 - now);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // Duration 0: one burst of every particle at once, gone when they have lived.
    Keys burst = steadyKeys();
    burst["duration"] = "0";
    // This time the test keeps its own pointer, so the system outlives its removal and can be
    // asked for its parent. One step of 1/60 s must already show all 5 particles allowed by
    // maxParticles.
    auto once = ParticleSystem::create(writeDefinition(d, "burst.plist", burst));
    once->setAutoRemoveOnFinish(true);
    scene->addChild(once);
    d.advance(1.0 / 60);
    EXPECT_EQ(once->getParticleCount(), 5u);
    d.advance(0.25);
    EXPECT_EQ(once->getParent(), nullptr);
}

TEST(ParticleSystem, SeededRunsRepeatAndDrawInTheEmittersSpace) {
    Keys keys = steadyKeys();
    keys.insert({{"angle", "90"},
                 {"angleVariance", "45"},
                 {"speed", "100"},
                 {"speedVariance", "20"},
                 {"gravityy", "-50"},
                 {"startColorAlpha", "1"},
                 {"finishColorAlpha", "0.5"},
                 {"sourcePositionVariancex", "10"}});
    // Each run builds its own driver, scene and system and returns the x positions of the live
    // particles, so two runs share nothing but the keys and, where the test wants it, the seed.
    auto run = [&](uint64_t seed) {
        Driver d;
        auto scene = runningScene(d);
        // Seeding comes before the system is created, so whatever it draws from the generator
        // comes after the seed.
        rng().seed(seed);
        auto system = ParticleSystem::create(writeDefinition(d, "spray.plist", keys));
        system->setPosition(200, 100);
        system->setScale(2);
        scene->addChild(system);
        // By 0.3 s six particles have been born, at 0.05 to 0.30 s, and the first has lived its
        // 0.25 s. That leaves the 5 asserted below.
        d.advance(0.3);
        testkit::RecordingRenderer r;
        scene->visit(r, Affine::identity(), 1);
        // One draw call per live particle, in the order of getParticles(), which lets the loop
        // pair them by index.
        EXPECT_EQ(r.calls.size(), system->getParticleCount());
        for (size_t i = 0; i < r.calls.size(); ++i) {
            const Particle& p = system->getParticles()[i];
            // The quad starts at its own origin and is p.size wide and high, so its middle lies at
            // half the size. Through the emitter's position and scale, a particle at x = 3 must
            // land at 200 + 2 * 3 = 206.
            Vec2 centre = r.calls[i].world.apply({p.size / 2, p.size / 2});
            EXPECT_NEAR(centre.x, 200 + 2 * p.position.x, 1e-9);
            EXPECT_NEAR(centre.y, 100 + 2 * p.position.y, 1e-9);
            EXPECT_TRUE(r.calls[i].additive);
        }
        // Additive blending is switched on once for the whole batch and off again after it, not
        // once per particle; left on, it would affect whatever is drawn next.
        EXPECT_EQ(r.blendChanges, (std::vector<bool>{true, false}));
        std::vector<double> xs;
        for (const Particle& p : system->getParticles()) xs.push_back(p.position.x);
        return xs;
    };
    auto first = run(42);
    ASSERT_EQ(first.size(), 5u);
    // The vectors are compared exactly, without a tolerance: the same seed must give the same
    // doubles.
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

TEST(ParticleSystem, RefusesMalformedDefinitionsWithAConsoleLine) {
    // A row either brings its own file text or changes one thing in the steady keys, so each
    // refusal has a single cause.
    struct Case {
        const char* what;
        const char* xml;  // null: no file; "": the steady keys with `drop` and `set` applied
        const char* drop;
        // Left as {}, both pointers are null, which means that no key is changed.
        std::pair<const char*, const char*> set;
    };
    const Case cases[] = {
        {"missing file", nullptr, "", {}},
        {"not XML", "<plist><dict><key>maxParticles</key>", "", {}},
        {"not a dictionary", "<plist><array><real>1</real></array></plist>", "", {}},
        {"no maxParticles", "", "maxParticles", {}},
        {"no lifespan", "", "particleLifespan", {}},
        {"lifespan 0", "", "", {"particleLifespan", "0"}},
        {"radius emitter", "", "", {"emitterType", "1"}},
        {"text count", "", "", {"maxParticles", "many"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driver d;
        auto scene = runningScene(d);
        std::string path = d.writableDir() + "broken.plist";
        // The null test must come first, as the second operand reads the first character. A null
        // row writes nothing, which leaves the path without a file.
        if (c.xml && *c.xml) {
            testkit::writeText(path, c.xml);
        } else if (c.xml) {
            Keys keys = steadyKeys();
            // An empty `drop` matches no key, so the erase does nothing in rows that only set a
            // value.
            keys.erase(c.drop);
            if (c.set.first) keys[c.set.first] = c.set.second;
            writeDefinition(d, "broken.plist", keys);
        }
        // A refused definition still gives a usable object, not null: it can be added to a scene
        // and is removed on the first step. The fresh driver of each case keeps the console count
        // at exactly one line.
        auto system = ParticleSystem::create(path);
        EXPECT_FALSE(system->hasDefinition());
        ASSERT_EQ(d.console().size(), 1u);
        EXPECT_NE(d.console()[0].find(path), std::string::npos) << d.console()[0];
        system->setAutoRemoveOnFinish(true);
        scene->addChild(system);
        d.advance(1.0 / 60);
        EXPECT_EQ(system->getParent(), nullptr);  // nothing to emit: finished at once
    }
}

TEST(ParticleSystem, ADefinitionIsReadOncePerRun) {
    Driver d;
    const std::string path = writeDefinition(d, "once.plist", steadyKeys());
    ASSERT_TRUE(ParticleSystem::create(path)->hasDefinition());
    // With the file gone, the second create can only succeed from what the first one kept.
    std::filesystem::remove(path);  // a second burst does not go back to the file
    EXPECT_TRUE(ParticleSystem::create(path)->hasDefinition());
    EXPECT_TRUE(d.console().empty());
    // A file that did not read is asked for again, and reported again.
    EXPECT_FALSE(ParticleSystem::create(d.writableDir() + "none.plist")->hasDefinition());
    // The console was empty before these two calls, so the two lines below come from them, one per
    // failed attempt.
    EXPECT_FALSE(ParticleSystem::create(d.writableDir() + "none.plist")->hasDefinition());
    EXPECT_EQ(d.console().size(), 2u);
}
