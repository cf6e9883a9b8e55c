// The quiz's construction, question cycle, series end, replay and leaving. The feedback of an
// answer (pole, gloves, figures, particle and flying star) is in QuestionFeedback.cpp.
#include "app/Question/QuestionScene.h"

#include <algorithm>
#include <memory>

#include "app/Question/QuizAssets.h"
#include "app/Question/WinLayer.h"
#include "app/scenes/HouseScene.h"
#include "app/utils/BackKey.h"
#include "app/utils/ClockSeed.h"
#include "app/utils/Screen.h"
#include "engine/actions/Action.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using engine::Sprite;
using engine::Vec2;

// The order matters. The generator is seeded before initValue draws the series, the atlas is
// loaded before buildMachine makes sprites from its frame names, and createHistoiy needs the drawn
// series. The first question therefore begins during construction, before the star rows exist.
QuestionScene::QuestionScene() {
    seedSharedRandomFromClock();
    initValue();
    // The atlas stays loaded after the quiz is left: the next visit finds it in the cache.
    engine::spriteFrames().addSpriteFramesWithFile(kAtlas, kAtlasTexture);
    setTouchHandler(
        [this](const std::string& event, double x, double y) { return onTouch(event, x, y); });
    buildMachine();
    createHistoiy();
    buildStarsAndHome();
}

Vec2 QuestionScene::centre() const { return ui::visibleCentre(); }

double QuestionScene::top() const { return ui::visibleTop(); }

// Slots are 100 apart and centred on the screen: slot 1 lies at -700 from the centre, slot 8 on it
// and slot 15 at +700.
Vec2 QuestionScene::starSlot(int i) const { return {centre().x - 800 + 100 * i, top() - 40}; }

// indexQue_ counts from 1, so question 1 is row 0. The clamp also maps 0, the value before the
// first question, to row 0. The series must not be empty, which holds once drawSeries has run.
const QuestionRow& QuestionScene::currentQuestion() const {
    return msgInfo_[size_t(std::clamp(indexQue_, 1, int(msgInfo_.size())) - 1)];
}

// The node chosen carries the wait: the picture's time hangs on the story sprite, the pause after
// an answer on the scene itself.
void QuestionScene::after(engine::Node& node, double seconds, std::function<void()> fn) {
    node.runAction(engine::sequence(engine::delay(seconds), engine::callFunc(std::move(fn))));
}

// --- series state ---

void QuestionScene::initValue() {
    isWin_ = isCanTouch_ = isReturn_ = false;
    rightNum_ = indexQue_ = 0;
    // The whole pool is copied, then drawSeries moves 15 rows out of it, leaving 33 for later
    // draws.
    msgInfos_.assign(questionPool().begin(), questionPool().end());
    drawSeries();
}

void QuestionScene::restValue() {
    // The played rows go back first because drawSeries clears msgInfo_; without this step the pool
    // would shrink by 15 with each replay. With all 48 rows back, a question can return in the
    // next series.
    msgInfos_.insert(msgInfos_.end(), msgInfo_.begin(), msgInfo_.end());
    isWin_ = isCanTouch_ = isReturn_ = false;
    indexQue_ = rightNum_ = 0;
    drawSeries();
    // The new series has already replaced the old rows, so the last question's option count is no
    // longer at hand; 4 is the largest count in the pool.
    removeOptions(4);
}

// Draws without replacement: each chosen row moves from msgInfos_ to msgInfo_, so no question
// appears twice in a series. The loop also ends if the pool runs out before 15 rows.
void QuestionScene::drawSeries() {
    msgInfo_.clear();
    for (int i = 0; i < allNum && !msgInfos_.empty(); ++i) {
        // The draw is used as a number from 1 to the pool's size, hence the r - 1 for the index.
        const int r = engine::rng().draw(int(msgInfos_.size()));
        msgInfo_.push_back(msgInfos_[size_t(r - 1)]);
        msgInfos_.erase(msgInfos_.begin() + (r - 1));
    }
}

void QuestionScene::removeOptions(int count) {
    // The inner loop repeats until no child has the tag, so several children sharing one option
    // tag are all removed.
    for (int i = 1; i <= count; ++i)
        while (getChildByTag(ansTag + i)) removeChildByTag(ansTag + i);
}

