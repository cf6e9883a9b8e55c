// Frame animations: the frame shown at a given time, inside sequences and repeats, and the
// last frame kept at the end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/animation/Animate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Driver.h"

using namespace engine;
using testkit::Driver;

namespace {

std::vector<SpriteFramePtr> makeFrames(int count) {
    std::vector<SpriteFramePtr> frames;
    for (int i = 0; i < count; ++i) {
        auto f = std::make_shared<SpriteFrame>();
        f->rect = Rect(10.0 * i, 0, 10, 10);
        frames.push_back(f);
    }
    return frames;
}

struct Shown {
    double time;  // a whole number of 1/60 s frames
    int frame;    // index into the animation's frames; -1: the sprite's own frame
};

// Runs `action` on a sprite from time 0 and checks the frame at each listed time.
void expectFrames(ActionPtr action, const std::vector<SpriteFramePtr>& frames,
                  const std::vector<Shown>& table) {
    Driver d;
    auto own = std::make_shared<SpriteFrame>();
    auto sprite = Sprite::createWithSpriteFrame(own);
    auto scene = Scene::create();
    scene->addChild(sprite);
    d.enter(scene);
    sprite->runAction(std::move(action));
    int now = 0;  // in frames of 1/60 s, whose sums fall a hair short of many boundaries
    for (const Shown& s : table) {
        int frame = int(std::lround(s.time * 60));
        d.frames(frame - now);
        now = frame;
        SpriteFramePtr expected = s.frame < 0 ? own : frames[size_t(s.frame)];
        EXPECT_EQ(sprite->getSpriteFrame(), expected) << "at " << s.time << " s";
    }
}

}  // namespace

TEST(Animate, ShowsFrameIDuringItsSlotAndKeepsTheLastFrame) {
    auto frames = makeFrames(3);
    auto animation = Animation::create(frames, 0.1);  // the quiz glove's pace
    auto once = Animate::create(animation);
    EXPECT_DOUBLE_EQ(once->getDuration(), 0.3);
    expectFrames(once, frames,
                 {{0, 0}, {5 / 60.0, 0}, {0.1, 1}, {11 / 60.0, 1}, {0.2, 2}, {0.3, 2}, {5, 2}});

    // Two runs of the animation and a 0.5 s pause, as the frame-animation helper builds it.
    auto twice = std::make_shared<Repeat>(sequence(Animate::create(animation), delay(0.5)), 2);
    EXPECT_DOUBLE_EQ(twice->getDuration(), 1.6);
    expectFrames(twice, frames,
                 {{0.05, 0}, {0.25, 2}, {0.75, 2}, {0.8, 0}, {0.9, 1}, {1.0, 2}, {1.6, 2}, {9, 2}});

    // Behind a delay the sprite keeps its own frame until the animation starts.
    expectFrames(sequence(delay(1), Animate::create(animation)), frames,
                 {{0.5, -1}, {1.0, 0}, {1.1, 1}});
}

TEST(Animate, RepeatsForEverWithoutDrift) {
    auto frames = makeFrames(4);  // the pair game's countdown: four frames, 1 s each
    auto forever = std::make_shared<RepeatForever>(Animate::create(Animation::create(frames, 1)));
    expectFrames(forever, frames, {{0.5, 0}, {239 / 60.0, 3}, {4.0, 0}, {5.0, 1}, {402.5, 2}});
}
