/*
 * Builds the quiz's question list on the first call to quizQuestions and hands out the same vector
 * from then on. make() writes each question through one of three builders, thing, colour or count,
 * which keep the options in the order given, so the first entry is the one the story shows. The
 * motif table supplies the spoken nouns and the named colours supply the paint. Before the list is
 * released it is compared, position by position, with questionTimings, a copy of the game's own
 * question pool, and a mismatch throws.
 */
#include "QuizContent.h"

#include <stdexcept>

#include "Motifs.h"
#include "app/Question/QuestionPool.h"

namespace assetgen {

// The quiz's own table, shared with the game so the two cannot drift apart.
const std::vector<QuestionTiming>& questionTimings() {
    // The lambda runs once, on the first call. C++ makes the initialisation of a local static
    // thread-safe, and the returned reference stays valid until the program's statics are
    // destroyed.
    static const std::vector<QuestionTiming> rows = [] {
        std::vector<QuestionTiming> out;
        // Rows keep the pool's order, because make() pairs them with its questions by position.
        // The values must follow the field order of QuestionTiming: its fields are all ints, so
        // two swapped by mistake would still compile.
        for (const auto& q : questionPool())
            out.push_back({q.questionId, q.optionCount, q.pictureSeconds, q.answerSeconds});
        return out;
    }();
    return rows;
}

namespace {

// Drops a leading article so that another word can go in front: "a cat" gives "cat". A name
// without an article comes back whole.
std::string noun(const Motif& m) {
    // The trailing space belongs to each prefix. Without it "a" would also match "apple" and cut
    // it short; with it "an owl" fails the first test and is caught by the second.
    for (const char* article : {"a ", "an ", "the "}) {
        std::string a = article;
        // rfind from position 0 can match only at the very start, so an article later in the name
        // is left alone. The first match returns, so at most one article goes.
        if (m.name.rfind(a, 0) == 0) return m.name.substr(a.size());
    }
    return m.name;
}

// The match is exact and case-sensitive, so the colours written in make() must be spelt as in
// namedColors().
Color colorNamed(const std::string& name) {
    for (const auto& c : namedColors())
        if (c.name == name) return c.color;
    // A misspelt colour stops the whole build: the exception passes out through make() and
    // quizQuestions(), so no question is delivered with a colour missing.
    throw std::invalid_argument("unknown colour " + name);
}

// n indexes the table directly and must lie between 0 and 6. The counts in make() run from 1 to 5;
// one above 6 needs more words here first.
const char* numberWord(int n) {
    static const char* words[] = {"zero", "one", "two", "three", "four", "five", "six"};
    return words[n];
}

// "Which <thing> did you see?": the story shows the first motif, the others are strangers.
QuizQuestion thing(int id, Scenery s, std::vector<std::string> ids, std::string narration,
                   std::string question, std::string companion = "") {
    // Filled in the field order of QuizQuestion, where companion comes before narration although
    // it is the last parameter here. The three are all strings, so a swapped pair would still
    // compile.
    QuizQuestion q{id, s, std::move(companion), std::move(narration), std::move(question), {}};
    // ids[0] becomes options[0], the right answer. No colour is set and the count is 1; the spoken
    // text is the motif's full name, with its article if it has one.
    for (const auto& m : ids) q.options.push_back({m, std::nullopt, 1, motif(m).name});
    return q;
}

// "Which colour was it?": one motif in several colours, the first as in the story.
QuizQuestion colour(int id, Scenery s, const std::string& m, std::vector<std::string> colours,
                    std::string narration, std::string question) {
    // The empty string is the companion: colour questions show no second figure.
    QuizQuestion q{id, s, "", std::move(narration), std::move(question), {}};
    // The options differ only in colour and wording. "red" with a motif called "a balloon" is
    // spoken as "the red balloon"; without noun() it would be "the red a balloon".
    for (const auto& c : colours)
        q.options.push_back({m, colorNamed(c), 1, "the " + c + " " + noun(motif(m))});
    return q;
}

// "How many were there?": the story shows counts[0] of a motif.
QuizQuestion count(int id, Scenery s, const std::string& m, std::vector<int> counts,
                   std::string narration, std::string question) {
    QuizQuestion q{id, s, "", std::move(narration), std::move(question), {}};
    // Looked up once, since all the options share this motif and only the number and wording
    // change.
    const Motif& mo = motif(m);
    // Only 1 takes the singular. In question 2, {3, 1} gives "three" with the motif's plural, then
    // "one" with its name stripped of the article.
    for (int n : counts)
        q.options.push_back({m, std::nullopt, n,
                             std::string(numberWord(n)) + " " + (n == 1 ? noun(mo) : mo.plural)});
    return q;
}

// The checks at the end cover the ids, their order and the number of options, not the words.
// Changing the first motif, colour or count of a question therefore also means changing its
// narration by hand.
std::vector<QuizQuestion> make() {
    using S = Scenery;
    // The first entry in each inner list is the answer. Question 2 starts with 3 because its story
    // counts three apples; {1, 3} would pass the checks but make "one" the right answer. Later
    // entries can be reordered freely here. Questions 39 and 43 pass a last argument to thing, the
    // companion, which is drawn from outside their options.
    std::vector<QuizQuestion> q = {
        thing(1, S::Meadow, {"cat", "dog", "rabbit"},
              "Look! A little cat is playing in the green garden.",
              "Who was playing in the garden?"),
        count(2, S::Kitchen, "apple", {3, 1},
              "Mummy puts some red apples on the table. One, two, three apples! Yummy!",
              "How many apples were on the table?"),
        colour(3, S::Sky, "balloon", {"red", "blue", "yellow"},
               "Look! A red balloon flies in the sky.", "Which balloon did you see?"),
        thing(4, S::Sea, {"fish", "bird", "car"},
              "Deep under the sea, a little fish swims and blows bubbles.",
              "What was swimming under the sea?"),
        thing(5, S::Forest, {"owl", "duck", "pig"},
              "It is night in the forest. A wise owl sits in a tree and says hoo, hoo.",
              "Who said hoo, hoo?"),
        colour(6, S::Meadow, "car", {"blue", "red", "green"}, "A blue car goes beep, beep!",
               "Which car did you see?"),
        thing(7, S::Kitchen, {"cake", "banana", "key", "ball"},
              "Today is a birthday! There is a big pink cake with a candle.",
              "What was on the birthday table?"),
        count(8, S::Beach, "duck", {2, 4},
              "Ducks are swimming in the water. Quack, quack! There are two ducks.",
              "How many ducks were swimming?"),
        thing(9, S::Meadow, {"butterfly", "frog", "mouse", "turtle"},
              "In the morning the flowers open. A pretty butterfly flies from flower to "
              "flower. It likes the warm sunshine.",
              "Who flew from flower to flower?"),
        colour(10, S::Beach, "umbrella", {"yellow", "purple", "green"},
               "It is a hot sunny day at the beach. We sit under a big yellow umbrella. The "
               "waves go splash!",
               "Which umbrella was at the beach?"),
        thing(11, S::Snow, {"rabbit", "pig", "frog"}, "A white rabbit hops in the snow.",
              "Who was hopping in the snow?"),
        count(12, S::Night, "star", {4, 2, 3}, "Look at the night sky! Four stars are shining.",
              "How many stars were shining?"),
        thing(13, S::Meadow, {"pig", "cat", "owl"},
              "On the farm lives a happy pink pig. It likes to roll in the mud. Oink, oink!",
              "Who lives on the farm and says oink?"),
        colour(14, S::Sky, "kite", {"green", "red", "orange"}, "A green kite dances in the wind.",
               "Which kite was dancing in the wind?"),
        thing(15, S::Night, {"rocket", "boat", "train", "car"},
              "Three, two, one! The rocket flies to the stars.", "What flew to the stars?"),
        count(16, S::Kitchen, "banana", {2, 1, 3}, "There are two yellow bananas on the table.",
              "How many bananas were there?"),
        thing(17, S::Meadow, {"frog", "chick", "bear"},
              "Near the pond, a green frog sits in the grass. It sees a fly and jumps high. "
              "Then it sings, ribbit, ribbit.",
              "Who jumped high and sang ribbit?"),
        colour(18, S::Meadow, "flower", {"purple", "red", "yellow"},
               "A purple flower grows in the garden.", "Which flower grew in the garden?"),
        thing(19, S::Sea, {"boat", "plane", "train", "hat"},
              "A little boat sails on the blue sea. The wind pushes its sail.",
              "What was sailing on the sea?"),
        count(20, S::Meadow, "ladybug", {1, 2, 3}, "One ladybug sits in the grass.",
              "How many ladybugs did you see?"),
        thing(21, S::Forest, {"bear", "fish", "bird", "snail"},
              "A big brown bear walks in the forest. It is looking for honey.",
              "Who was looking for honey?"),
        colour(22, S::Kitchen, "hat", {"orange", "blue", "pink"}, "Look at this funny orange hat!",
               "Which hat did you see?"),
        thing(23, S::Kitchen, {"carrot", "grapes", "cheese"}, "Crunch! An orange carrot.",
              "What was crunchy and orange?"),
        count(24, S::Sea, "fish", {3, 1, 2}, "Three fish swim together.",
              "How many fish were swimming?"),
        thing(25, S::Sky, {"plane", "boat", "turtle"}, "A plane flies high in the sky.",
              "What was flying in the sky?"),
        colour(26, S::Meadow, "ball", {"red", "green", "blue"}, "Look, a red ball!",
               "Which ball was it?"),
        thing(27, S::Beach, {"duck", "mouse", "bear"}, "Quack! A yellow duck.", "Who said quack?"),
        count(28, S::Meadow, "flower", {5, 3, 4}, "In the garden, five flowers are growing.",
              "How many flowers were growing?"),
        thing(29, S::Beach, {"icecream", "key", "hat"}, "A cold ice cream on a hot day!",
              "What was cold and sweet?"),
        colour(30, S::Meadow, "butterfly", {"blue", "pink", "orange"}, "A blue butterfly flies by.",
               "Which butterfly flew by?"),
        thing(31, S::Night, {"moon", "car"}, "It is bedtime. The moon is smiling in the dark sky.",
              "What was smiling in the sky?"),
        count(32, S::Kitchen, "cupcake", {2, 3, 4},
              "Let's count the cupcakes on the table. One, two! Two cupcakes.",
              "How many cupcakes were on the table?"),
        thing(33, S::Meadow, {"snail", "bird"},
              "After the rain, a slow snail comes out. It carries its house on its back. "
              "Slowly, slowly!",
              "Who was slow and carried a house?"),
        colour(34, S::Sea, "fish", {"purple", "orange", "green", "yellow"},
               "A purple fish swims in the sea.", "Which fish did you see?"),
        thing(35, S::Meadow, {"chick", "dog", "owl"},
              "A little yellow chick says cheep, cheep! It is looking for its mummy.",
              "Who said cheep, cheep?"),
        count(36, S::Sky, "balloon", {3, 1, 4}, "Look, three balloons go up, up, up!",
              "How many balloons went up?"),
        thing(37, S::Meadow, {"train", "rocket", "bee"},
              "Choo, choo! The train goes over the hills. It carries toys for the children.",
              "What went choo, choo?"),
        colour(38, S::Sea, "boat", {"green", "red", "purple"},
               "A green boat sails on the sea. Hello, boat!", "Which boat was on the sea?"),
        thing(39, S::Kitchen, {"cheese", "carrot", "cake"}, "A little mouse found some cheese!",
              "What did the mouse find?", "mouse"),
        count(40, S::Meadow, "bee", {2, 3, 1}, "Buzz, buzz! Two bees fly around.",
              "How many bees were there?"),
        thing(41, S::Sky, {"sun", "apple", "dog"}, "Good morning, sun!", "What was in the sky?"),
        colour(42, S::Meadow, "car", {"yellow", "red", "blue", "purple"},
               "Daddy drives a yellow car to the shop.", "Which car did Daddy drive?"),
        thing(43, S::Meadow, {"dog", "cat", "pig"},
              "My dog likes to run and play with a ball. Woof, woof!", "Who said woof, woof?",
              "ball"),
        count(44, S::Forest, "mushroom", {4, 1, 2},
              "In the forest after the rain, some red mushrooms grow. One, two, three, four "
              "mushrooms!",
              "How many mushrooms were growing?"),
        thing(45, S::Night, {"star", "banana", "turtle"},
              "At night, a bright star twinkles in the sky. Make a wish!",
              "What was twinkling at night?"),
        thing(46, S::Meadow, {"turtle", "rabbit", "bird", "cat"},
              "A turtle walks slowly to the pond. It has a hard green shell.",
              "Who had a hard shell?"),
        colour(47, S::Beach, "umbrella", {"purple", "orange", "green"},
               "At the beach, Lily opens her purple umbrella. Now she can sit in the shade. "
               "Hooray!",
               "Which umbrella did Lily open?"),
        count(48, S::Kitchen, "strawberry", {1, 2, 3}, "Only one strawberry is left!",
              "How many strawberries were left?"),
    };
    const auto& timings = questionTimings();
    // The sizes are compared first so that timings[i] stays in range in the loop. The limit is the
    // pool's length, and 48 appears only in the message, so a new question needs a new pool row as
    // well.
    if (q.size() != timings.size()) throw std::logic_error("quiz: not 48 questions");
    for (std::size_t i = 0; i < q.size(); ++i) {
        // Both lists must be in the same order, not merely hold the same ids. Question 7 offers
        // four options, so the seventh row must have id 7 and optionCount 4.
        if (q[i].id != timings[i].id || int(q[i].options.size()) != timings[i].optionCount)
            throw std::logic_error("quiz: question " + std::to_string(q[i].id) +
                                   " does not match its timing row");
    }
    return q;
}

}  // namespace

const std::vector<QuizQuestion>& quizQuestions() {
    // If make() throws, the static counts as not yet initialised, so the next call builds and
    // checks the list again instead of returning a partial one.
    static const std::vector<QuizQuestion> all = make();
    return all;
}

}  // namespace assetgen
