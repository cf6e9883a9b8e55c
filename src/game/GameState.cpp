/*
 * Looks the table up through runState() on each call, keeping no copy.
 */
#include "game/GameState.h"

#include "game/RunState.h"

GameState& game() { return runState().game; }
