#pragma once
// The deal of a pair-game level as data: the level table, the random draws that pick the
// layout, items, positions, backing colours and tilts, and where each card starts and rests.
// The scene turns a plan into sprites; keeping the draws here lets them be checked alone.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace lookagain {

inline constexpr int kLevels = 3;
inline constexpr int kItems = 16;  // item numbers 1 to 16
inline constexpr int kLayoutsPerLevel = 10;

struct LevelRule {
    int pairs;                 // P; the level deals 2P cards on position numbers 1 to 2P
    const char* layoutPrefix;  // layout keys: prefix + 1 to 10
    double backingScale;       // the glow has the backing's scale
    double pictureScale;
    double newSoundAt;  // `pubnew`, seconds into the deal
    double touchOnAt;   // touch on, seconds into the deal
    double flashAt;     // sparkles, seconds after a match
};

// Levels 1 to 3; any other number is treated as level 1.
const LevelRule& levelRule(int level);

struct CardDeal {
    int pair = 0;  // 1 to P
    bool cardB = false;
    int item = 0;      // k, 1 to 16
    int colour = 0;    // backing colour 1 to 4
    int position = 0;  // p, 1 to 2P
    int tilt = 0;      // signed degrees, -19 to 19; positive is clockwise
};

struct DealPlan {
    int level = 1;
    int layoutNumber = 1;         // 1 to 10
    std::vector<int> items;       // tagNumAry: entry n is the item of pair n
    std::vector<int> positions;   // the random order of 1 to 2P the cards draw from
    std::vector<int> colours;     // entry n is the backing colour of pair n
    std::vector<CardDeal> cards;  // dealing order: pair 1 A, pair 1 B, pair 2 A, ...
};

std::string layoutKey(int level, int number);

// Every draw of one deal, in the order the game makes them.
DealPlan planDeal(int level, engine::Random& rng);
std::vector<int> drawBackingColours(int level, engine::Random& rng);

// The position file's space (origin lower left); it maps onto the whole design space.
inline constexpr double kLayoutWidth = 1280;
inline constexpr double kLayoutHeight = 768;

// A point of the position file in design space.
engine::Vec2 designPoint(double xx, double yy);
// Where a card at that design point comes to rest (from the visible area's lower-left corner).
engine::Vec2 restPlace(const engine::Vec2& point);
// Where a card of position number p appears before its fly-in.
engine::Vec2 startPlace(int level, int p, const engine::Vec2& point);
// When its fly-in starts, seconds into the deal; none when it is dealt at rest.
std::optional<double> flyInDelay(int level, int p);
inline constexpr double kFlyInSeconds = 0.5;

// The first `count` points of the layout `key`, in design space. Each must be a finite place
// inside the file's space. On failure: empty, and `problem` names the entry and what is wrong.
std::vector<engine::Vec2> readLayout(const engine::Value& file, const std::string& key, int count,
                                     std::string& problem);

}  // namespace lookagain
