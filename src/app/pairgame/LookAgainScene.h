#pragma once
// The pair-matching game: three levels of 4, 6 and 8 face-up pairs dealt onto a board. The
// child taps a card, then its twin, and the pair leaves the board; after the third level, the
// back button or the back key, the game returns to a new room scene of its room. Entering and
// leaving are the mini-game frame's.
//
// A card is three sprites of the scene sharing one place and tilt: backing, glow and picture.
// Item k's card A is tagged 300 + k / 340 + k / 320 + k, card B 400 + k / 440 + k / 420 + k,
// so twins' pictures differ by 100, a picture's glow is its tag + 20 and its backing - 20.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/minigame/MiniGameScene.h"
#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

class LookAgainScene : public MiniGameScene {
public:
    static constexpr int Z_LOOKAGAIN_MENU = Z_BACK_BUTTON;
    static constexpr int TAG_BOARD = 300, Z_BOARD = 300;
    static constexpr int TAG_COUNTDOWN = 490, Z_COUNTDOWN = 490;
    static constexpr int TAG_LEVEL_BURST = 251, Z_LEVEL_BURST = 700;
    static constexpr int TAG_SPARKLE_A = 497, TAG_SPARKLE_B = 498, TAG_SPARKLE = 499;
    static constexpr int TAG_FLASH_LINE = 499, Z_FLASH_LINE = 400, Z_SPARKLE = 600;
    static constexpr int Z_BACKING = 301, Z_GLOW = 302, Z_PICTURE = 303;
    // The tag rules that pair two cards.
    static constexpr int TAG_PICTURE_A = 320;  // card A's picture of item k: 320 + k
    static constexpr int TAG_CARD_B = 100;     // card B's tags are card A's plus this
    static constexpr int pictureTag(int item, bool cardB) {
        return TAG_PICTURE_A + item + (cardB ? TAG_CARD_B : 0);
    }
    static constexpr int glowOf(int pictureTag) { return pictureTag + 20; }
    static constexpr int backingOf(int pictureTag) { return pictureTag - 20; }
    static constexpr int itemOf(int pictureTag) { return pictureTag % 100 - 20; }
    static constexpr bool areTwins(int a, int b) { return a - b == 100 || b - a == 100; }

    explicit LookAgainScene(int roomNumber);

    void initInterface();
    // The board's drop and the countdown; deals level 1 at 4 s.
    void beginPlaySmallGame();
    // Deals the level that gameLevel names.
    void playSmallGame();
    void playNewAudio();
    void resetCanTouchGame();

    // The touch listener's "began": selects, deselects and matches cards.
    bool onTouchBegan(engine::Touch& touch);
    // Starts the match of the pair whose picture is tagged currentNum.
    void selectMath(int currentNum);
    // Sparkles on the pair numNowFlag.
    void addMathFlash();
    // Takes the pair numNowFlag off the board and decides what follows.
    void removeRightMath();
    void endPlaySmallGame();

    // Play state, read by tests.
    int gameLevel() const { return gameLevel_; }
    // Whether touch is on, and the cards that can still be tapped.
    bool isTouchGame() const { return isTouchGame_; }
    const std::vector<std::shared_ptr<engine::Sprite>>& canSelectAry() const {
        return canSelectAry_;
    }
    // The selection and the pair being matched.
    int currentTagOld() const { return currentTagOld_; }
    int currentTagNew() const { return currentTagNew_; }
    int numNowFlag() const { return numNowFlag_; }
    // The deal: its items and the positions left free.
    const std::vector<int>& tagNumAry() const { return tagNumAry_; }
    const std::vector<int>& positionAry() const { return positionAry_; }

private:
    void removeTagRange(int first, int last);
    void fadeGlow(int pictureTag, uint8_t opacity);
    // Runs fn after `seconds` on the scene's timeline.
    void after(double seconds, std::function<void()> fn);
    // A particle system of the `R` plist key, added to the scene.
    engine::Node* addParticle(const char* key, double scale, int tag, int z, const engine::Vec2& at,
                              bool removeWhenDone = false);
    // Adds one card's backing, picture and glow at its start place and starts its fly-in
    // and tilt.
    void dealCard(bool cardB, int item, int colour, int position, int tilt,
                  const engine::Vec2& point);
    void startMatchMotion(int k);
    void levelCleared();

    int gameLevel_ = 1;
    std::vector<int> tagNumAry_;
    std::vector<int> positionAry_;
    std::vector<std::shared_ptr<engine::Sprite>> canSelectAry_;
    bool isTouchGame_ = false;
    int currentTagOld_ = 0;
    int currentTagNew_ = 0;
    int numNowFlag_ = 0;
};
