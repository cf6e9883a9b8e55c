/*
 * Keeps the quiz's constant data in function-local statics, built on the first call and handed out
 * by const reference, so a scene copies the rows it wants to shuffle and leaves these untouched.
 */
#include "app/Question/QuestionPool.h"

const std::array<QuestionRow, 48>& questionPool() {
    static const std::array<QuestionRow, 48> kPool = {{
        {1, 3, 10, 3},  {2, 2, 23, 5},  {3, 3, 7, 4},   {4, 3, 14, 3},  {5, 3, 22, 4},
        {6, 3, 8, 4},   {7, 4, 13, 4},  {8, 2, 16, 4},  {9, 4, 30, 2},  {10, 3, 24, 5},
        {11, 3, 8, 3},  {12, 3, 8, 4},  {13, 3, 18, 2}, {14, 3, 8, 4},  {15, 4, 8, 4},
        {16, 3, 9, 4},  {17, 3, 26, 3}, {18, 3, 11, 2}, {19, 4, 12, 4}, {20, 3, 6, 3},
        {21, 4, 12, 3}, {22, 3, 9, 5},  {23, 3, 6, 4},  {24, 3, 6, 4},  {25, 3, 7, 1},
        {26, 3, 3, 4},  {27, 3, 4, 5},  {28, 3, 10, 4}, {29, 3, 6, 4},  {30, 3, 7, 4},
        {31, 2, 11, 4}, {32, 3, 13, 5}, {33, 2, 17, 3}, {34, 4, 12, 5}, {35, 3, 11, 3},
        {36, 3, 11, 4}, {37, 3, 18, 4}, {38, 3, 16, 3}, {39, 3, 7, 3},  {40, 3, 6, 4},
        {41, 3, 4, 4},  {42, 4, 12, 3}, {43, 3, 16, 2}, {44, 3, 21, 4}, {45, 3, 18, 4},
        {46, 4, 14, 1}, {47, 3, 21, 4}, {48, 3, 10, 4},
    }};
    return kPool;
}

// The default branch serves 3 as well as any odd count, so a row with 5 options would still show
// only three.
const OptionSlots& optionSlots(int optionCount) {
    // Offsets are symmetric about 0 and evenly spaced: 600, 450 and 350 apart for two, three and
    // four options.
    static const OptionSlots kTwo{{-300, 300}, 1.2};
    static const OptionSlots kThree{{-450, 0, 450}, 1.15};
    static const OptionSlots kFour{{-525, -175, 175, 525}, 0.9};
    switch (optionCount) {
        case 2:
            return kTwo;
        case 4:
            return kFour;
        default:
            return kThree;
    }
}
