// The pair game's description, construction, intro and deal. The play (touches, matches,
// removal, level end) is in LookAgainPlay.cpp.
#include "app/pairgame/LookAgainScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/R.h"
#include "app/pairgame/LookAgainDeal.h"
#include "app/room/Rooms.h"
#include "app/utils/ClockSeed.h"
#include "app/utils/PersonalApi.h"
#include "app/utils/Screen.h"
#include "app/utils/Sound.h"
#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/assets/Plist.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"
#include "game/RunState.h"

using engine::Vec2;
using ui::visibleCentre;

namespace {
const char* kMusic = "LookAgainScene/audio/background.mp3";
// Each room's own sprite sheet, loaded before the shared one; both stay until leaving.
const char* const kRoomSheets[] = {"s145ImgFour", "s145ImgTwo", "s145ImgThree"};
const char* kSharedSheet = "s145ImgOne";
const char* kPositionFileKey = "s145InfoList";
// The board comes to rest at the visible centre; the drop's last step may leave float noise.
constexpr double kRestTolerance = 1e-6;

// The room number is made known first, since both the enter line and the sheet lookup depend on
// it. An unknown room such as 7 becomes 1, so it gets room 1's sheet and also its enter line;
// rooms 2 and 3 have an empty one.
MiniGameDescription describe(int room) {
    room = rooms::known(room);
    return {.room = room,
            .analyticsWord = "lookagain",
            .enterLine = room == 1 ? "android LookAgain" : "",
            .atlases = {rooms::ofRoom(kRoomSheets, room), kSharedSheet},
            .effects = {"pubpicturedown", "s145number", "pubnew", "s145point", "pubwrong",
                        "pubright", "pubthrough", "puballdone"},
            .music = kMusic,
            .musicLoops = true,
            .touchesEndOnExit = true};
}
}  // namespace

// Touches are registered while isTouchGame_ is still false; it becomes true only in
// resetCanTouchGame, after a deal. Resources come before the interface and the intro, because
// beginPlaySmallGame creates its sprites from frame names at once.
LookAgainScene::LookAgainScene(int roomNumber) : MiniGameScene(describe(roomNumber)) {
    seedSharedRandomFromClock();
    gameLevel_ = 1;
    isTouchGame_ = false;
    currentTagOld_ = currentTagNew_ = numNowFlag_ = 0;
    handleTouches({.began = [this](engine::Touch& t) { return onTouchBegan(t); }});
    loadResource();
    initInterface();
    beginPlaySmallGame();
}

void LookAgainScene::initInterface() { beginInterface(); }

// The wait is an action of the scene itself, so it runs on the same timeline as the other actions.
// Each call starts its own sequence; two pending waits run side by side and neither replaces the
// other.
void LookAgainScene::after(double seconds, std::function<void()> fn) {
    runAction(engine::sequence(engine::delay(seconds), engine::callFunc(std::move(fn))));
}

// Both ends are included. Many tags in the ranges used here have no child, so this relies on
// removeChildByTag accepting a tag that is not there.
void LookAgainScene::removeTagRange(int first, int last) {
    for (int tag = first; tag <= last; ++tag) removeChildByTag(tag);
}

