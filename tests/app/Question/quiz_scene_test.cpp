// Building the quiz: the boxing machine, the star rows, the home item, the series drawn from
// the clock's seed and question 1's start.
#include <gtest/gtest.h>

#include <set>

#include "app/Question/QuizKit.h"
#include "app/utils/ClockSeed.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Menu.h"

using namespace quizkit;

TEST(QuizScene, BuildsTheMachineAroundTheVisibleCentre) {
    // A 4:3 screen: 1706 wide, so everything that hangs on the centre moves with it.
    Quiz q({.width = 1706, .height = 1280, .clock = kClock});
    QuestionScene& s = q.quiz();
    // Half of the 1706 width. Positions below are written relative to it, while heights are plain
    // numbers.
    const double cx = 853;
    // A null frame means that the frame can't be known in advance. That is the monster's case,
    // whose number is drawn; its frame is checked after the loop.
    struct Case {
        const char* name;
        Sprite* sprite;
        const char* frame;
        Vec2 position, anchor;
        double scaleX, scaleY;
        int z;
    } cases[] = {
        {"mascot", s.mascot(), "mibbo_001.png", {cx - 600, 155}, {0.5, 0}, 1, 1, 3},
        {"monster", s.badPerson(), nullptr, {cx + 600, 155}, {0.5, 0}, 1.2, 1.2, 3},
        {"pole", s.spZuzi(), "gan_001.png", {cx, 210}, {0.5, 0.5}, 1.2, 1.2, 3},
        {"mascot's glove", s.quanMascot(), "quant_001.png", {cx + 30, 330}, {0, 0.5}, -1.2, 1.2, 1},
        {"monster's glove", s.quanBad(), "quant_001.png", {cx - 30, 330}, {0, 0.5}, 1.2, 1.2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.sprite, nullptr);
        if (c.frame) {
            EXPECT_EQ(c.sprite->getFrameName(), c.frame);
        }
        EXPECT_EQ(c.sprite->getPosition(), c.position);
        EXPECT_EQ(c.sprite->getAnchorPoint(), c.anchor);
        // The two axes are compared apart because the mascot's glove has a negative x scale. With
        // the anchor on the left edge this mirrors the glove about that edge, so it reaches left
        // from cx + 30 while the monster's reaches right from cx - 30.
        EXPECT_DOUBLE_EQ(c.sprite->getScaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(c.sprite->getScaleY(), c.scaleY);
        EXPECT_EQ(c.sprite->getLocalZOrder(), c.z);
    }
    // The monster is picked by number, so the test accepts 1 to 7 and then builds the expected
    // frame from the number it got.
    EXPECT_GE(s.badNum(), 1);
    EXPECT_LE(s.badNum(), 7);
    EXPECT_EQ(s.badPerson()->getFrameName(), "monster" + std::to_string(s.badNum()) + "_001.png");
    // The atlas holds every frame the machine shows.
    for (const char* frame : {"tai_001.png", "tai_002.png", "mibbo_003.png", "gan_003.png",
                              "quant_007.png", "monster7_003.png"})
        EXPECT_TRUE(q.d.rt().spriteFrames().hasFrame(frame)) << frame;

    for (int i = 1; i <= QuestionScene::allNum; ++i) {
        SCOPED_TRACE("star " + std::to_string(i));
        engine::Node* empty = s.emptyStar(i);
        engine::Node* filled = s.filledStar(i);
        ASSERT_TRUE(empty && filled);
        // Star 1 stands at 853 - 800 + 100 = 153 and each further star 100 to the right.
        EXPECT_EQ(empty->getPosition(), Vec2(cx - 800 + 100 * i, 1240));
        EXPECT_EQ(filled->getPosition(), empty->getPosition());
        EXPECT_DOUBLE_EQ(filled->getScale(), 0.9);
        // The empty star stays visible for good at this point of the quiz. A filled star shares
        // its position and hangs on a parent one drawing order higher, so showing it is enough to
        // cover the empty one.
        EXPECT_TRUE(empty->isVisible());
        EXPECT_FALSE(filled->isVisible());
        EXPECT_EQ(empty->getParent()->getLocalZOrder(), 2);
        EXPECT_EQ(filled->getParent()->getLocalZOrder(), 3);
    }

    auto* story = dynamic_cast<Sprite*>(s.getChildByTag(QuestionScene::TAG_STORY));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getPosition(), Vec2(cx - 10, 810));
    EXPECT_DOUBLE_EQ(story->getScale(), 1.2);
    EXPECT_EQ(story->getLocalZOrder(), 2);
}

