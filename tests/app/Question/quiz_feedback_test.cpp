// The feedback of an answer, moment by moment: the pole's lamp, the gloves' punches, the
// figures' faces, the hit sound, the particle burst and the flying star.
#include <gtest/gtest.h>

#include "app/Question/QuizKit.h"
#include "engine/animation/ParticleSystem.h"

using namespace quizkit;

namespace {
using Who = Sprite* (QuestionScene::*)() const;
// Pointers to member functions let the tables below name a sprite before any scene exists. Each
// row is resolved later with (s.*look.who)(), so a getter put here must be const and return
// Sprite*.
constexpr Who kPole = &QuestionScene::spZuzi, kMascot = &QuestionScene::mascot,
              kMonster = &QuestionScene::badPerson, kGloveMascot = &QuestionScene::quanMascot,
              kGloveBad = &QuestionScene::quanBad;

// One sample of the timeline. The time counts in seconds from the answer, and the rows of a case
// must be in ascending order, because the test only ever moves the clock forward by the
// difference.
struct Look {
    double at;
    Who who;
    const char* frame;  // a monster's frame without its number: "monster_003.png"
};

// substr(7) drops the word "monster" and keeps the rest, so with badNum() 4 the table's
// "monster_003.png" becomes "monster4_003.png". Frames of the other sprites pass through
// unchanged.
std::string frameFor(const QuestionScene& s, Who who, const std::string& frame) {
    if (who != kMonster) return frame;
    return "monster" + std::to_string(s.badNum()) + frame.substr(7);
}

// The children of the scene at a drawing order.
std::vector<engine::Node*> atOrder(QuestionScene& s, int z) {
    // Looks at direct children only. The scene owns the nodes, so a pointer from this list is good
    // only while its node stays in the scene.
    std::vector<engine::Node*> out;
    for (auto& c : s.getChildren())
        if (c->getLocalZOrder() == z) out.push_back(c.get());
    return out;
}
}  // namespace

