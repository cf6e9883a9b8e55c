/*
 * Pairs each screen's setup with the input for its measured second. A setup enters a scene and
 * moves it on with simulated time and touches, stopping after a fixed delay or when the scene
 * shows a certain state, so the delays are tied to the timing of the game's animations. Screens
 * that need no input share one empty function, while the dragging ones send finger 0 round through
 * circleFrom. Building the list runs none of this: the work starts when an entry's `enter` is
 * called.
 */
#include "LimitScreens.h"

#include <cmath>
#include <memory>

#include "Screens.h"
#include "app/Question/QuestionScene.h"
#include "app/jigsaw/PintuScene.h"
#include "app/pairgame/LookAgainScene.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "app/stickers/CanvasScene.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"

namespace bench {

namespace {

using engine::Vec2;

void nothing(GameRuntime&, int) {}

// Advances frame by frame until `done` holds, at most `seconds`.
void advanceUntil(GameRuntime& game, const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no simulated
    // time. The function returns in the same way when the time runs out.
    for (int frame = 0; frame < int(seconds * 60) && !done(); ++frame) game.advance(kFrame);
}

// A finger that goes down at `from` on frame 0 and circles around it for the rest of the
// second, 200 units across.
void circleFrom(GameRuntime& game, int frame, const Vec2& from) {
    if (frame == 0) return game.rt().touchBegan(0, from);
    // The offset is zero at angle 0, so the path starts at `from` without a jump. Frame 15 gives
    // an offset of (100, 100) and frame 30 one of (0, 200). The finger is not lifted at the end.
    const double a = frame / 60.0 * 2 * M_PI;
    game.rt().touchMoved(0, from + Vec2(100 * std::sin(a), 100 - 100 * std::cos(a)));
}

LimitScreen room(int n, bool turning) {
    // Room 2 gives "Room2" when standing and "Room2Turning" when turning.
    return {std::string("Room") + std::to_string(n) + (turning ? "Turning" : ""),
            [n, turning](GameRuntime& game) {
                game.enter(std::make_shared<RoomScene>(n));
                game.advance(0.3);
                if (!turning) return;
                game.swipe(1000, 1200, 300);
                // A little time after the swipe, so that the second starts with the turn under way
                // and not with the touch itself.
                game.advance(0.1);
            },
            nothing};
}

// Null when another scene is running.
QuestionScene* quizOf(GameRuntime& game) { return game.running<QuestionScene>(); }

// Taps option 1 of every question until the result layer shows.
void answerEveryQuestion(GameRuntime& game) {
    // The bound is 18000 frames, five simulated minutes, so a quiz that does not finish cannot
    // hang the benchmark.
    for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
        // Looked up again on each pass, because the frame advanced at the end of the last one may
        // have replaced the scene.
        QuestionScene* quiz = quizOf(game);
        if (!quiz || quiz->getChildByTag(QuestionScene::TAG_WIN_LAYER)) return;
        // While the quiz refuses touches, or has no such option on screen, the frame simply passes
        // and the next one tries again.
        if (quiz->isCanTouch())
            if (engine::Node* right = quiz->getChildByTag(QuestionScene::ansTag + 1)) {
                game.rt().touchBegan(0, right->getPosition());
                game.rt().touchEnded(0, right->getPosition());
            }
        game.advance(kFrame);
    }
}

}  // namespace

