#pragma once
// The quiz's fixed pool of 48 picture questions and the option slots per option count.
#include <array>
#include <vector>

struct QuestionRow {
    int questionId;      // N in the question's asset names
    int optionCount;     // 2, 3 or 4; option 1 is the right one
    int pictureSeconds;  // the story picture stands this long before the options fade in
    int answerSeconds;   // after an answer: options fade at this - 0.3 s, next question at + 0.3 s
};

// The 48 rows in questionId order.
const std::array<QuestionRow, 48>& questionPool();

struct OptionSlots {
    std::vector<double> offsets;  // x from the visible centre, slot 1 (leftmost) first
    double scale;
};

// The slot layout for 2, 3 or 4 options; any other count gets the three-slot layout.
const OptionSlots& optionSlots(int optionCount);