// --- nodes ---

std::string QuestionScene::monsterFrame(int look) const {
    // With badNum_ 3 and look 1 this gives "monster3_001.png".
    return "monster" + std::to_string(badNum_) + "_00" + std::to_string(look) + ".png";
}

// Places everything relative to the visible centre and bottom edge. Stands and figures are
// anchored at their bottom middle, so a figure is set on its stand by adding the stand's height to
// the same base line, 45 below the visible bottom. The members keep plain pointers to sprites that
// the scene holds as children, so these must stay in the scene while the pointers are used.
void QuestionScene::buildMachine() {
    const Vec2 c = centre();
    const double bottom = engine::visibleOrigin().y;
    const Vec2 bottomCentre(0.5, 0);

    auto bg = Sprite::create(quiz::kBackground);
    bg->setPosition(c);
    bg->setScale(1.2);
    addChild(bg, Z_BACK);

    auto board = Sprite::create(quiz::kBoard);
    board->setPosition(c.x, c.y + 160);
    board->setScale(1.2);
    addChild(board, Z_BACK);

    auto leftStand = Sprite::createWithSpriteFrameName("tai_001.png");
    leftStand->setAnchorPoint(bottomCentre);
    leftStand->setPosition(c.x - 600, bottom - 45);
    leftStand->setScale(1.2);
    addChild(leftStand, Z_BACK);
    const double h1 = leftStand->getContentSize().height;

    auto mascot = Sprite::createWithSpriteFrameName("mibbo_001.png");
    mascot->setAnchorPoint(bottomCentre);
    mascot->setPosition(c.x - 600, bottom - 45 + h1);
    mascot_ = mascot.get();
    addChild(mascot, Z_FIGURE);

    auto rightStand = Sprite::createWithSpriteFrameName("tai_002.png");
    rightStand->setAnchorPoint(bottomCentre);
    rightStand->setPosition(c.x + 600, bottom - 45);
    rightStand->setScale(1.2);
    addChild(rightStand, Z_BACK);
    const double h2 = rightStand->getContentSize().height;

    // One of seven monsters is picked per scene, before monsterFrame first reads the number. A
    // replay keeps the same monster, since restValue leaves badNum_ alone.
    badNum_ = engine::rng().draw(7);
    auto monster = Sprite::createWithSpriteFrameName(monsterFrame(1));
    monster->setAnchorPoint(bottomCentre);
    monster->setPosition(c.x + 600, bottom - 45 + h2);
    monster->setScale(1.2);
    badPerson_ = monster.get();
    addChild(monster, Z_FIGURE);

    auto pole = Sprite::createWithSpriteFrameName("gan_001.png");
    const double hp = pole->getContentSize().height;
    pole->setPosition(c.x, bottom + hp / 2 + 10);
    pole->setScale(1.2);
    spZuzi_ = pole.get();
    addChild(pole, Z_FIGURE);

    // Both gloves hang on the pole by their left-middle point; the mascot's is mirrored so it
    // reaches left.
    auto gloveMascot = Sprite::createWithSpriteFrameName("quant_001.png");
    gloveMascot->setAnchorPoint({0, 0.5});
    gloveMascot->setPosition(c.x + 30, bottom + hp - 70);
    gloveMascot->setScale(-1.2, 1.2);
    quanMascot_ = gloveMascot.get();
    // Z_BACK puts the gloves behind the pole, which is at Z_FIGURE.
    addChild(gloveMascot, Z_BACK);

    auto gloveBad = Sprite::createWithSpriteFrameName("quant_001.png");
    gloveBad->setAnchorPoint({0, 0.5});
    gloveBad->setPosition(c.x - 30, bottom + hp - 70);
    gloveBad->setScale(1.2);
    quanBad_ = gloveBad.get();
    addChild(gloveBad, Z_BACK);
}

