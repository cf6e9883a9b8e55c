#include "game/GameState.h"

#include "app/MyApp.h"
#include "app/RunState.h"

GameState& game() { return MyApp::runState().game; }
