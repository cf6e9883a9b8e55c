#include "game/GameState.h"

namespace {
GameState gGame;
}

GameState& game() { return gGame; }
void resetGame() { gGame = GameState{}; }
