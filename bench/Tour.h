#pragma once
// A full tour of the screens, as a child would make it in one run: the opening, the title
// view, the house view, then for each room its turning wheel and its pair game played
// through all three levels, and back to the title view.
#include "BenchKit.h"

namespace bench {

// Simulated seconds the tour took; the runtime's frame hook sees every frame.
double tourOnce(GameRuntime& game);

}  // namespace bench
