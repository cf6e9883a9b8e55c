#pragma once
// The one place that knows which scene each room game builds.
#include <memory>

#include "app/room/Rooms.h"

namespace engine {
class Scene;
}

// The game `id` of the room `roomNumber`, built and ready to replace the room.
std::shared_ptr<engine::Scene> buildMiniGame(rooms::GameId id, int roomNumber);
