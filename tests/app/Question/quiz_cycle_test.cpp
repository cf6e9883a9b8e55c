// The question cycle: story, options fading in, answering, the options' slots, touches that
// are ignored, and the timing from an answer to the next question.
#include <gtest/gtest.h>

#include <set>

#include "app/Question/QuizKit.h"
#include "engine/audio/Audio.h"

using namespace quizkit;

namespace {
std::string optionName(int id, int i) {
    return "question/que/audio/q" + std::to_string(id) + "_a" + std::to_string(i) + ".mp3";
}
}  // namespace

// Crosses two boundaries, the story's end at pictureSeconds and the opening of answers 2 s later,
// and looks two frames before and two frames after each, so that frame rounding does not decide
// the result.
TEST(QuizCycle, StoryThenOptionsFadingInThenAnswering) {
    Quiz q;
    const QuestionRow row = q.question();
    const double pic = row.pictureSeconds;
    q.d.advance(pic - 2 * kFrame);
    EXPECT_NE(q.quiz().getChildByTag(QuestionScene::TAG_STORY), nullptr);
    EXPECT_EQ(q.option(1), nullptr);
    // Cleared just before the boundary, so that played() below holds what the story's end sets
    // off: exactly one sound, the question's own.
    q.d.clearAudio();
    q.d.advance(4 * kFrame);
    EXPECT_EQ(q.quiz().getChildByTag(QuestionScene::TAG_STORY), nullptr);
    for (int i = 1; i <= row.optionCount; ++i) {
        ASSERT_NE(q.option(i), nullptr) << i;
        EXPECT_LT(q.option(i)->getOpacity(), 255);
        EXPECT_EQ(q.option(i)->getLocalZOrder(), 2);
    }
    EXPECT_EQ(q.option(row.optionCount + 1), nullptr);
    EXPECT_EQ(q.d.played(), std::vector<std::string>{"question/que/audio/q" +
                                                     std::to_string(row.questionId) + ".mp3"});
    // The quiz stands two frames past the story's end; this step takes it to two frames before
    // answering opens, when the fade is complete but taps are still refused.
    q.d.advance(2 - 4 * kFrame);
    EXPECT_EQ(q.option(1)->getOpacity(), 255);
    EXPECT_FALSE(q.quiz().isCanTouch());
    q.d.advance(4 * kFrame);
    EXPECT_TRUE(q.quiz().isCanTouch());
}

