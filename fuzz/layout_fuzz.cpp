// The pair game's position file of any shape: each layout of each level is read or refused,
// never crashes, and a layout read has exactly the points asked for, each a finite place in
// design space. Nothing touches the disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/Plist.h"
#include "src/app/pairgame/LookAgainDeal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::Value file =
        engine::parsePlist(std::string(reinterpret_cast<const char*>(data), size));
    for (int level = 1; level <= lookagain::kLevels; ++level) {
        const int count = 2 * lookagain::levelRule(level).pairs;
        for (int n = 1; n <= lookagain::kLayoutsPerLevel; ++n) {
            std::string problem;
            const auto points =
                lookagain::readLayout(file, lookagain::layoutKey(level, n), count, problem);
            if (points.empty() != !problem.empty()) std::abort();
            if (!points.empty() && int(points.size()) != count) std::abort();
            for (const auto& p : points)
                if (!(p.x >= 0 && p.x <= 2280 && p.y >= 0 && p.y <= 1280)) std::abort();
        }
    }
    return 0;
}
