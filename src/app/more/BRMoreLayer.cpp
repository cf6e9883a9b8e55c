#include "app/more/BRMoreLayer.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

BRMoreLayer::BRMoreLayer(std::function<void()> callBack) {
    const double top = engine::visibleSize().height;
    auto board = engine::Sprite::create("more/board.png");
    board->setAnchorPoint({0.52, 0.67});
    board->setPosition(170, top + 60);
    addChild(board, 1, 1);
    auto pressed = engine::Sprite::create("more/icon_default.png");
    pressed->setColor({166, 166, 166});
    auto icon = engine::MenuItem::createWithSprites(
        engine::Sprite::create("more/icon_default.png"), pressed,
        [callBack = std::move(callBack)](engine::MenuItem&) {
            if (callBack) callBack();
        });
    icon->setPosition(122, 130);
    auto menu = engine::Menu::create();
    menu->addItem(icon, 1);
    board->addChild(menu, 1);
}
