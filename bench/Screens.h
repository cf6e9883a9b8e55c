#pragma once
// The game's screens as the benchmarks run them: each brought to the state it is measured in,
// and kept there frame after frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchKit.h"

namespace bench {

struct Screen {
    std::string name;
    // Builds the screen in a fresh game run and brings it to the measured state.
    std::function<void(GameRuntime&)> enter;
    // Before each frame: whatever input keeps the screen in that state.
    std::function<void(GameRuntime&)> keepGoing;
};

// The title view with its figures; the wheel of room 1 turning again whenever it takes input;
// the pair game's level 3, one pair matched after another, with their particles.
std::vector<Screen> screens();

// Plays the pair game as a child would: taps on a card, then on its twin, through the
// game's touch input, at spots where no other picture lies.
class PairPlayer {
public:
    // Taps the twins of the next pair that can be tapped alone; false when the game does not
    // take touches or no pair can be.
    static bool matchNext(GameRuntime& game);
    // Plays the running pair game's current level; returns once its last pair is off the
    // board (or the scene has gone).
    static void playLevel(GameRuntime& game);
    // Waits until the game takes touches (at most 10 s).
    static void waitForTouch(GameRuntime& game);
};

// Scenes and particle systems now on screen, and their particles.
struct Census {
    size_t nodes = 0, particleSystems = 0, particles = 0;
};
Census censusOf(engine::Node& root);

}  // namespace bench
