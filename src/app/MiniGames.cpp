#include "app/MiniGames.h"

#include "app/jigsaw/PintuScene.h"
#include "app/pairgame/LookAgainScene.h"
#include "app/stickers/CanvasScene.h"

std::shared_ptr<engine::Scene> buildMiniGame(rooms::GameId id, int roomNumber) {
    // No default: a game added to the table without a scene here is a compiler warning.
    switch (id) {
        case rooms::GameId::Pairs:
            return std::make_shared<LookAgainScene>(roomNumber);
        case rooms::GameId::Jigsaw:
            return std::make_shared<PintuScene>(roomNumber);
        case rooms::GameId::Stickers:
            return std::make_shared<CanvasScene>(roomNumber);
    }
    return nullptr;
}