void LookAgainScene::beginPlaySmallGame() {
    gameLevel_ = 1;
    removeTagRange(300, 499);
    const Vec2 centre = visibleCentre();
    const double top = ui::visibleTop();

    auto board = engine::Sprite::createWithSpriteFrameName("s145banzi.png");
    board->setScale(2.7);
    // Starts 1000 units above the visible top and drops to the centre in one second.
    board->setPosition(centre.x, top + 1000);
    addChild(board, Z_BOARD, TAG_BOARD);
    board->runAction(engine::easeBounceInOut(std::make_shared<engine::MoveTo>(1.0, centre)));

    // The lambda keeps only the pointer, which outlives this method because the keys passed in are
    // string literals. The audio path is looked up when the sound plays.
    auto effect = [](const char* key) { return [key] { sound::effect(R::audio(key)); }; };
    // The delays add up: the drop sounds at 0.5 s and the number sounds follow at 0.99, 1.99 and
    // 2.99 s, the first just as the countdown becomes visible.
    runAction(engine::sequence(engine::delay(0.5), engine::callFunc(effect("pubpicturedown")),
                               engine::delay(0.49), engine::callFunc(effect("s145number")),
                               engine::delay(1), engine::callFunc(effect("s145number")),
                               engine::delay(1), engine::callFunc(effect("s145number"))));

    auto countdown = engine::Sprite::createWithSpriteFrameName("s145time1.png");
    countdown->setPosition(centre.x, top);
    countdown->setOpacity(0);
    addChild(countdown, Z_COUNTDOWN, TAG_COUNTDOWN);
    countdown->runAction(PersonalApi::getActionByArray(4, "s145time", false, false, 1, 0, 0));
    countdown->runAction(engine::easeBounceInOut(std::make_shared<engine::MoveTo>(1.0, centre)));
    // Hidden while it drops, the countdown fades in from 0.99 to 1.0 s and out from 3.99 to 4.0 s,
    // so it has vanished when the 4 s callback removes it.
    countdown->runAction(
        engine::sequence(engine::delay(0.99), std::make_shared<engine::FadeTo>(0.01, 255),
                         engine::delay(2.99), std::make_shared<engine::FadeTo>(0.01, 0)));

    after(4.0, [this] {
        removeChildByTag(TAG_COUNTDOWN);
        // Only a board that has come to rest gets its cards.
        engine::Node* board = getChildByTag(TAG_BOARD);
        // The board is looked up by tag again, so a missing one is simply a null here. If the test
        // fails no level is dealt, and touch stays off.
        if (board && std::abs(board->getPositionY() - visibleCentre().y) <= kRestTolerance)
            playSmallGame();
    });
}

// Clears the last level, then checks the path, the file and the layout before adding any card. A
// failed deal therefore returns with the card lists empty and never leaves a half-filled board.
void LookAgainScene::playSmallGame() {
    const int level = gameLevel_;
    const lookagain::LevelRule& rule = lookagain::levelRule(level);
    // Starts at 301 so that the board, tagged 300, stays for the next level. Cards, countdown and
    // sparkles all lie inside the range.
    removeTagRange(301, 499);
    tagNumAry_.clear();
    positionAry_.clear();
    canSelectAry_.clear();
    // A selection left over from the last level would name a card of this one.
    currentTagOld_ = currentTagNew_ = 0;

    const std::string path = R::plist(kPositionFileKey);
    const std::string notDealt = "; level " + std::to_string(level) + " not dealt";
    if (path.empty()) {
        engine::log(std::string("LookAgainScene: no position file under the key ") +
                    kPositionFileKey + notDealt);
        return;
    }
    // Read once per run; a missing file stays missing until the next run.
    std::optional<engine::Value>& positions = runState().lookAgainPositions;
    if (!positions) positions = engine::readPlistFile(path);
    const engine::Value& file = *positions;
    if (!file.isMap()) {
        engine::log("LookAgainScene: position file " + path + " missing or unreadable" + notDealt);
        return;
    }

    // The plan must come before the layout is read, because its random layout number is part of
    // the key.
    lookagain::DealPlan plan = lookagain::planDeal(level, engine::rng());
    const std::string key = lookagain::layoutKey(level, plan.layoutNumber);
    engine::log(key);
    std::string problem;
    // Two cards a pair need two points: level 1 with 4 pairs asks for 8. An empty result means
    // failure, with the reason in problem.
    const std::vector<Vec2> points = lookagain::readLayout(file, key, 2 * rule.pairs, problem);
    if (points.empty()) {
        engine::log("LookAgainScene: " + problem + " in " + path + notDealt);
        return;
    }

    tagNumAry_ = plan.items;
    positionAry_ = plan.positions;
    // positionAry_ begins with the plan's positions and loses one for each card dealt, so what
    // remains is the free ones. Each card's position must still be in the list, as erasing end()
    // is undefined. Positions count from 1, hence position 1 takes points[0].
    for (const lookagain::CardDeal& card : plan.cards) {
        positionAry_.erase(std::find(positionAry_.begin(), positionAry_.end(), card.position));
        dealCard(card.cardB, card.item, card.colour, card.position, card.tilt,
                 points[size_t(card.position - 1)]);
    }

    // A time of zero or less acts within this call instead of going through a delay action; the
    // same holds for touch below.
    if (rule.newSoundAt <= 0)
        playNewAudio();
    else
        after(rule.newSoundAt, [this] { playNewAudio(); });
    if (rule.touchOnAt <= 0)
        resetCanTouchGame();
    else
        after(rule.touchOnAt, [this] { resetCanTouchGame(); });
}

