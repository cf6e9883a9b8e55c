/*
 * Builds the whole result display in the constructor at scale 0, then lets onEnter pop it in and
 * start a repeating timer. When the pop-in ends, startRoll sets the digits' targets, and from then
 * on each timer step moves one digit window until both have arrived. A tap on the continue item
 * restarts the parent quiz at once and shrinks the display before the layer removes itself.
 */
#include "app/Question/WinLayer.h"

#include "app/Question/QuestionScene.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/assets/Texture.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/RunState.h"

using engine::Sprite;

namespace {
// The same key must be given to schedule and unschedule, or the timer would not be cancelled on
// exit.
const char* kRollKey = "WinLayer.roll";
const char* kPopInSound = "question/images/winVoid.mp3";
const char* kTickSound = "question/images/numVoid.mp3";
// One clock for the whole run: a later layer inherits what the last one left.
double& runTickClock() { return runState().winTickClock; }
}  // namespace

double WinLayer::tickClock() { return runTickClock(); }

std::shared_ptr<WinLayer> WinLayer::create(int type, int number) {
    return std::make_shared<WinLayer>(type, number);
}

WinLayer::WinLayer(int type, int number) : kind_(type), count_(number) {
    addChild(engine::LayerColor::create({0, 0, 0, 100}), 0, TAG_BLACK_BG);

    const engine::Size size = getContentSize();
    auto root = engine::Node::create();
    root->setPosition(size.width / 2, size.height / 2);
    // Everything but the dimming colour hangs on this node, so scaling it pops the panel, digits
    // and button in and out together while the dimming keeps its size.
    root->setScale(0);
    addChild(root, 0, TAG_ROOT_NODE);

    auto light = Sprite::create("question/images/guang.png");
    light->setPosition(0, 400);
    // Two endless actions run side by side: a full turn every 8 seconds and a fade between opacity
    // 100 and 255 with a period of 2 seconds.
    light->runAction(
        std::make_shared<engine::RepeatForever>(std::make_shared<engine::RotateBy>(8, 360)));
    light->runAction(std::make_shared<engine::RepeatForever>(engine::sequence(
        std::make_shared<engine::FadeTo>(1, 100), std::make_shared<engine::FadeTo>(1, 255))));
    root->addChild(light, 0);

    buildPanel(*root);
    if (kind_ == 1) buildDigits(*root);

    auto normal = Sprite::create("question/images/jixujixing.png");
    auto pressed = Sprite::create("question/images/jixujixing.png");
    pressed->setScale(0.9);
    auto item = engine::MenuItem::createWithSprites(
        normal, pressed, [this](engine::MenuItem& tapped) { menuCallback1(tapped.getTag()); });
    item->setPosition(220, -227);
    continueItem_ = item.get();
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(item, TAG_CONTINUE);
    root->addChild(menu, 0);
}

void WinLayer::buildPanel(engine::Node& root) {
    auto panel = Sprite::create("question/images/finish.png");
    panel->setPosition(0, 181);
    panel->setScale(1.2);
    root.addChild(panel, 0);
    const engine::Size p = panel->getContentSize();

    // Any kind other than 0 takes the second branch, but digits and rolling need exactly 1.
    if (kind_ == 0) {
        auto face = Sprite::create("question/images/lian1.png");
        face->setAnchorPoint({0, 1});
        face->setPosition(110, p.height);
        panel->addChild(face, 0);
        auto text = Sprite::create("question/images/nuli.png");
        text->setAnchorPoint({0.5, 1});
        text->setPosition(p.width / 2 + 5, 245);
        panel->addChild(text, 0);
    } else {
        auto face = Sprite::create("question/images/lian2.png");
        face->setAnchorPoint({0.5, 1});
        face->setPosition(p.width / 2, p.height);
        panel->addChild(face, 0);
        auto text = Sprite::create("question/images/huode.png");
        text->setPosition(0, -28);
        // This text hangs on the root, not on the panel as in the other branch, so it needs its
        // own 1.2 to match the panel's scale.
        text->setScale(1.2);
        root.addChild(text, 0);
    }
}

