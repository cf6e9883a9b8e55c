/*
 * Runs the shared part of a room game from its description: loading, the back button, entering and
 * leaving. A game hands over its touch handlers and calls loadResource before it builds sprites
 * from the atlases; onEnter and onExit then pair up the analytics level, the audio and the touch
 * listener. The back key and the back button both end in backToRoom.
 */
#include "app/minigame/MiniGameScene.h"

#include <memory>

#include "app/R.h"
#include "app/room/RoomScene.h"
#include "app/room/Rooms.h"
#include "app/utils/BackKey.h"
#include "app/utils/Buttons.h"
#include "app/utils/Sound.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/host/Host.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"

MiniGameScene::MiniGameScene(MiniGameDescription description)
    : description_(std::move(description)) {
    // Corrected before the level name is built, so the name, the console line and the return all
    // use the same room: "pintu" with an unknown room gives "pintu1".
    description_.room = rooms::known(description_.room);
    analyticsName_ = description_.analyticsWord + std::to_string(description_.room);
}

void MiniGameScene::loadResource() {
    for (const std::string& atlas : description_.atlases)
        engine::spriteFrames().addSpriteFramesWithFile(R::plist(atlas), R::image(atlas));
    auto& audio = engine::audio();
    for (const std::string& key : description_.effects) audio.preloadEffect(R::audio(key));
    for (const std::string& key : description_.tunes) audio.preloadMusic(R::audio(key));
}

void MiniGameScene::beginInterface() {
    engine::log(rooms::consoleLine(description_.room));
    auto back = ui::makeButton(R::image("p_back"), ui::pressScale([this] { backToRoom(); }));
    back->setAnchorPoint({0, 0.5});
    back->setPosition(engine::visibleOrigin().x + 20, engine::visibleSize().height - 65);
    addChild(back, Z_BACK_BUTTON);
}

void MiniGameScene::backToRoom() {
    engine::director().replaceScene(std::make_shared<RoomScene>(description_.room));
}

void MiniGameScene::onEnter() {
    ui::onBackKey(*this, [this] { backToRoom(); });
    if (engine::isAndroid()) {
        if (!description_.enterLine.empty()) engine::log(description_.enterLine);
        engine::analytics().startLevel(analyticsName_);
    }
    engine::audio().playMusic(description_.music, description_.musicLoops);
    // Tests whether a volume was given, not its value, so a volume of 0 is still applied.
    if (description_.effectsVolume) engine::audio().setEffectsVolume(*description_.effectsVolume);
    // The handlers are copied into the listener here, so handleTouches has to be called before
    // entering to take effect.
    touches_.listen(*this, touchHandlers_);
}

void MiniGameScene::onExit() {
    if (engine::isAndroid()) engine::analytics().finishLevel(analyticsName_);
    sound::leaveGameAudio();
    for (const std::string& atlas : description_.atlases)
        engine::spriteFrames().removeSpriteFramesFromFile(R::plist(atlas));
    if (description_.touchesEndOnExit) touches_.reset();
}
