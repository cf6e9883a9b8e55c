#include "app/scenes/LoadingScene.h"

#include "app/HostCall.h"
#include "app/R.h"
#include "app/scenes/HouseScene.h"
#include "engine/actions/Action.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/assets/Texture.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Director.h"

LoadingScene::LoadingScene() { loadResource(); }

void LoadingScene::loadResource() {
    engine::audio().preloadMusic(R::audio("l_loading"));
    engine::runtime().armatures().addArmatureFileInfo(R::exportjson("kaichangdonghua"));
    // The house and the rooms follow the opening: decode their pictures while it plays, so
    // they build within a frame.
    for (const char* folder : {"HouseScene", "RoomScene", "public/image"})
        engine::textures().preloadFolder(folder);
}

void LoadingScene::onEnter() {
    const engine::Size visible = engine::visibleSize();
    addChild(engine::LayerColor::create({152, 226, 255, 255}));
    engine::audio().playMusic(R::audio("l_loading"), false);

    auto opening = engine::Armature::create("kaichangdonghua");
    addChild(opening);
    opening->play("Animation1");
    // Drawn for 2280 × 1280: full height, stretched or squeezed to the visible width.
    opening->setScale(visible.width / 2280, visible.height / 1280);
    opening->setMovementEventCallback(
        [](engine::Armature&, engine::MovementEventType type, const std::string& movement) {
            if (type == engine::MovementEventType::LoopComplete && movement == "Animation1")
                handOver();
        });
    // Without its animation (a broken install) the opening would never end: go on at once.
    if (!opening->hasMovement("Animation1")) runAction(engine::callFunc([] { handOver(); }));
}

void LoadingScene::handOver() {
    engine::director().replaceScene(std::make_shared<HouseScene>());
    // The replacement waits for this handler to return, so the advert call still runs.
    if (engine::isAndroid()) HostCall::showFullAds();
}
