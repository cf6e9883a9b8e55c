#pragma once
// The frame every room game stands in. Built from the game's description, it owns what the
// games share: the back button and the back key (both lead to a new room scene of the game's
// room), the start- and finish-level events, the music on entering and the audio on leaving,
// the game's atlases and its touch listener. A game adds its rules alone: its nodes, its timed
// steps and its touch handlers.
//
// Entering, in this order: the back key's listener; on Android the entering line (where the game
// has one) and the start-level event; the music; the effect volume (where the game sets one);
// the touch listener. Leaving: on Android the finish-level event; music and effects stopped and
// the hub music back; the atlases unloaded; the touch listener removed where the game says so
// (otherwise it ends with the scene).
#include <optional>
#include <string>
#include <vector>

#include "app/minigame/ScopedTouchListener.h"
#include "engine/scene/Scene.h"

struct MiniGameDescription {
    int room = 1;  // built with and returns to; a number outside the rooms table is room 1
    std::string analyticsWord{};         // the level name is the word and the room: "pintu2"
    std::string enterLine{};             // printed on entering, on Android; empty: none
    std::vector<std::string> atlases{};  // `R` image and plist keys, loaded in this order
    std::vector<std::string> effects{};  // `R` audio keys preloaded as sound effects ...
    std::vector<std::string> tunes{};    // ... and then those preloaded as music
    std::string music{};                 // played on entering
    bool musicLoops = false;
    std::optional<double> effectsVolume{};  // set on entering and never set back
    bool touchesEndOnExit = false;          // the listener is removed on leaving
};

class MiniGameScene : public engine::Scene {
public:
    // Drawing order of the back button.
    static constexpr int Z_BACK_BUTTON = 32443;

    int roomNumber() const { return description_.room; }

    void onEnter() override;
    void onExit() override;

protected:
    explicit MiniGameScene(MiniGameDescription description);

    // The description's atlases into the sprite-frame cache (they stay until leaving), then its
    // sounds preloaded.
    void loadResource();
    // The start of every game's initInterface: the room's console line, then the back button
    // (`R` image key `p_back`, its left-centre 20 in from the left edge and 65 below the top,
    // pressed 0.9, no sound), whose click leads back to the room.
    void beginInterface();
    // A new room scene of the game's room replaces the game.
    void backToRoom();
    // The handlers the touch listener gets on entering; a handler left empty is not given.
    void handleTouches(TouchHandlers handlers) { touchHandlers_ = std::move(handlers); }
    const engine::TouchListener* touchListener() const { return touches_.get(); }

private:
    MiniGameDescription description_;
    std::string analyticsName_;
    TouchHandlers touchHandlers_;
    ScopedTouchListener touches_;
};