// Two rows of stars share the same slots, the filled one hidden and above the empty one, so a slot
// turns filled just by making its upper star visible. Inside its batch node each star is tagged
// with its slot number, which emptyStar and filledStar use to find it.
void QuestionScene::buildStarsAndHome() {
    auto row = [this](const char* picture, bool visible) {
        auto batch = engine::SpriteBatchNode::create(picture);
        for (int i = 1; i <= allNum; ++i) {
            auto star = Sprite::create(picture);
            star->setPosition(starSlot(i));
            star->setScale(0.9);
            star->setVisible(visible);
            batch->addChild(star, 0, i);
        }
        return batch;
    };
    auto empty = row(quiz::kStarEmpty, true);
    emptyStars_ = empty.get();
    addChild(empty, Z_EMPTY_STARS);
    auto filled = row(quiz::kStarFilled, false);
    filledStars_ = filled.get();
    addChild(filled, Z_FILLED_STARS);

    auto normal = Sprite::create(quiz::kHome);
    auto pressed = Sprite::create(quiz::kHome);
    pressed->setScale(0.9);  // 0.81 on screen, inside the item's 0.9
    const engine::Size s = normal->getContentSize();
    auto item = engine::MenuItem::createWithSprites(normal, pressed,
                                                    [this](engine::MenuItem&) { backToHome(); });
    item->setScale(0.9);
    item->setPosition(engine::visibleOrigin().x + s.width / 2 + 10, top() - s.height / 2);
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(item);
    addChild(menu, Z_MENU);
}

// Null until buildStarsAndHome has made the row, so callers check the result; the same holds for
// filledStar.
engine::Node* QuestionScene::emptyStar(int i) const {
    return emptyStars_ ? emptyStars_->getChildByTag(i) : nullptr;
}

engine::Node* QuestionScene::filledStar(int i) const {
    return filledStars_ ? filledStars_->getChildByTag(i) : nullptr;
}

// --- the question cycle ---

void QuestionScene::createHistoiy() {
    // indexQue_ is the number of questions begun, so it equals 15 only when the last one has been
    // played, and the sixteenth call ends the series. With 7 right answers the layer is made as
    // create(1, 7), with none as create(0, 0). Setting isWin_ also shuts out option touches and
    // the home item.
    if (indexQue_ == allNum) {
        isWin_ = true;
        auto layer = rightNum_ == 0 ? WinLayer::create(0, 0) : WinLayer::create(1, rightNum_);
        addChild(layer, Z_WIN_LAYER, TAG_WIN_LAYER);
        return;
    }
    // Must run before the index moves on, because currentQuestion still has to return the question
    // whose options are on screen. At index 0 there is no such question.
    if (indexQue_ > 0) removeOptions(currentQuestion().optionCount);
    ++indexQue_;
    // Answering stays closed through the story picture and the fade-in, until showAns.
    isCanTouch_ = false;
    engine::audio().stopAllEffects();
    const QuestionRow& q = currentQuestion();
    // The narration takes the music channel, ending whatever played there.
    engine::audio().playMusic(quiz::narration(q.questionId), false);

    auto story = Sprite::create(quiz::storyPicture(q.questionId));
    const Vec2 c = centre();
    story->setPosition(c.x - 10, c.y + 170);
    story->setScale(1.2);
    addChild(story, Z_PLAY, TAG_STORY);
    // Question 1 has pictureSeconds 10, so its options start to appear after 10 seconds. The
    // callback captures only the scene, as createOneQuestion removes the story sprite that carries
    // this action.
    after(*story, q.pictureSeconds, [this] { createOneQuestion(); });
}

