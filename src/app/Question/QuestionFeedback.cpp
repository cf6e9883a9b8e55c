// The feedback of an answer, timed from the choice: the pole's lamp, a glove's punch, the
// figures' faces and, for a right answer, a burst of particles and a star that jumps from
// option 1 to this question's slot in the row.
#include <memory>

#include "app/Question/QuestionScene.h"
#include "app/Question/QuizAssets.h"
#include "app/utils/PersonalApi.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using engine::Sprite;
using engine::Vec2;

namespace {
// The punch: the seven glove frames and the first again, `speed` seconds each, once.
engine::ActionPtr punch(double speed) {
    return PersonalApi::getActionByArray(7, "quant_00", true, false, speed, 0, 1);
}
}  // namespace

void QuestionScene::showFrameFor(Sprite& sprite, const std::string& frame, double seconds,
                                 const std::string& restFrame) {
    sprite.setSpriteFrame(frame);
    after(sprite, seconds, [s = &sprite, restFrame] { s->setSpriteFrame(restFrame); });
}

void QuestionScene::judjeQuestion(bool isRight) {
    isCanTouch_ = false;
    if (isRight)
        rightFeedback();
    else
        wrongFeedback();
    clearQuestion();
}

void QuestionScene::rightFeedback() {
    showFrameFor(*spZuzi_, "gan_002.png", 1, "gan_001.png");
    quanBad_->runAction(punch(0.15));
    showFrameFor(*mascot_, "mibbo_002.png", 1, "mibbo_001.png");
    // The glove reaches the monster after a second; its hit shows for half a second.
    Sprite* monster = badPerson_;
    const std::string hit = monsterFrame(3), rest = monsterFrame(1);
    monster->runAction(engine::sequence(
        engine::delay(1), engine::callFunc([monster, hit] {
            sound::effect(quiz::kHitSound);
            monster->setSpriteFrame(hit);
        }),
        engine::delay(0.5), engine::callFunc([monster, rest] { monster->setSpriteFrame(rest); })));

    engine::Node* option = getChildByTag(ansTag + 1);
    const Vec2 from = option ? option->getPosition() : centre();
    auto burst = engine::ParticleSystem::create(quiz::kParticle);
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(from);
    addChild(burst, Z_PARTICLE);
    flyStar(from);
}

void QuestionScene::flyStar(const Vec2& from) {
    auto star = Sprite::create(quiz::kStarFilled);
    star->setScale(0.9);
    star->setPosition(from);
    addChild(star, Z_FLYING_STAR);
    // It turns at 360° a second; landing after one second cuts the two-second turn short.
    star->runAction(std::make_shared<engine::RotateBy>(2, 720));
    const int slot = indexQue_;
    Sprite* flying = star.get();
    star->runAction(engine::sequence(std::make_shared<engine::JumpTo>(1, starSlot(slot), 200, 1),
                                     engine::callFunc([this, slot, flying] {
                                         sound::effect(quiz::kStarSound);
                                         ++rightNum_;
                                         if (engine::Node* filled = filledStar(slot))
                                             filled->setVisible(true);
                                         flying->removeFromParent();
                                     })));
}

void QuestionScene::wrongFeedback() {
    showFrameFor(*spZuzi_, "gan_003.png", 1, "gan_001.png");
    quanMascot_->runAction(punch(0.1));
    showFrameFor(*badPerson_, monsterFrame(2), 1, monsterFrame(1));
    // The glove reaches the mascot half-way through its punch.
    Sprite* mascot = mascot_;
    mascot->runAction(engine::sequence(engine::delay(0.5), engine::callFunc([mascot] {
                                           sound::effect(quiz::kHitSound);
                                           mascot->setSpriteFrame("mibbo_003.png");
                                       }),
                                       engine::delay(0.3), engine::callFunc([mascot] {
                                           mascot->setSpriteFrame("mibbo_001.png");
                                       })));
}