// Builds the card from three sprites that get identical moves and turns, so they travel as one.
void LookAgainScene::dealCard(bool cardB, int item, int colour, int position, int tilt,
                              const Vec2& point) {
    const int level = gameLevel_;
    const lookagain::LevelRule& rule = lookagain::levelRule(level);
    const Vec2 origin = engine::visibleOrigin();
    const Vec2 rest = origin + lookagain::restPlace(point);
    const Vec2 start = origin + lookagain::startPlace(level, position, point);
    // No value means that the card does not fly and stays at its start place; 0 means it leaves at
    // once, and a positive value is the wait in seconds.
    const std::optional<double> flyIn = lookagain::flyInDelay(level, position);

    auto backing =
        engine::Sprite::createWithSpriteFrameName("s145board" + std::to_string(colour) + ".png");
    auto picture =
        engine::Sprite::createWithSpriteFrameName("s145pic" + std::to_string(item) + "B.png");
    auto glow = engine::Sprite::createWithSpriteFrameName("s145boardBg.png");
    backing->setScale(rule.backingScale);
    picture->setScale(rule.pictureScale);
    glow->setScale(rule.backingScale);
    glow->setOpacity(0);
    // The other two tags derive from the picture's. Item 3's card B has picture 423, backing 403
    // and glow 443. Items must start at 1: item 0's card A backing would take the board's tag,
    // 300.
    const int tag = pictureTag(item, cardB);
    addChild(backing, Z_BACKING, backingOf(tag));
    addChild(picture, Z_PICTURE, tag);
    addChild(glow, Z_GLOW, glowOf(tag));
    // Only the picture is listed as selectable; backing and glow are reached through its tag.
    canSelectAry_.push_back(picture);

    for (engine::Sprite* s : {backing.get(), picture.get(), glow.get()}) {
        s->setPosition(start);
        if (flyIn) {
            // Created inside the loop so that each sprite has its own action object.
            auto move = std::make_shared<engine::MoveTo>(lookagain::kFlyInSeconds, rest);
            if (*flyIn > 0)
                s->runAction(engine::sequence(engine::delay(*flyIn), move));
            else
                s->runAction(move);
        }
        // A tilt of 10 goes to 10, then -10, then 10 again, 0.95 s in all, while any fly-in runs
        // alongside.
        if (level == 3) {
            // Swings to its tilt, wobbles past the other way and settles back.
            s->runAction(engine::sequence(std::make_shared<engine::RotateTo>(0.7, tilt),
                                          std::make_shared<engine::RotateTo>(0.15, -tilt),
                                          std::make_shared<engine::RotateTo>(0.1, tilt)));
        } else {
            s->runAction(std::make_shared<engine::RotateTo>(0.01, tilt));
        }
    }
}

void LookAgainScene::playNewAudio() { sound::effect(R::audio("pubnew")); }

void LookAgainScene::resetCanTouchGame() { isTouchGame_ = true; }

void LookAgainScene::endPlaySmallGame() { backToRoom(); }
