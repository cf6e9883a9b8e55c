// The main of every test program: SDL's dummy audio and video drivers for every test, so no
// test plays through the machine's speakers or opens a window on its screen. A test that needs
// a real window sets its own driver (and display) for its scope.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
