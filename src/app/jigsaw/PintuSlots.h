#pragma once
// Where the 20 pieces belong. The picture was laid out around the authored point (393, 369);
// the game shows it 1.5 times larger about the centre of the visible area.
#include <array>
#include <vector>

#include "engine/core/Geometry.h"

namespace pintu {

inline constexpr int kPieces = 20;
inline constexpr int kColumns = 5;
inline constexpr double kSlotScale = 1.5;
inline constexpr double kAuthoredCentreX = 393, kAuthoredCentreY = 369;

// Piece i's authored point is entry i - 1; piece 1 is the top left, numbered row by row.
const std::array<engine::Vec2, kPieces>& authoredPoints();

// Slot of piece i (1 to 20) for a visible centre.
engine::Vec2 slotOf(int piece, const engine::Vec2& centre);
// All 20 slots in piece order.
std::vector<engine::Vec2> slotsAround(const engine::Vec2& centre);

}  // namespace pintu
