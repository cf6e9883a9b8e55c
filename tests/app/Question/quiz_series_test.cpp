// The end of a series, the result layer's continue (replay) and leaving the quiz by the home
// item and the back key.
#include <gtest/gtest.h>

#include <set>

#include "app/Question/QuizKit.h"
#include "app/scenes/HouseScene.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/events/Events.h"
#include "engine/ui/Menu.h"

using namespace quizkit;

namespace {
// Returns the first child of the first menu among the scene's direct children, or null if there is
// no menu or that child is not a menu item. The tests dereference the result at once, so they must
// pass a scene that has its home item.
engine::MenuItem* homeItem(QuestionScene& s) {
    for (auto& c : s.getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(c.get()))
            return dynamic_cast<engine::MenuItem*>(menu->getChildren().front().get());
    return nullptr;
}
}  // namespace

TEST(QuizSeries, EndsOnTheResultLayerWithTheStarsWon) {
    struct Case {
        const char* name;
        // Takes the question number, counted from 1. The same function gives the answers and later
        // tells which stars must be lit, so the two can't drift apart.
        std::function<bool(int)> right;
        // The kind is 1 as soon as one answer was right and 0 when none was. For the odd
        // questions, 1, 3 and so on up to 15, the count is 8.
        int kind, count;
    } cases[] = {
        {"all right", [](int) { return true; }, 1, 15},
        {"none right", [](int) { return false; }, 0, 0},
        {"odd questions right", [](int n) { return n % 2 == 1; }, 1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quiz q;
        ASSERT_NO_FATAL_FAILURE(q.play(c.right));
        QuestionScene& s = q.quiz();
        ASSERT_TRUE(s.isWin());
        WinLayer* layer = q.result();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLocalZOrder(), QuestionScene::Z_WIN_LAYER);
        EXPECT_EQ(layer->kind(), c.kind);
        EXPECT_EQ(layer->count(), c.count);
        EXPECT_EQ(s.rightNum(), c.count);
        // A star belongs to its question, not to the running score: with odd questions right,
        // stars 1, 3 and 5 are lit and 2 and 4 stay empty between them.
        for (int i = 1; i <= QuestionScene::allNum; ++i)
            EXPECT_EQ(s.filledStar(i)->isVisible(), c.right(i)) << "star " << i;
        // Question 15's options are gone.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(q.option(i), nullptr);
    }
}

TEST(QuizSeries, WhileTheResultIsShownTouchesAndTheHomeItemDoNothing) {
    Quiz q;
    ASSERT_NO_FATAL_FAILURE(q.play([](int) { return false; }));
    ASSERT_TRUE(q.quiz().isWin());
    // Lets the result layer finish its pop-in before the log is cleared. In the other order its
    // pop-in sound would land in the log and break the check for silence at the end.
    q.d.advance(1);
    q.d.clearAudio();
    q.d.tap(1140, 810);
    q.d.tapNode(*homeItem(q.quiz()));
    ASSERT_NE(q.d.running<QuestionScene>(), nullptr);
    EXPECT_FALSE(q.quiz().isReturn());
    EXPECT_TRUE(q.d.played().empty());
}

