#pragma once
// The screens measured against the limit: each brought to the start of its busiest second,
// and the input of that second, frame by frame.
#include <functional>
#include <string>
#include <vector>

#include "BenchKit.h"

namespace bench {

struct LimitScreen {
    std::string name;
    // Builds the screen in a fresh game run and brings it to where its second begins.
    std::function<void(GameRuntime&)> enter;
    // The input before frame `frame` (0 to 59) of the second.
    std::function<void(GameRuntime&, int frame)> play;
};

// The title view, the house view, the three rooms standing and mid-turn, the pair game's
// level 3 flying in, the jigsaw with all pieces out (one dragged), the canvas with 20 stickers
// (one dragged), a quiz question whose options fade in, and the result layer over the quiz.
std::vector<LimitScreen> limitScreens();

}  // namespace bench
