/*
 * Turns the authored piece layout into slots around a given centre, scaling each point's offset
 * from the authored centre.
 */
#include "app/jigsaw/PintuSlots.h"

namespace pintu {

const std::array<engine::Vec2, kPieces>& authoredPoints() {
    static const std::array<engine::Vec2, kPieces> points = {{
        {137, 561}, {258, 562}, {400, 579}, {541, 562}, {667, 580},  // top row
        {124, 452}, {244, 435}, {402, 451}, {542, 452}, {667, 451},  // second row
        {137, 317}, {261, 316}, {387, 315}, {529, 337}, {668, 315},  // third row
        {124, 182}, {262, 201}, {404, 200}, {531, 201}, {669, 202},  // bottom row
    }};
    return points;
}

engine::Vec2 slotOf(int piece, const engine::Vec2& centre) {
    // Pieces count from 1 and the array from 0, so piece 0 would index out of range. Piece 1 at
    // (137, 561) is offset (-256, 192), so its slot is centre + (-384, 288).
    const engine::Vec2& a = authoredPoints()[size_t(piece - 1)];
    return {centre.x + (a.x - kAuthoredCentreX) * kSlotScale,
            centre.y + (a.y - kAuthoredCentreY) * kSlotScale};
}

std::vector<engine::Vec2> slotsAround(const engine::Vec2& centre) {
    std::vector<engine::Vec2> slots;
    slots.reserve(kPieces);
    for (int i = 1; i <= kPieces; ++i) slots.push_back(slotOf(i, centre));
    return slots;
}

}  // namespace pintu
