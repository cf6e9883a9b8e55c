#pragma once
// The picture quiz: a series of 15 questions drawn from the pool of 48. Each question shows a
// story picture while its narration plays, then fades in two to four picture options, and the
// child taps one. Option 1 is always right; the slots are rotated at random. Below the board a
// boxing machine answers: a right answer punches the monster and flies a star to the row along
// the top, a wrong one punches the mascot. After the 15th question the result layer is shown;
// its continue item calls `replay`. The home item, and on Android the back key, lead to a new
// house scene.
//
// The construction and the question cycle are in QuestionScene.cpp; the feedback of an answer
// in QuestionFeedback.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Question/QuestionPool.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatchNode;
}  // namespace engine

class QuestionScene : public engine::Scene {
public:
    static constexpr int allNum = 15;       // questions per series, and star slots
    static constexpr int ansTag = 17777;    // option I is the child tagged ansTag + I
    static constexpr int TAG_STORY = 1988;  // the story picture
    static constexpr int TAG_WIN_LAYER = 300;
    static constexpr int Z_BACK = 1, Z_PLAY = 2, Z_FIGURE = 3;
    static constexpr int Z_EMPTY_STARS = 2, Z_FILLED_STARS = 3, Z_MENU = 1;
    static constexpr int Z_FLYING_STAR = 21, Z_WIN_LAYER = 100, Z_PARTICLE = 102;
    static constexpr const char* kAtlas = "question/images/anim.plist";
    static constexpr const char* kAtlasTexture = "question/images/anim.png";

    QuestionScene();

    // Starts a new series in this scene (the result layer's continue item).
    void replay();

    // The steps of the question cycle.
    void initValue();
    void restValue();
    // The next question, or the end of the series after the 15th.
    void createHistoiy();
    // The options of the current question fade in.
    void createOneQuestion();
    // Answering opens.
    void showAns();
    // The scene's own touch handler: "began", "moved" or "ended" at (x, y).
    bool onTouch(const std::string& event, double x, double y);
    // The feedback of an answer; isRight is true for option 1.
    void judjeQuestion(bool isRight);
    // The options fade out; the next question follows.
    void clearQuestion();
    // The home item.
    void backToHome();

    void onEnter() override;
    void onExit() override;

    // Series state, read by tests.
    int indexQue() const { return indexQue_; }
    int rightNum() const { return rightNum_; }
    bool isCanTouch() const { return isCanTouch_; }
    bool isWin() const { return isWin_; }
    bool isReturn() const { return isReturn_; }
    int badNum() const { return badNum_; }
    const std::vector<QuestionRow>& msgInfo() const { return msgInfo_; }
    const std::vector<QuestionRow>& msgInfos() const { return msgInfos_; }
    // The row of the question being played (question 1 before the first has begun).
    const QuestionRow& currentQuestion() const;
    // The boxing machine.
    engine::Sprite* mascot() const { return mascot_; }
    engine::Sprite* badPerson() const { return badPerson_; }
    engine::Sprite* spZuzi() const { return spZuzi_; }
    engine::Sprite* quanMascot() const { return quanMascot_; }
    engine::Sprite* quanBad() const { return quanBad_; }
    // Star slot i (1..15) of the empty and of the filled row.
    engine::Node* emptyStar(int i) const;
    engine::Node* filledStar(int i) const;
    engine::Vec2 starSlot(int i) const;

private:
    void drawSeries();
    void buildMachine();
    void buildStarsAndHome();
    void removeOptions(int count);
    void choose(int option);
    void rightFeedback();
    void wrongFeedback();
    void flyStar(const engine::Vec2& from);
    // Runs fn after `seconds` on the node's timeline.
    static void after(engine::Node& node, double seconds, std::function<void()> fn);
    static void showFrameFor(engine::Sprite& sprite, const std::string& frame, double seconds,
                             const std::string& restFrame);
    std::string monsterFrame(int look) const;
    engine::Vec2 centre() const;
    double top() const;

    std::vector<QuestionRow> msgInfos_;  // the pool the series are drawn from
    std::vector<QuestionRow> msgInfo_;   // the series, in play order
    int indexQue_ = 0;
    int rightNum_ = 0;
    bool isCanTouch_ = false;
    bool isWin_ = false;
    bool isReturn_ = false;
    int badNum_ = 1;

    engine::Sprite* mascot_ = nullptr;
    engine::Sprite* badPerson_ = nullptr;
    engine::Sprite* spZuzi_ = nullptr;
    engine::Sprite* quanMascot_ = nullptr;
    engine::Sprite* quanBad_ = nullptr;
    engine::SpriteBatchNode* emptyStars_ = nullptr;
    engine::SpriteBatchNode* filledStars_ = nullptr;
};
