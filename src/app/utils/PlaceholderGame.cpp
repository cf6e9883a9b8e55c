/*
 * Leads the on-screen button and the back key through backToRoom(), which replaces this scene with
 * a new room. The audio change sits in onExit(), so neither way out has to do it.
 */
#include "app/utils/PlaceholderGame.h"

#include "app/room/RoomScene.h"
#include "app/utils/Buttons.h"
#include "app/utils/Sound.h"
#include "engine/core/Runtime.h"
#include "engine/events/Events.h"
#include "engine/scene/Director.h"

PlaceholderGame::PlaceholderGame(int roomNumber) : room_(roomNumber) {
    addChild(ui::makeBackButton([this] { backToRoom(); }), ui::kBackButtonOrder);
}

void PlaceholderGame::backToRoom() {
    engine::director().replaceScene(std::make_shared<RoomScene>(room_));
}

void PlaceholderGame::onEnter() {
    auto keys = std::make_shared<engine::KeyListener>();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) backToRoom();
    };
    // The listener is registered on this scene because its lambda holds a bare pointer to it.
    engine::events().addKeyListener(keys, this);
}

void PlaceholderGame::onExit() { sound::leaveGameAudio(); }
