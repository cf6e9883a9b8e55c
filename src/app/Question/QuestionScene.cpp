#include "app/Question/QuestionScene.h"

#include "app/scenes/HouseScene.h"
#include "engine/core/Runtime.h"
#include "engine/events/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

QuestionScene::QuestionScene() {
    const double cx = engine::visibleSize().width / 2, top = engine::visibleSize().height;
    auto bg = engine::Sprite::create("question/images/bg.png");
    bg->setPosition(cx, 640);
    bg->setScale(1.2);
    addChild(bg, 1);
    auto item = engine::MenuItem::createWithImages("question/images/home.png", "",
                                                   [this](engine::MenuItem&) { backToHome(); });
    item->setScale(0.9);
    const auto& s = item->getContentSize();
    item->setPosition(s.width / 2 + 10, top - s.height / 2);
    auto menu = engine::Menu::create();
    menu->addItem(item);
    addChild(menu, 1);
}

void QuestionScene::backToHome() {
    engine::director().replaceScene(std::make_shared<HouseScene>());
}

void QuestionScene::onEnter() {
    auto keys = std::make_shared<engine::KeyListener>();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back && engine::isAndroid()) backToHome();
    };
    engine::events().addKeyListener(keys, this);
}