// Swaps the story picture for the options and the spoken question. Answering opens two seconds
// later: one second of fade-in and one of waiting.
void QuestionScene::createOneQuestion() {
    const QuestionRow& q = currentQuestion();
    removeChildByTag(TAG_STORY);
    removeOptions(q.optionCount);
    engine::audio().stopAllEffects();
    engine::audio().playEffect(quiz::spokenQuestion(q.questionId));

    const OptionSlots& slots = optionSlots(q.optionCount);
    // The number of options made comes from the layout, while touch and removal loops use
    // optionCount. The two agree for 2, 3 and 4, the counts the pool uses.
    const int n = int(slots.offsets.size());
    const Vec2 c = centre();
    // The draw only rotates the options, keeping their cyclic order, so option 1 lands in
    // each slot with equal chance.
    const int r = engine::rng().draw(n);
    // With three options and r = 2, option 1 gets index (2 + 1) % 3 = 0, the left slot, option 2
    // the middle and option 3 the right. With r = 3 they land in the middle, right and left slots.
    for (int i = 1; i <= n; ++i) {
        auto option = Sprite::create(quiz::optionPicture(q.questionId, i));
        option->setScale(slots.scale);
        option->setOpacity(0);
        option->setPosition(c.x + slots.offsets[size_t((r + i) % n)], c.y + 170);
        addChild(option, Z_PLAY, ansTag + i);
        // Every option ends its sequence with showAns; the repeated calls do no harm, as they only
        // set the same flag.
        option->runAction(engine::sequence(std::make_shared<engine::FadeIn>(1.0), engine::delay(1),
                                           engine::callFunc([this] { showAns(); })));
    }
}

void QuestionScene::showAns() { isCanTouch_ = true; }

// An answer counts on release, not on press. Moves are ignored, and a finger may slide, since only
// the point where it lifts decides the option.
bool QuestionScene::onTouch(const std::string& event, double x, double y) {
    if (isWin_) return false;
    // A touch that began while answering was closed is not followed, even if it opens.
    if (event == "began") return isCanTouch_;
    if (event != "ended" || !isCanTouch_) return false;
    // Bounding boxes of the options are in the scene's coordinates, so the touch point is
    // converted to them first.
    const Vec2 p = convertToNodeSpace({x, y});
    const int n = currentQuestion().optionCount;
    for (int i = 1; i <= n; ++i) {
        engine::Node* option = getChildByTag(ansTag + i);
        // The break lets one release choose at most one option, the lowest number if boxes were to
        // overlap.
        if (option && option->getBoundingBox().containsPoint(p)) {
            choose(i);
            break;
        }
    }
    return false;
}

void QuestionScene::choose(int option) {
    const QuestionRow& q = currentQuestion();
    auto& audio = engine::audio();
    // Cuts off the spoken question first; the option's name and the right or wrong sound are then
    // started together.
    audio.stopAllEffects();
    audio.playEffect(quiz::optionName(q.questionId, option));
    audio.playEffect(option == 1 ? quiz::kRightSound : quiz::kWrongSound);
    judjeQuestion(option == 1);
}

// Times both parts from the same moment. With answerSeconds 3 the fade starts at 2.7 s, the
// options are gone at 3.2 s and createHistoiy runs at 3.3 s, so the old options do not overlap the
// next question. The delay must not go negative; the pool's smallest value, 1, gives 0.7 s.
void QuestionScene::clearQuestion() {
    const QuestionRow& q = currentQuestion();
    for (int i = 1; i <= q.optionCount; ++i)
        if (engine::Node* option = getChildByTag(ansTag + i))
            option->runAction(engine::sequence(engine::delay(q.answerSeconds - 0.3),
                                               std::make_shared<engine::FadeOut>(0.5),
                                               std::make_shared<engine::RemoveSelf>()));
    after(*this, q.answerSeconds + 0.3, [this] { createHistoiy(); });
}

// --- replay and leaving ---

void QuestionScene::replay() {
    // Has to come before createHistoiy: with indexQue_ still at 15 that call would show the result
    // layer again.
    restValue();
    for (int i = 1; i <= allNum; ++i)
        if (engine::Node* star = filledStar(i)) star->setVisible(false);
    createHistoiy();
}

// Does nothing under the result layer, where isWin_ is set. Setting isReturn_ keeps a later back
// key press from asking for a second house scene.
void QuestionScene::backToHome() {
    if (isWin_) return;
    isReturn_ = true;
    engine::director().replaceScene(std::make_shared<HouseScene>());
}

void QuestionScene::onEnter() {
    // Unlike the home item, the back key also leaves while the result is shown.
    ui::onBackKey(*this, [this] {
        if (!engine::isAndroid() || isReturn_) return;
        isReturn_ = true;
        engine::director().replaceScene(std::make_shared<HouseScene>());
    });
}

// Stops effects such as the spoken question from sounding on in the next scene; the music channel
// is left alone.
void QuestionScene::onExit() { engine::audio().stopAllEffects(); }
