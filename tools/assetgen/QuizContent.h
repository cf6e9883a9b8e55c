#pragma once
// The 48 picture questions: what each story shows and says, what is asked and what the options
// are. Option 1 is always the right answer; the quiz scene shuffles the slots.
#include <optional>
#include <string>
#include <vector>

#include "Paint.h"

namespace assetgen {

// The quiz's own timing table, which the assets must fit (narrations end before the options).
struct QuestionTiming {
    int id, optionCount, pictureSeconds, answerSeconds;
};
const std::vector<QuestionTiming>& questionTimings();

enum class Scenery { Meadow, Beach, Sea, Sky, Night, Kitchen, Forest, Snow };

struct QuizOption {
    std::string motif;           // what the option picture shows
    std::optional<Color> color;  // for colour questions
    int count = 1;               // for counting questions
    std::string spoken;          // its name, said when chosen
};

struct QuizQuestion {
    int id = 0;
    Scenery scenery = Scenery::Meadow;
    std::string companion;            // a second figure in the story that is not asked about
    std::string narration;            // said over the story picture
    std::string question;             // said as the options appear
    std::vector<QuizOption> options;  // options[0] is what the story showed
};

// All 48 in id order; throws if a question's options disagree with its timing row.
const std::vector<QuizQuestion>& quizQuestions();

}  // namespace assetgen