TEST(QuizScene, HomeItemSitsTopLeftAndShrinksWhilePressed) {
    Quiz q;
    engine::MenuItem* item = nullptr;
    // Walks the direct children without stopping, so if there were several menus the last one
    // would win. The item is taken as the first child of the menu, which must not be empty.
    for (auto& c : q.quiz().getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(c.get()))
            item = dynamic_cast<engine::MenuItem*>(menu->getChildren().front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getParent()->getLocalZOrder(), 1);
    // That is (70, 1220) on the default screen.
    EXPECT_EQ(item->getPosition(), Vec2(60 + 10, 1280 - 60));  // home.png is 120 × 120
    EXPECT_DOUBLE_EQ(item->getScale(), 0.9);
    ASSERT_NE(item->getPressedSprite(), nullptr);
    // The two scales multiply: 0.9 for the item and 0.9 for its pressed picture make 0.81.
    EXPECT_DOUBLE_EQ(item->getScale() * item->getPressedSprite()->getScale(), 0.81);
    // Held as a value, since the press and the release must hit the same point.
    const Vec2 p = testkit::GameDriver::centreOf(*item);
    q.d.down(p.x, p.y);
    EXPECT_TRUE(item->getPressedSprite()->isVisible());
    q.d.up(p.x, p.y);
    // The release, not the press, triggers the item. The scene has been replaced by now, so the
    // item must not be read after this.
    EXPECT_EQ(q.d.running<QuestionScene>(), nullptr);  // left for the house
}

TEST(QuizScene, StartsQuestionOneWithItsNarrationOnTheMusicChannel) {
    Quiz q;
    const QuestionRow& first = q.question();
    EXPECT_EQ(q.quiz().indexQue(), 1);
    EXPECT_FALSE(q.quiz().isCanTouch());
    const auto& calls = q.d.audioCalls();
    // Effects (the house's click) are stopped before the narration takes the music channel.
    auto stop =
        std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.op == "stopAllEffects"; });
    ASSERT_NE(stop, calls.end());
    // The search begins at the stop call instead of the start of the log. Music found here
    // therefore comes after the effects were stopped, and music played only before that would fail
    // the test.
    auto music = std::find_if(stop, calls.end(), [](auto& c) { return c.op == "playMusic"; });
    ASSERT_NE(music, calls.end());
    EXPECT_EQ(music->path, "question/que/audio/p" + std::to_string(first.questionId) + ".mp3");
    EXPECT_FALSE(music->loop);
}

TEST(QuizScene, SeriesAreFifteenDistinctQuestionsSeededByTheClock) {
    // Each call builds a whole quiz and returns copies of the ids, as the quiz is gone when the
    // lambda ends. The checks inside are EXPECTs because a fatal assertion can't be used in a
    // function that returns a value.
    auto ids = [](int64_t clock) {
        Quiz q({.clock = clock});
        std::vector<int> out;
        for (auto& row : q.quiz().msgInfo()) out.push_back(row.questionId);
        // The pool keeps the other 33 rows.
        EXPECT_EQ(q.quiz().msgInfos().size(), 33u);
        // Drawn rows and pool rows go into one set. 15 + 33 gives 48 only if no question is
        // repeated and none is both drawn and left in the pool.
        std::set<int> all(out.begin(), out.end());
        for (auto& row : q.quiz().msgInfos()) all.insert(row.questionId);
        EXPECT_EQ(all.size(), 48u);
        return out;
    };
    const std::vector<int> a = ids(kClock);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), 15u);
    // Vectors compare in order, so the same clock must give the same questions in the same
    // sequence. One second later a different sequence is enough, even if some ids recur.
    EXPECT_EQ(ids(kClock), a);
    EXPECT_NE(ids(kClock + 1), a);
}

TEST(QuizScene, SeedIsTheReversedClockTextCutToSixCharacters) {
    // The text "1700000123" reversed is "3210000071", and its first six characters are 321000.
    // Reversing before cutting keeps the fast-changing last digits of the clock; cutting first
    // would give the same seed for long stretches.
    EXPECT_EQ(seedFromClock(1700000123), 321000u);
    EXPECT_EQ(seedFromClock(1501035414), 414530u);
    // A text shorter than six characters is reversed whole.
    EXPECT_EQ(seedFromClock(42), 24u);
}

TEST(QuizScene, MissingMachineFramesAreReportedAndTheQuizGoesOn) {
    Quiz q;
    // The frames go away after the quiz was built, so its sprites already exist and it is the
    // later frame changes that fail to find theirs.
    q.d.rt().spriteFrames().removeSpriteFramesFromFile(QuestionScene::kAtlas);
    // Question 1 is answered wrong and question 2 right. Both timelines run this way: the list
    // below has gan_003 and mibbo_003 from the wrong one and gan_002 from the right one.
    ASSERT_NO_FATAL_FAILURE(q.play([](int n) { return n == 2; }, 2));
    EXPECT_EQ(q.quiz().indexQue(), 3);
    EXPECT_EQ(q.quiz().rightNum(), 1);
    for (const char* frame : {"gan_003.png", "gan_002.png", "mibbo_003.png", "quant_001.png"})
        EXPECT_TRUE(q.d.consoleHas(std::string("sprite frame not found: ") + frame)) << frame;
}
