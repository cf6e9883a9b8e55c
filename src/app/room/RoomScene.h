#pragma once
// A room: a Ferris wheel of cabins on spokes that turn about one point below the screen.
// A swipe turns it by one or two steps; a cabin plays a video through the host or opens one of
// the room's mini-games (the rooms table says which); home and the Android back key return to
// the house. The wheel's angles survive a visit to a game.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/room/Rooms.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "game/RunState.h"

namespace engine {
class PushButton;
struct Touch;
}  // namespace engine

class RoomScene : public engine::Scene {
public:
    // A touch that begins on a cabin and stays closer than this to where it began, in both
    // axes, is a tap on that cabin; once it goes this far it is a swipe of the wheel. A child's
    // finger moves a few units even when it means to tap.
    static constexpr double kTapSlop = 30;

    explicit RoomScene(int roomNumber);

    void initInterface();
    // The scene's own touch handling: "began", "moved", "ended" or "cancelled". Each touch is
    // measured from its own start, whatever other fingers do meanwhile.
    bool onTouch(const std::string& event, const engine::Touch& touch);
    // Input back on, 1.7 s after a turn.
    void touchChange();

    void onEnter() override;
    void onExit() override;

    int roomNumber() const { return room_.number; }
    bool inputOn() const { return touch_; }
    const std::vector<engine::Node*>& spokes() const { return allLines_; }
    const std::vector<engine::PushButton*>& cabins() const { return allDoors_; }

    // Per-room wheel memory, one record per room number for the whole run (RunState::wheels).
    static WheelMemory& memory(int roomNumber);

private:
    // A touch the wheel follows, from its "began" to its end; where it began is the touch's
    // own start location.
    struct FollowedTouch {
        bool onCabin = false;     // it began on a cabin
        bool beyondSlop = false;  // it has gone kTapSlop or further from its start
    };
    static bool beyondSlop(const FollowedTouch& f, const engine::Touch& t);
    bool onACabin(const engine::Vec2& at) const;
    void turn(double amount);
    void cabinClicked(int cabin, const engine::Touch& touch);
    void goHome();

    const rooms::Room& room_;
    bool touch_ = true;
    std::map<int, FollowedTouch> followed_;  // by touch id
    std::vector<engine::Node*> allLines_;
    std::vector<engine::PushButton*> allDoors_;
};
