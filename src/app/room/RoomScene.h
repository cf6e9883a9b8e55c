#pragma once
// A room: a Ferris wheel of cabins on spokes that turn about one point below the screen.
// A swipe turns it by one or two steps; a cabin plays a video through the host or opens one of
// the room's mini-games; home and the Android back key return to the house. The wheel's angles
// survive a visit to a game.
#include <memory>
#include <string>
#include <vector>

#include "app/room/RoomInfo.h"
#include "engine/scene/Scene.h"

namespace engine {
class PushButton;
struct Touch;
}  // namespace engine

class RoomScene : public engine::Scene {
public:
    explicit RoomScene(int roomNumber);

    void initInterface();
    // The scene's own touch handling: "began", "moved" or "ended", in design units.
    bool onTouch(const std::string& event, double x, double y);
    // Input back on, 1.7 s after a turn.
    void touchChange();

    void onEnter() override;
    void onExit() override;

    int roomNumber() const { return info_.room; }
    bool inputOn() const { return touch_; }
    const std::vector<engine::Node*>& spokes() const { return allLines_; }
    const std::vector<engine::PushButton*>& cabins() const { return allDoors_; }

    // Per-room wheel memory, one record per room number for the whole run.
    struct WheelMemory {
        bool freshWheel = true;
        std::vector<double> exitLinesRotation;
        std::vector<double> exitDoorsRotation;
    };
    static WheelMemory& memory(int roomNumber);
    static void resetClassState();

private:
    void turn(double amount);
    void cabinClicked(int cabin, const engine::Touch& touch);
    void goHome();

    const RoomInfo& info_;
    bool touch_ = true;
    double beginX_ = 0;
    bool tracking_ = false;  // the swipe handling claimed the touch now under way
    std::vector<engine::Node*> allLines_;
    std::vector<engine::PushButton*> allDoors_;
};