TEST(QuizFeedback, RightAndWrongAnswersTimeline) {
    struct Case {
        bool right;
        // From this moment on exactly one hit sound is expected, and none before it.
        double hitAt;
        std::vector<Look> looks;
    } cases[] = {
        {true,
         1.0,
         {{0.05, kPole, "gan_002.png"},
          {0.05, kMascot, "mibbo_002.png"},
          {0.05, kMonster, "monster_001.png"},
          {0.525, kGloveBad, "quant_004.png"},
          {0.525, kGloveMascot, "quant_001.png"},
          {0.95, kPole, "gan_002.png"},
          {0.95, kMascot, "mibbo_002.png"},
          {0.95, kMonster, "monster_001.png"},
          {1.05, kPole, "gan_001.png"},
          {1.05, kMascot, "mibbo_001.png"},
          {1.05, kMonster, "monster_003.png"},
          {1.125, kGloveBad, "quant_001.png"},
          {1.25, kGloveBad, "quant_001.png"},
          {1.45, kMonster, "monster_003.png"},
          {1.55, kMonster, "monster_001.png"}}},
        {false,
         0.5,
         {{0.05, kPole, "gan_003.png"},
          {0.05, kMonster, "monster_002.png"},
          {0.05, kMascot, "mibbo_001.png"},
          {0.35, kGloveMascot, "quant_004.png"},
          {0.35, kGloveBad, "quant_001.png"},
          {0.45, kMascot, "mibbo_001.png"},
          {0.55, kMascot, "mibbo_003.png"},
          {0.75, kMascot, "mibbo_003.png"},
          {0.75, kGloveMascot, "quant_001.png"},
          {0.85, kMascot, "mibbo_001.png"},
          {0.95, kPole, "gan_003.png"},
          {0.95, kMonster, "monster_002.png"},
          {1.05, kPole, "gan_001.png"},
          {1.05, kMonster, "monster_001.png"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        Quiz q;
        QuestionScene& s = q.quiz();
        ASSERT_NO_FATAL_FAILURE(q.toAnswering());
        // The log is emptied before the answer, so the hit sounds counted below can only come from
        // the feedback.
        q.d.clearAudio();
        ASSERT_NO_FATAL_FAILURE(q.answer(c.right));
        double now = 0;
        for (const Look& look : c.looks) {
            SCOPED_TRACE("at " + std::to_string(look.at));
            // Rows that share a time advance by 0 and sample the same moment. From 0.05 to 0.525
            // the step is 0.475.
            q.d.advance(look.at - now);
            now = look.at;
            EXPECT_EQ((s.*look.who)()->getFrameName(), frameFor(s, look.who, look.frame));
            // Checked at every row, not just at the punch: a right answer must show 0 at 0.95 and
            // 1 at 1.05, and a second hit later in the case would fail too.
            EXPECT_EQ(count(q.d.played(), "question/audio/hit.mp3"), now < c.hitAt ? 0u : 1u);
        }
    }
}

TEST(QuizFeedback, RightAnswerSendsAStarFromOptionOneToItsSlot) {
    Quiz q;
    QuestionScene& s = q.quiz();
    ASSERT_NO_FATAL_FAILURE(q.toAnswering());
    // Kept as a value before the answer is given, as the start point that both the burst and the
    // star are compared with.
    const Vec2 from = q.option(1)->getPosition();
    q.d.clearAudio();
    ASSERT_NO_FATAL_FAILURE(q.answer(true));

    const auto bursts = atOrder(s, QuestionScene::Z_PARTICLE);
    // This has to be an ASSERT, since the next lines index the first element.
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(bursts[0]), nullptr);
    EXPECT_EQ(bursts[0]->getPosition(), from);
    auto stars = atOrder(s, QuestionScene::Z_FLYING_STAR);
    ASSERT_EQ(stars.size(), 1u);
    auto* star = dynamic_cast<Sprite*>(stars[0]);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getPosition(), from);
    EXPECT_DOUBLE_EQ(star->getScale(), 0.9);
    EXPECT_EQ(star->getSourcePath(), "question/images/star_2.png");

    q.d.advance(0.5);
    // Finding one node still at this order is what allows the star pointer, taken half a second
    // earlier, to be read again below.
    ASSERT_EQ(atOrder(s, QuestionScene::Z_FLYING_STAR).size(), 1u);
    EXPECT_NEAR(star->getRotation(), 180, 1e-6);  // 360° a second
    // Half-way through its one jump it is 200 above the straight line to the slot.
    const Vec2 to = s.starSlot(1);
    EXPECT_NEAR(star->getPositionY(), (from.y + to.y) / 2 + 200, 1e-6);
    // A star in flight counts for nothing yet: the slot is filled and the score raised only when
    // it lands.
    EXPECT_FALSE(s.filledStar(1)->isVisible());
    EXPECT_EQ(s.rightNum(), 0);

    // Completes the one-second flight. The two spare frames leave room for the landing steps,
    // which need not fall on the exact second.
    q.d.advance(0.5 + 2 * kFrame);
    EXPECT_TRUE(atOrder(s, QuestionScene::Z_FLYING_STAR).empty());
    EXPECT_EQ(count(q.d.played(), "question/audio/star.mp3"), 1u);
    EXPECT_EQ(s.rightNum(), 1);
    EXPECT_TRUE(s.filledStar(1)->isVisible());
    // Starts at 2 because slot 1 has just been filled; one star must not light any other slot.
    for (int i = 2; i <= QuestionScene::allNum; ++i) EXPECT_FALSE(s.filledStar(i)->isVisible());
    // The burst removes itself once it has finished.
    q.d.advance(2);
    EXPECT_TRUE(atOrder(s, QuestionScene::Z_PARTICLE).empty());
}

TEST(QuizFeedback, WrongAnswerSendsNoStar) {
    Quiz q;
    ASSERT_NO_FATAL_FAILURE(q.answer(false));
    EXPECT_TRUE(atOrder(q.quiz(), QuestionScene::Z_FLYING_STAR).empty());
    EXPECT_TRUE(atOrder(q.quiz(), QuestionScene::Z_PARTICLE).empty());
    // Longer than the one second a star flies after a right answer, so a star or a point that came
    // late would still be caught by the two checks below.
    q.d.advance(1.5);
    EXPECT_EQ(q.quiz().rightNum(), 0);
    EXPECT_EQ(count(q.d.played(), "question/audio/star.mp3"), 0u);
}
