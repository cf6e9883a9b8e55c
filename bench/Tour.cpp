/*
 * Plays through the game's screens in one continuous run and returns how much simulated time that
 * took. The opening goes through the app's own scene change, while rooms and pair games are
 * entered directly. All time passes through GameRuntime::advance, and each wait has a limit, so
 * the tour comes to an end even if an expected scene does not appear.
 */
#include "Tour.h"

#include "Screens.h"
#include "app/MyApp.h"
#include "app/pairgame/LookAgainScene.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "engine/scene/Director.h"

namespace bench {

namespace {

// Frames until the running scene is a T, at most `seconds`.
template <class T>
void waitFor(GameRuntime& game, double seconds) {
    // Checked before each frame, so a scene that is already running costs no time.
    for (int frame = 0; frame < int(seconds * 60) && !game.running<T>(); ++frame)
        game.advance(kFrame);
}

}  // namespace

double tourOnce(GameRuntime& game) {
    // The run may already have some simulated time behind it, so the tour is measured as a
    // difference.
    const double start = game.rt().simulatedTime();
    MyApp::enterScene("LoadingScene");
    // Applies the change at once, so that the wait starts with the new scene in place.
    game.rt().director().applyPendingScene();
    waitFor<HouseScene>(game, 20);
    game.advance(1);
    if (auto* house = game.running<HouseScene>()) house->houseMenuCallback();
    game.advance(1);
    for (int room = 1; room <= 3; ++room) {
        game.enter(std::make_shared<RoomScene>(room));
        game.advance(0.3);
        game.swipe(1000, 1200, 300);
        game.advance(2);
        game.enter(std::make_shared<LookAgainScene>(room));
        for (int level = 1; level <= 3; ++level) {
            // Between levels the game may refuse touches for a while. Waiting first means that
            // playLevel begins on a board that can be played.
            PairPlayer::waitForTouch(game);
            PairPlayer::playLevel(game);
        }
        waitFor<RoomScene>(game, 5);  // the game hands back to its room
    }
    if (auto* house = game.running<HouseScene>()) house->resetOne();
    game.enter(std::make_shared<HouseScene>());
    game.advance(0.5);
    return game.rt().simulatedTime() - start;
}

}  // namespace bench
