/*
 * Turns a level number and a random source into a deal held purely as data, with no state kept
 * between calls. planDeal draws the layout, items, position order and backing colours first, then
 * a position and tilt for each card, so moving one draw changes everything dealt after it from the
 * same random sequence. readLayout separately turns the chosen layout's points into design space,
 * and startPlace and flyInDelay decide by position number how a card enters.
 */
#include "app/pairgame/LookAgainDeal.h"

#include <numeric>
#include <sstream>

namespace lookagain {

namespace {
const LevelRule kLevelRules[kLevels] = {
    {4, "fourPosition", 1.5, 1.3, 0.0, 0.0, 0.8},
    {6, "sixPosition", 1.4, 1.2, 0.5, 1.5, 0.8},
    {8, "eightPosition", 1.3, 1.1, 0.6, 1.5, 1.0},
};

// Takes a uniformly drawn entry out of the list.
int takeOne(std::vector<int>& from, engine::Random& rng) {
    // draw(n) yields 1 to n, hence the minus one; the list must not be empty.
    size_t index = size_t(rng.draw(int(from.size())) - 1);
    int value = from[index];
    from.erase(from.begin() + long(index));
    return value;
}

std::vector<int> oneTo(int n) {
    std::vector<int> v(size_t(n > 0 ? n : 0));
    std::iota(v.begin(), v.end(), 1);
    return v;
}
}  // namespace

const LevelRule& levelRule(int level) {
    return kLevelRules[(level >= 1 && level <= kLevels) ? level - 1 : 0];
}

std::string layoutKey(int level, int number) {
    return levelRule(level).layoutPrefix + std::to_string(number);
}

std::vector<int> drawBackingColours(int level, engine::Random& rng) {
    const int pairs = levelRule(level).pairs;
    std::vector<int> colours;
    if (level == 2) {
        // Three colours, one of them 4, each on two pairs.
        int u[3] = {1, 2, 3};
        // With a draw of 2 the list becomes 1, 4, 3, and pairs 1 to 6 get 4, 3, 1, 4, 3, 1.
        u[rng.draw(3) - 1] = 4;
        for (int n = 1; n <= pairs; ++n)
            colours.push_back(n % 3 == 0 ? u[0] : n % 3 == 1 ? u[1] : u[2]);
    } else if (level == 3) {
        // Two different colours: three pairs of the first, five of the second.
        int c1 = rng.draw(4), c2 = rng.draw(4);
        // A clash at 1 to 3 takes the next colour, so 2, 2 becomes 2, 3; a clash at 4 costs one
        // more draw.
        if (c1 == c2) c2 = c2 == 4 ? rng.draw(3) : c1 + 1;
        for (int n = 1; n <= pairs; ++n) colours.push_back(n <= 3 ? c1 : c2);
    } else {
        for (int n = 1; n <= pairs; ++n) colours.push_back(n);
    }
    return colours;
}

DealPlan planDeal(int level, engine::Random& rng) {
    DealPlan plan;
    plan.level = level >= 1 && level <= kLevels ? level : 1;
    const int pairs = levelRule(plan.level).pairs;
    plan.layoutNumber = rng.draw(kLayoutsPerLevel);

    std::vector<int> pool = oneTo(kItems);
    // Taken without replacement, so no two pairs share an item: the scene finds a pair's cards by
    // item number.
    for (int n = 0; n < pairs; ++n) plan.items.push_back(takeOne(pool, rng));

    std::vector<int> numbers = oneTo(2 * pairs);
    while (!numbers.empty()) plan.positions.push_back(takeOne(numbers, rng));

    plan.colours = drawBackingColours(plan.level, rng);

    // A copy is used up, one entry per card, so plan.positions stays whole.
    std::vector<int> remaining = plan.positions;
    for (int n = 1; n <= pairs; ++n) {
        for (bool cardB : {false, true}) {
            CardDeal card;
            card.pair = n;
            card.cardB = cardB;
            card.item = plan.items[size_t(n - 1)];
            card.colour = plan.colours[size_t(n - 1)];
            card.position = takeOne(remaining, rng);
            // The angle is 0 to 19: draws of 8 and 1 tilt by 7, 8 and 2 by -7. Zero comes up under
            // either sign.
            int angle = rng.draw(20) - 1;
            int sign = rng.draw(2) - 1;
            card.tilt = sign == 0 ? angle : -angle;
            plan.cards.push_back(card);
        }
    }
    return plan;
}

engine::Vec2 designPoint(double xx, double yy) {
    // The axes scale differently: (640, 384) becomes (1140, 640).
    return {xx * 2280 / kLayoutWidth, yy * 1280 / kLayoutHeight};
}

engine::Vec2 restPlace(const engine::Vec2& point) { return {point.x + 120, point.y}; }

engine::Vec2 startPlace(int level, int p, const engine::Vec2& point) {
    if (level == 2) {
        bool fromLeft = p <= 3 || p == 6 || p == 7;
        return {point.x + (fromLeft ? -1224 : 1224), point.y};
    }
    // The 16 cards gather at four corner points in groups of 3, 4, 4 and 5.
    if (level == 3) {
        if (p <= 3) return {-100, 868};
        if (p <= 7) return {-100, -100};
        if (p <= 11) return {1124, 868};
        return {1124, -100};
    }
    return restPlace(point);
}

// Level 2 flies in as three waves: positions 1 to 3, then 8 to 12, then 4 to 7.
std::optional<double> flyInDelay(int level, int p) {
    if (level == 2) {
        if (p <= 3) return 0.0;
        if (p <= 7) return 1.0;
        return 0.5;
    }
    if (level == 3) return 0.5;
    return std::nullopt;
}

std::vector<engine::Vec2> readLayout(const engine::Value& file, const std::string& key, int count,
                                     std::string& problem) {
    const engine::Value& layout = file[key];
    if (!layout.isArray()) {
        problem = "layout " + key + " missing";
        return {};
    }
    const auto& points = layout.asArray();
    // Surplus points are ignored; on success `problem` is left untouched.
    if (int(points.size()) < count) {
        problem = "layout " + key + " has " + std::to_string(points.size()) + " points, needs " +
                  std::to_string(count);
        return {};
    }
    std::vector<engine::Vec2> out;
    for (int i = 0; i < count; ++i) {
        const engine::Value& pt = points[size_t(i)];
        const std::string point = "layout " + key + " point " + std::to_string(i + 1);
        if (!pt["xx"].isNumber() || !pt["yy"].isNumber()) {
            problem = point + " has no xx/yy";
            return {};
        }
        const double xx = pt["xx"].asDouble(), yy = pt["yy"].asDouble();
        // Written this way round so that NaN fails too.
        if (!(xx >= 0 && xx <= kLayoutWidth && yy >= 0 && yy <= kLayoutHeight)) {
            std::ostringstream place;
            place << point << " (" << xx << ", " << yy << ") is outside the " << kLayoutWidth
                  << " x " << kLayoutHeight << " space";
            problem = place.str();
            return {};
        }
        out.push_back(designPoint(xx, yy));
    }
    return out;
}

}  // namespace lookagain
