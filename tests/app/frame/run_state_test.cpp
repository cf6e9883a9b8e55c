// The run's state: what one run leaves behind is gone for the next, with nothing to reset by hand.
#include <gtest/gtest.h>

#include "app/GameDriver.h"
#include "app/Question/WinLayer.h"
#include "app/more/BRHttpClient.h"
#include "app/room/RoomScene.h"
#include "app/scenes/HouseScene.h"
#include "game/GameState.h"
#include "game/RunState.h"

using namespace testkit;

// Dirties the run through one driver, lets that driver go out of scope, then builds a second and
// expects fresh values from it. The flags, the room memory, the win clock and the HTTP client are
// covered, both through runState() and through the accessors their classes offer.
TEST(RunState, EachDriverStartsAFreshRun) {
    {
        GameDriver d;
        RunState& run = runState();
        run.game.hasEnterHouse = true;
        run.houseUnderTouch = true;
        RoomScene::memory(2).freshWheel = false;
        RoomScene::memory(2).exitLinesRotation = {45};
        run.winTickClock = 0.5;
        run.lookAgainPositions = engine::Value();
        BRHttpClient::setServiceAddress("http://127.0.0.1:1");
        BRHttpClient::load();
    }
    // Built only after the inner block has destroyed the first driver, so the two runs do not
    // overlap.
    GameDriver d;
    EXPECT_FALSE(game().hasEnterHouse);
    EXPECT_FALSE(HouseScene::underTouch());
    EXPECT_TRUE(RoomScene::memory(2).freshWheel);
    EXPECT_TRUE(RoomScene::memory(2).exitLinesRotation.empty());
    EXPECT_EQ(WinLayer::tickClock(), 0);
    EXPECT_FALSE(runState().lookAgainPositions);
    EXPECT_NE(BRHttpClient::serviceAddress(), "http://127.0.0.1:1");
    EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_IDLE);
    BRHttpClient::load();
    EXPECT_TRUE(d.consoleHas("require HTTP")) << "the new run's client is loaded afresh";
}
