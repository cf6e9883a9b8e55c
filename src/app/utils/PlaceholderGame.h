#pragma once
// A mini-game not built yet: its back button and back key return to a new room scene of its
// room number, and leaving it brings the hub music back, like every game.
#include "engine/scene/Scene.h"

class PlaceholderGame : public engine::Scene {
public:
    explicit PlaceholderGame(int roomNumber);
    void onEnter() override;
    void onExit() override;
    int roomNumber() const { return room_; }

protected:
    void backToRoom();

private:
    int room_;
};
