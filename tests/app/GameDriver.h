#pragma once
// The headless driver set up for the game: the generated res/ on the search path and a fresh
// run of the game's state.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "support/Driver.h"

namespace testkit {

class GameDriver : public Driver {
public:
    // The options with the game's name and design space.
    static DriverOptions forTheGame(DriverOptions options);
    explicit GameDriver(DriverOptions options = {});
    // Where a node's content centre lies on screen.
    static engine::Vec2 centreOf(const engine::Node& node);
    void tapNode(const engine::Node& node);
    template <class T>
    T* running() const {
        return dynamic_cast<T*>(scene());
    }
};

// The frame names an atlas (an `R` plist key) holds.
std::vector<std::string> atlasFrameNames(const std::string& plistKey);

// A device clock inside the house's date gate.
inline constexpr int64_t kGateOpenClock = 1700000000;

}  // namespace testkit