// A touch that begins too early stays ignored through its move and release, even when it ends on
// the right option after answering has opened.
TEST(QuizTouch, TouchBegunBeforeAnsweringOpensIsIgnoredWhole) {
    struct Case {
        const char* when;
        // Options appear 2 s before answering opens, so 2.5 falls in the story's last half second
        // and 0.5 falls 1.5 s after the options appear.
        double beforeOpening;  // seconds before answering opens
    } cases[] = {{"story", 2.5}, {"options fading in", 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Quiz q;
        const double opens = q.question().pictureSeconds + 2;
        q.d.advance(opens - c.beforeOpening);
        ASSERT_FALSE(q.quiz().isCanTouch());
        q.d.down(1140, 810);
        ASSERT_NO_FATAL_FAILURE(q.toAnswering());
        // Cleared once answering is open, so the question's own sound is not taken for a reaction
        // to the old touch.
        q.d.clearAudio();
        const Vec2 right = q.option(1)->getPosition();
        q.d.move(right.x, right.y);
        q.d.up(right.x, right.y);
        EXPECT_TRUE(q.quiz().isCanTouch());
        EXPECT_TRUE(q.d.played().empty());
        // A new touch is judged.
        q.tapOption(1);
        EXPECT_FALSE(q.quiz().isCanTouch());
    }
}

TEST(QuizTouch, TapBetweenOptionsLeavesAnsweringOpen) {
    Quiz q;
    ASSERT_NO_FATAL_FAILURE(q.toAnswering());
    const QuestionRow row = q.question();
    std::vector<double> xs;
    for (int i = 1; i <= row.optionCount; ++i) xs.push_back(q.option(i)->getPositionX());
    // Options stand in rotated slots, so options 1 and 2 need not be in left-to-right order. After
    // sorting, the first two values are neighbouring slots: with three options, 690 and 1140, and
    // the tap lands between them at 915.
    std::sort(xs.begin(), xs.end());
    q.d.clearAudio();
    q.d.tap((xs[0] + xs[1]) / 2, q.option(1)->getPositionY());
    EXPECT_TRUE(q.quiz().isCanTouch());
    EXPECT_TRUE(q.d.audioCalls().empty());

    q.tapOption(2);
    EXPECT_FALSE(q.quiz().isCanTouch());
    const auto& calls = q.d.audioCalls();
    ASSERT_GE(calls.size(), 3u);
    // The order matters here: running effects are stopped first, then the chosen option's sound
    // plays, then the verdict.
    EXPECT_EQ(calls[0].op, "stopAllEffects");
    EXPECT_EQ(calls[1].path, optionName(row.questionId, 2));
    EXPECT_EQ(calls[2].path, "question/audio/wrong.mp3");
    // Further taps during the feedback do nothing.
    q.d.clearAudio();
    q.tapOption(1);
    EXPECT_TRUE(q.d.played().empty());
    // Still 0 although option 1, the right one, was tapped last: the first choice stands.
    EXPECT_EQ(q.quiz().rightNum(), 0);
}

TEST(QuizLayout, OptionCountsOfThePool) {
    struct Case {
        int options;
        std::set<int> ids;
    } cases[] = {{2, {2, 8, 31, 33}}, {4, {7, 9, 15, 19, 21, 34, 42, 46}}};
    std::set<int> threes;
    // Starts with all 48 ids and loses the 4 with two options and the 8 with four, which leaves 36
    // expected to have three.
    for (int id = 1; id <= 48; ++id) threes.insert(id);
    for (const auto& c : cases)
        for (int id : c.ids) threes.erase(id);
    int expectedId = 1;
    for (const QuestionRow& row : questionPool()) {
        EXPECT_EQ(row.questionId, expectedId++);
        // An id in none of the sets keeps 0 and fails the comparison below.
        int expected = threes.count(row.questionId) ? 3 : 0;
        for (const auto& c : cases)
            if (c.ids.count(row.questionId)) expected = c.options;
        EXPECT_EQ(row.optionCount, expected) << "question " << row.questionId;
    }
}

TEST(QuizLayout, OptionsStandInRotatedSlotsPerOptionCount) {
    struct Layout {
        int options;
        std::vector<double> offsets;
        double scale;
    } layouts[] = {
        {2, {-300, 300}, 1.2}, {3, {-450, 0, 450}, 1.15}, {4, {-525, -175, 175, 525}, 0.9}};
    // A series that has questions of every option count.
    const int64_t clock = quizkit::clockWhere([](const std::vector<QuestionRow>& s) {
        // Two, three and four options are the counts in the pool, so a set of size 3 means that
        // the series has them all.
        std::set<int> counts;
        for (auto& row : s) counts.insert(row.optionCount);
        return counts.size() == 3;
    });
    Quiz q({.clock = clock});
    std::set<int> seen;
    // If the right answer had one fixed slot per option count, three counts would give three
    // pairs. A fourth pair shows that it moved within a count.
    std::set<std::pair<int, int>> rightSlots;  // (option count, slot of option 1)
    for (int n = 1; n <= QuestionScene::allNum; ++n) {
        const QuestionRow row = q.question();
        SCOPED_TRACE("question " + std::to_string(row.questionId));
        ASSERT_NO_FATAL_FAILURE(q.toAnswering());
        const Layout* layout = nullptr;
        for (const auto& l : layouts)
            if (l.options == row.optionCount) layout = &l;
        ASSERT_NE(layout, nullptr);
        seen.insert(row.optionCount);
        const int k = row.optionCount;
        auto slotOf = [&](int i) {
            // 1140 is the middle of the 2280 wide design. Offsets are compared exactly, so an
            // option standing anywhere but on a slot gives -1.
            const double dx = q.option(i)->getPositionX() - 1140;
            auto it = std::find(layout->offsets.begin(), layout->offsets.end(), dx);
            return it == layout->offsets.end() ? -1 : int(it - layout->offsets.begin());
        };
        for (int i = 1; i <= k; ++i) {
            ASSERT_GE(slotOf(i), 0) << "option " << i;
            EXPECT_DOUBLE_EQ(q.option(i)->getScale(), layout->scale);
            EXPECT_EQ(q.option(i)->getPositionY(), 810);
            // Rotation keeps the cyclic order: option i + 1 stands one slot to the right.
            if (i < k) {
                // The modulo wraps the last slot to the first: with three options and option 1 in
                // slot 2, option 2 stands in slot 0 and option 3 in slot 1.
                EXPECT_EQ(slotOf(i + 1), (slotOf(i) + 1) % k);
            }
        }
        rightSlots.insert({k, slotOf(1)});
        // Passing the current index as the last one makes play() answer this question alone,
        // wrongly, and wait for the next question or the result layer.
        ASSERT_NO_FATAL_FAILURE(q.play([](int) { return false; }, q.quiz().indexQue()));
    }
    EXPECT_EQ(seen.size(), 3u);
    // The right answer does not always stand in the same slot.
    EXPECT_GT(rightSlots.size(), 3u);
}

TEST(QuizTiming, FromAnAnswerToTheNextQuestion) {
    // Questions 25 and 46 leave only 1 s: the star lands before the options have gone.
    for (int id : {25, 46, 10}) {
        SCOPED_TRACE("question " + std::to_string(id));
        // Searches for a clock whose series opens with the wanted question, so no other question
        // has to be played first.
        const int64_t clock = quizkit::clockWhere(
            [id](const std::vector<QuestionRow>& s) { return s.front().questionId == id; });
        Quiz q({.clock = clock});
        ASSERT_EQ(q.question().questionId, id);
        const double ans = q.question().answerSeconds;
        ASSERT_NO_FATAL_FAILURE(q.answer(true));
        // What each moment after the answer shows: option 1 full, fading or gone; the star
        // landed or not; the next question begun or not.
        std::vector<double> times = {0.98,       1.02,       ans - 0.32, ans - 0.2,
                                     ans + 0.18, ans + 0.22, ans + 0.28, ans + 0.32};
        // The advances below are differences between neighbouring times, so the times must rise.
        // With an answer time of 1 s the list order would go from 1.02 back to 0.68.
        std::sort(times.begin(), times.end());
        double now = 0;
        for (double t : times) {
            SCOPED_TRACE("at " + std::to_string(t));
            q.d.advance(t - now);
            now = t;
            engine::Node* o = q.option(1);
            // The boundaries are 0.3 s before the answer time, when the fade starts, 0.2 s after
            // it, when the options are gone, and 0.3 s after it, when the next question begins.
            // The sampled times keep at least 0.02 s from them, more than one frame of 1/60 s.
            if (t < ans - 0.3) {
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(o->getOpacity(), 255);
            } else if (t < ans + 0.2) {
                ASSERT_NE(o, nullptr);
                EXPECT_LT(o->getOpacity(), 255);
            } else {
                // Still null after the next question has begun, because its story comes before its
                // options.
                EXPECT_EQ(o, nullptr);
            }
            // The score rises when the star lands, 1 s after the choice, not at the choice itself.
            EXPECT_EQ(q.quiz().rightNum(), t < 1 ? 0 : 1);
            EXPECT_EQ(q.quiz().indexQue(), t < ans + 0.3 ? 1 : 2);
        }
    }
}