TEST(QuizReplay, ContinueStartsANewSeriesUnderTheLayerOnce) {
    Quiz q;
    ASSERT_NO_FATAL_FAILURE(q.play([](int) { return true; }));
    QuestionScene& s = q.quiz();
    // Remembered to show that a replay keeps its opponent: only the questions, the score and the
    // stars start afresh.
    const int monster = s.badNum();
    std::vector<int> last;
    for (auto& row : s.msgInfo()) last.push_back(row.questionId);
    q.d.advance(0.6);  // the layer has popped in
    WinLayer* layer = q.result();
    ASSERT_NE(layer, nullptr);
    q.d.clearAudio();
    // Two quick taps: the second falls in the pop-out and starts nothing.
    q.d.tapNode(*layer->continueItem());
    // Far shorter than the pop-out, so the second tap meets a layer that is still in the scene.
    q.d.advance(0.05);
    q.d.tapNode(*layer->continueItem());

    // One narration means one start. A second start would have played question 1's music again.
    EXPECT_EQ(q.d.played("playMusic").size(), 1u);
    // The quiz is already reset here although the layer is still on screen: the new series does
    // not wait for the pop-out to end.
    EXPECT_FALSE(s.isWin());
    EXPECT_EQ(s.indexQue(), 1);
    EXPECT_EQ(s.rightNum(), 0);
    EXPECT_EQ(s.badNum(), monster);
    for (int i = 1; i <= QuestionScene::allNum; ++i) EXPECT_FALSE(s.filledStar(i)->isVisible());
    // The last series went back into the pool before the new one was drawn.
    EXPECT_EQ(s.msgInfo().size(), 15u);
    EXPECT_EQ(s.msgInfos().size(), 33u);
    // 15 drawn and 33 pooled rows must again make 48 different ids. A row lost on the way back, or
    // returned twice, would make the set smaller.
    std::set<int> all;
    for (auto& row : s.msgInfo()) all.insert(row.questionId);
    for (auto& row : s.msgInfos()) all.insert(row.questionId);
    EXPECT_EQ(all.size(), 48u);

    // The layer pops out and leaves 0.55 s after the first tap.
    q.d.advance(0.45);
    EXPECT_NE(q.result(), nullptr);
    q.d.advance(0.1);
    EXPECT_EQ(q.result(), nullptr);

    // The new series plays on as the first did.
    ASSERT_NO_FATAL_FAILURE(q.play([](int) { return true; }, 1));
    EXPECT_EQ(s.indexQue(), 2);
    EXPECT_EQ(s.rightNum(), 1);
    EXPECT_TRUE(s.filledStar(1)->isVisible());
}

// The back key depends on the platform alone: on android it leaves with or without the result
// shown, on desktop it does neither. The home item is only tried without the result, as the layer
// blocks it.
TEST(QuizLeave, HomeItemAndBackKey) {
    struct Case {
        const char* name;
        bool android;
        bool resultShown;
        bool byKey;  // else the home item
        bool leaves;
    } cases[] = {
        {"home item, desktop", false, false, false, true},
        {"back key, desktop", false, false, true, false},
        {"back key, android", true, false, true, true},
        {"back key, android, result shown", true, true, true, true},
        {"back key, desktop, result shown", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quiz q({.android = c.android, .clock = kClock});
        if (c.resultShown) {
            ASSERT_NO_FATAL_FAILURE(q.play([](int) { return false; }));
        }
        // Gives the pop-in time to end in the cases that show the result, so its sound can't
        // follow the clearing of the log.
        q.d.advance(1);
        q.d.clearAudio();
        if (c.byKey)
            q.d.key(engine::KeyCode::Back);
        else
            q.d.tapNode(*homeItem(q.quiz()));
        EXPECT_EQ(q.d.running<HouseScene>() != nullptr, c.leaves);
        if (!c.leaves) {
            ASSERT_NE(q.d.running<QuestionScene>(), nullptr);
            EXPECT_FALSE(q.quiz().isReturn());
        } else {
            // Leaving stops the quiz's effects; its atlas stays loaded.
            ASSERT_FALSE(q.d.audioCalls().empty());
            // Being the first call after the clearing, the stop comes before any sound the house
            // may start, which it would otherwise cut off.
            EXPECT_EQ(q.d.audioCalls().front().op, "stopAllEffects");
            EXPECT_TRUE(q.d.rt().spriteFrames().hasFrame("mibbo_001.png"));
        }
    }
}

TEST(QuizLeave, MenuKeyDoesNothing) {
    // Run as android, where the back key does leave, so that staying says something about the menu
    // key and not about the platform.
    Quiz q({.android = true, .clock = kClock});
    q.d.key(engine::KeyCode::Menu);
    EXPECT_NE(q.d.running<QuestionScene>(), nullptr);
}