void WinLayer::buildDigits(engine::Node& root) {
    // Both windows show 0 until their first roll step.
    const engine::TexturePtr strip = engine::textures().addImage(kDigitStrip);
    const engine::Rect zero(0, digitTop(0), kDigitWidth, kDigitHeight);
    for (const auto& [tag, x] : {std::pair{TAG_NUMBER2, -37.0}, std::pair{TAG_NUMBER3, 26.0}}) {
        auto digit = Sprite::createWithTexture(strip, zero);
        digit->setPosition(x, -20);
        root.addChild(digit, 0, tag);
    }
}

engine::Node* WinLayer::rootNode() const { return getChildByTag(TAG_ROOT_NODE); }

void WinLayer::onEnter() {
    // The timer runs from the start, but scheduleCallback1 ignores its steps during the half
    // second of pop-in, until rollStarted_ is set.
    schedule([this](double t) { scheduleCallback1(t); }, kRollKey, kRollInterval);
    if (engine::Node* root = rootNode())
        root->runAction(engine::sequence(std::make_shared<engine::ScaleTo>(0.3, 1.1),
                                         std::make_shared<engine::ScaleTo>(0.2, 1.0),
                                         engine::callFunc([this] { startRoll(); })));
}

void WinLayer::onExit() { unschedule(kRollKey); }

void WinLayer::startRoll() {
    rollStarted_ = true;
    sound::effect(kPopInSound);
    // For 15 stars the tens window stops at 450 - 50 * 1 = 400 and the units window at 200. For 7
    // stars the tens digit is 0 and stops at 450. Only the last two digits of the count are used.
    tens_.target = digitTop((count_ % 100) / 10);
    units_.target = digitTop(count_ % 10);
}

// The clock also advances for kind 0 and after the roll is over, so a later layer often finds it
// past the gap and ticks on its first step.
void WinLayer::scheduleCallback1(double time) {
    if (!rollStarted_) return;
    runTickClock() += time;
    if (kind_ != 1) return;
    // The units digit rolls first, then the tens digit; after that the clock runs on alone.
    if (!roll(units_)) roll(tens_);
}

// Moves the window up the strip, so the digit counts upward from 0. From 630 to 200 takes 43 steps
// of 10. Starting top and targets are all multiples of SPEED_ROLL, so the window stops exactly on
// a cell; a step of another size could overshoot and cut a digit.
bool WinLayer::roll(DigitWindow& window) {
    if (window.top <= window.target) return false;
    if (double& clock = runTickClock(); clock > kTickGap) {
        sound::effect(kTickSound);
        clock = 0;
    }
    window.top -= SPEED_ROLL;
    if (engine::Node* root = rootNode())
        if (auto* digit = root->getChildByTag<Sprite>(window.tag)) {
            digit->setTextureRect(engine::Rect(0, window.top, kDigitWidth, kDigitHeight));
            digit->setVisible(true);
        }
    return true;
}

void WinLayer::menuCallback1(int tag) {
    if (tag != TAG_CONTINUE || continued_) return;
    // Acts once: taps during the pop-out find the series already started.
    continued_ = true;
    // The parent must be asked before the layer leaves it. The new series starts right away, under
    // the shrinking panel.
    if (auto* quiz = dynamic_cast<QuestionScene*>(getParent()))
        quiz->replay();
    else
        engine::log("WinLayer: continue tapped outside a quiz scene");
    removeSelfFromParent();
}

void WinLayer::removeSelfFromParent() {
    if (engine::Node* root = rootNode())
        root->runAction(engine::sequence(std::make_shared<engine::ScaleTo>(0.2, 1.1),
                                         std::make_shared<engine::ScaleTo>(0.3, 0.0)));
    // The wait is a little longer than the 0.5 seconds of shrinking, so the panel is gone before
    // the layer and its dimming are removed.
    runAction(engine::sequence(engine::delay(0.55), std::make_shared<engine::RemoveSelf>()));
}
