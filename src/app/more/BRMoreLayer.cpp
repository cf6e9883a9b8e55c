#include "app/more/BRMoreLayer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/more/BRHttpClient.h"
#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/assets/Texture.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using engine::Vec2;

namespace {
const engine::Color3B kPressedTint{166, 166, 166};
const char* kFetchTimer = "updateTheTimeForIcon";
}  // namespace

BRMoreLayer::BRMoreLayer(std::function<void()> callBack) : callBack_(std::move(callBack)) {
    BRHttpClient::load();
    top_ = engine::visibleSize().height;

    auto board = engine::Sprite::create(kBoardImage);
    board->setAnchorPoint({0.52, 0.67});  // also the pivot of the swing
    board->setPosition(kBoardX, top_ + kHiddenAboveTop);
    addChild(board, 1, TAG_BOARD);
    board_ = board.get();

    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);  // the board's lower-left corner
    board_->addChild(menu, 1);
    menu_ = menu.get();

    auto normal = engine::Sprite::create(kDefaultIcon);
    auto pressed = engine::Sprite::create(kDefaultIcon);
    pressed->setColor(kPressedTint);
    iconBox_ = normal->getContentSize();
    if (iconBox_.width <= 0 || iconBox_.height <= 0) iconBox_ = {150, 150};
    auto icon = engine::MenuItem::createWithSprites(normal, pressed, [this](engine::MenuItem&) {
        if (callBack_) callBack_();
    });
    icon->setPosition(122, 130);
    menu_->addChild(icon, 1, TAG_ICON);
    icon_ = icon.get();

    changeIconImage();
    actionTheBoardDown();
    actionTheBoardUp();
    menu_->scheduleOnce([this](double) { updateTheTimeForIcon(); }, kIconInterval, kFetchTimer);
}

void BRMoreLayer::changeIconImage() {
    const std::optional<std::string> next = BRHttpClient::chooseNextIcon();
    if (!next) return;  // no icon listed: the default icon stays
    addTheImageIcon(next->empty() ? kDefaultIcon : *next);
}

void BRMoreLayer::addTheImageIcon(const std::string& imagePath) {
    engine::TexturePtr picture;
    if (imagePath == kDefaultIcon) {
        picture = engine::textures().addImage(imagePath);  // reports a missing asset itself
    } else if (auto known = icons_.find(imagePath); known != icons_.end()) {
        picture = known->second;
    } else if (!unreadable_.count(imagePath)) {
        // Held to the size a download may have, whatever put the file there.
        picture = engine::loadTextureFile(imagePath, nullptr, BRHttpClient::kMaxIconSide);
        if (picture) {
            keepIcon(imagePath, picture);
        } else {
            unreadable_.insert(imagePath);
            engine::log("icon is not a readable picture, showing the default: " + imagePath);
        }
    }
    if (!picture && imagePath != kDefaultIcon) picture = engine::textures().addImage(kDefaultIcon);
    if (!picture) return;
    for (engine::Sprite* look : {icon_->getNormalSprite(), icon_->getPressedSprite()}) {
        if (!look) continue;
        look->setTexture(picture);  // the pressed look keeps its grey tint
        fitIcon(*look);
    }
    icon_->updateLayout();  // what answers a tap is what is drawn
}

void BRMoreLayer::keepIcon(const std::string& imagePath, engine::TexturePtr picture) {
    std::set<std::string> listed;
    for (const std::string& name : BRHttpClient::table_icon())
        listed.insert(BRHttpClient::getIconPath(name));
    std::erase_if(icons_, [&](const auto& kept) { return listed.count(kept.first) == 0; });
    icons_[imagePath] = std::move(picture);
}

void BRMoreLayer::fitIcon(engine::Sprite& sprite) const {
    const auto& size = sprite.getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    sprite.setScale(std::min(iconBox_.width / size.width, iconBox_.height / size.height));
}

void BRMoreLayer::actionTheBoardDown() {
    using namespace engine;
    // -12 then +12 degrees, 2 s each, for ever: a Repeat of unbounded count (rather than a
    // RepeatForever) can close the sequence, so the swing starts without losing a frame.
    auto swing = sequence(easeSineInOut(std::make_shared<RotateBy>(2, -12)),
                          easeSineInOut(std::make_shared<RotateBy>(2, 12)));
    board_->runAction(sequence(
        delay(0.3), easeBackOut(std::make_shared<MoveTo>(0.6, Vec2(kBoardX, top_ + kHangAboveTop))),
        delay(0.3), easeSineOut(std::make_shared<RotateBy>(1, 6)),
        std::make_shared<Repeat>(swing, std::numeric_limits<unsigned>::max())));
}

void BRMoreLayer::actionTheBoardUp() {
    using namespace engine;
    // A timed action rather than a scheduler entry: started from the end of a lift, it counts
    // its 15 s from the next frame, as the new drop does, so the cycle keeps its 15.9 s.
    auto wait = sequence(
        delay(kIconInterval), callFunc([this] {
            if (BRHttpClient::table_icon().empty()) {
                actionTheBoardUp();
                return;
            }
            board_->stopAllActions();
            board_->runAction(sequence(
                std::make_shared<RotateTo>(0.3, 0),
                easeBackIn(std::make_shared<MoveTo>(0.6, Vec2(kBoardX, top_ + kHiddenAboveTop))),
                callFunc([this] {
                    changeIconImage();
                    actionTheBoardDown();
                    actionTheBoardUp();
                })));
        }));
    wait->setTag(TAG_LIFT_TIMER);
    runAction(wait);
}

void BRMoreLayer::updateTheTimeForIcon() {
    engine::log("updateTheTimeForIcon");
    if (BRHttpClient::getNetworkState() == true) {
        if (BRHttpClient::table_icon().empty())
            BRHttpClient::requestServerData();
        else
            engine::log("stop find icon---------------------");
        return;
    }
    menu_->scheduleOnce([this](double) { updateTheTimeForIcon(); }, kIconInterval, kFetchTimer);
}