std::vector<LimitScreen> limitScreens() {
    std::vector<LimitScreen> out = {
        {"TitleView",
         [](GameRuntime& game) {
             game.enter(std::make_shared<HouseScene>());
             game.advance(0.5);
         },
         nothing},
        {"HouseView",
         [](GameRuntime& game) {
             game.enter(std::make_shared<HouseScene>());
             // Calls the menu's callback directly instead of tapping for it. This relies on
             // enter() having already made the house the running scene.
             game.running<HouseScene>()->houseMenuCallback();
             game.advance(0.5);
         },
         nothing},
    };
    // The turn flag is the outer loop, so the list has rooms 1 to 3 standing and then rooms 1 to 3
    // turning.
    for (bool turning : {false, true})
        for (int n = 1; n <= 3; ++n) out.push_back(room(n, turning));
    out.push_back({"PairLevel3FlyIn",
                   [](GameRuntime& game) {
                       game.enter(std::make_shared<LookAgainScene>(1));
                       for (int level = 1; level <= 2; ++level) {
                           PairPlayer::waitForTouch(game);
                           // Returns once the level number has changed, which gives the wait below
                           // a fixed starting point. The measured second then runs from 0.95 s to
                           // 1.95 s after it, so both the deal at 1 s and the start of the flight
                           // at 1.5 s fall inside.
                           PairPlayer::playLevel(game);
                       }
                       // Level 3 is dealt 1 s after level 2 ends, its cards fly in 0.5 s later.
                       game.advance(0.95);
                   },
                   nothing});
    out.push_back({"JigsawPiecesOut",
                   [](GameRuntime& game) {
                       game.enter(std::make_shared<PintuScene>(1));
                       game.advance(2.5);
                   },
                   [](GameRuntime& game, int frame) {
                       // The scene is looked up on each frame, and the input stops if it is no
                       // longer the jigsaw.
                       if (auto* jigsaw = game.running<PintuScene>())
                           circleFrom(game, frame, jigsaw->piece(20)->getPosition());
                   }});
    out.push_back({"Canvas20Stickers",
                   [](GameRuntime& game) {
                       // Stored before the scene is made, so that the scene finds the flag already
                       // false.
                       engine::store().setBool(CanvasScene::kFirstTimeKey, false);
                       game.enter(std::make_shared<CanvasScene>(1));
                       game.advance(7.5);  // past the intro
                       for (int k = 0; k < 20; ++k) {
                           // Goes round thumbnails 1 to 6, so the seventh sticker comes from
                           // thumbnail 1 again.
                           const Vec2 from(CanvasScene::thumbnailX(1 + k % 6),
                                           CanvasScene::kThumbnailY);
                           // The stickers land on a grid of five columns and four rows: k = 7 goes
                           // to (1100, 600) and the last, k = 19, to (1900, 1000).
                           const Vec2 to(300 + (k % 5) * 400, 400 + (k / 5) * 200);
                           game.rt().touchBegan(0, from);
                           // The finger first moves straight along y to 300, short of the lowest
                           // row at 400, and only then across to its place.
                           game.rt().touchMoved(0, {from.x, 300});
                           game.rt().touchMoved(0, to);
                           game.rt().touchEnded(0, to);
                           // One frame between drags lets the scene take in a drop before the next
                           // finger goes down.
                           game.advance(kFrame);
                       }
                       game.advance(0.5);
                   },
                   [](GameRuntime& game, int frame) {
                       auto* canvas = game.running<CanvasScene>();
                       // back() needs an element, hence the test for an empty list. The sticker
                       // dragged is the last one in it.
                       if (canvas && !canvas->nodeList().empty())
                           circleFrom(game, frame, canvas->nodeList().back()->getPosition());
                   }});
    out.push_back(
        {"QuizOptionsFadeIn",
         [](GameRuntime& game) {
             game.enter(std::make_shared<QuestionScene>());
             advanceUntil(
                 game, [&] { return quizOf(game)->getChildByTag(QuestionScene::TAG_STORY); }, 10);
             // The options come after the story picture's time; the second begins 0.1 s before.
             game.advance(quizOf(game)->currentQuestion().pictureSeconds - 0.1);
         },
         nothing});
    out.push_back({"QuizResultLayer",
                   [](GameRuntime& game) {
                       game.enter(std::make_shared<QuestionScene>());
                       // Returns before advancing any further once the layer exists, so the second
                       // begins within a frame of its appearance.
                       answerEveryQuestion(game);
                   },
                   nothing});
    return out;
}

}  // namespace bench
