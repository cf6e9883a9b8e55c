// SDL input as engine input: the mouse is touch 0, every finger its own touch, positions in
// design units with y up, and the back and menu keys as the game knows them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "InputRecorder.h"
#include "engine/events/Events.h"
#include "engine/platform/SdlInput.h"
#include "support/Driver.h"

using namespace engine;
using testkit::whats;

namespace {

// Events are built by hand and passed straight to SdlInput::handle, so SDL's own queue plays no
// part. `SDL_Event e{}` zeroes what isn't set here. `which` names the mouse device: 0 stands for a
// real mouse in these tests, SDL_TOUCH_MOUSEID for the mouse events SDL makes up from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike mouse events, which carry window pixels, SDL finger events carry fractions of the window:
// 0.25 across a window 1280 wide is pixel 320. Both count y downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

class InputTest : public ::testing::Test {
protected:
    testkit::Driver driver;
    std::vector<testkit::InputRecord> records;
    // Built from driver.rt(), so it must stay declared after `driver`; members are also destroyed
    // in reverse, which ends `input` first.
    SdlInput input{driver.rt()};

    void SetUp() override {
        driver.enter(std::make_shared<testkit::InputRecorderScene>(records));
        // With a design height of 1280 the scale is 1280 / 720 = 16/9. Pixel 640 becomes 1137.8,
        // written as 1138 in the expected lines, and the right edge 1280 becomes 2275.6, written
        // as 2276.
        input.setWindowSize(1280, 720);
    }
};

}  // namespace

TEST(WindowToDesign, ScalesToTheHeightAndFlipsY) {
    EXPECT_EQ(windowToDesign(0, 720, 720, 1280), Vec2(0, 0));
    EXPECT_EQ(windowToDesign(0, 0, 720, 1280), Vec2(0, 1280));
    // The scale is 1280 / 720, so x is 360 * 16/9 = 640 and y is (720 - 180) * 16/9 = 960. The
    // window's width takes no part: a wider window shows more design units.
    EXPECT_EQ(windowToDesign(360, 180, 720, 1280), Vec2(640, 960));
    EXPECT_EQ(windowToDesign(1140, 0, 640, 1280), Vec2(2280, 1280));
}

TEST_F(InputTest, TheMouseIsOneTouch) {
    input.handle(mouseMotion(10, 10));  // no button held: no touch
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    input.handle(mouseMotion(720, 360));
    // A second button neither begins a touch nor moves the one in progress.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 720, 720));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 720, 720));  // already up
    EXPECT_EQ(whats(records),
              (std::vector<std::string>{"began 0 1138,640", "moved 0 1280,640", "ended 0 1280,0"}));
}

TEST_F(InputTest, EachFingerIsItsOwnTouchAndNotAlsoAMouse) {
    input.handle(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    // The same spot as finger 77, since 0.25 * 1280 = 320 and 0.5 * 720 = 360. Counting this echo
    // would report one touch twice.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 360, SDL_TOUCH_MOUSEID));
    input.handle(finger(SDL_FINGERDOWN, 78, 0.5f, 0.0f));
    input.handle(finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 77, 0.0f, 0.0f));  // lifted: ignored
    // Finger 78 still holds id 2, so the lowest free id is 1, given up by finger 77. Id 0 stays
    // with the mouse.
    input.handle(finger(SDL_FINGERDOWN, 79, 1.0f, 1.0f));    // takes the free id 1
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 320, 360, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(whats(records),
              (std::vector<std::string>{"began 1 569,640", "began 2 1138,1280", "moved 1 1138,640",
                                        "ended 1 1138,640", "began 1 2276,0"}));
}

TEST_F(InputTest, PointsOffTheScreenArriveAtItsEdge) {
    // A mouse held down and dragged out of the window keeps reporting, past every edge.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
    input.handle(mouseMotion(-500, 360));
    // Each axis is clamped by itself: 5000 stops at 1280 (design 2276) and -40 at the top (design
    // 1280). In the next move x = 300 is inside and stays 533, while only y is clamped.
    input.handle(mouseMotion(5000, -40));
    input.handle(mouseMotion(300, 9000));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, -20, -20));
    // Fingers are reported on the window too, yet SDL may hand out a point just beyond it.
    input.handle(finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 9, 1.25f, -0.5f));
    input.handle(finger(SDL_FINGERUP, 9, -0.1f, 1.1f));
    EXPECT_EQ(whats(records),
              (std::vector<std::string>{"began 0 1138,640", "moved 0 0,640", "moved 0 2276,1280",
                                        "moved 0 533,0", "ended 0 0,1280", "began 1 1138,640",
                                        "moved 1 2276,1280", "ended 1 0,0"}));
}

TEST_F(InputTest, LosingFocusCancelsTouchesInProgress) {
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 720));
    input.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    EXPECT_EQ(input.activeTouches(), 2u);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The focus event carries no position, so each touch is cancelled where it was last seen.
    input.handle(focus);
    EXPECT_EQ(input.activeTouches(), 0u);
    EXPECT_EQ(whats(records),
              (std::vector<std::string>{"began 0 0,0", "began 1 1138,640", "cancelled 0 0,0",
                                        "cancelled 1 1138,640"}));
}

TEST_F(InputTest, EscapeAndAndroidBackAreBackTheMenuKeyIsMenu) {
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/true));
    input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    input.handle(key(SDL_KEYUP, SDLK_AC_BACK));
    input.handle(key(SDL_KEYUP, SDLK_MENU));
    // A key without a meaning of its own still reaches the scene, as "other".
    input.handle(key(SDL_KEYUP, SDLK_a));
    EXPECT_EQ(whats(records),
              (std::vector<std::string>{"pressed back", "released back", "released back",
                                        "released menu", "released other"}));
}
