#pragma once
// The result layer that ends a quiz series: it dims the quiz and pops in a panel under a
// turning, pulsing light. Kind 0 (no star) shows a face and a "try again" text; kind 1 another
// face, a text and the star count as two digits that roll into place with ticking sounds. Its
// continue item makes the quiz scene (its parent) start a new series and pops the layer out.
#include <memory>

#include "engine/scene/Scene.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

class WinLayer : public engine::Layer {
public:
    static constexpr int SPEED_ROLL = 10;  // pixels a digit window moves per roll step
    static constexpr int TAG_BLACK_BG = 1001, TAG_ROOT_NODE = 1002;
    static constexpr int TAG_NUMBER2 = 20002, TAG_NUMBER3 = 20003;  // tens, units
    static constexpr int TAG_CONTINUE = 4;
    static constexpr double kRollInterval = 0.01;
    static constexpr double kTickGap = 0.6;  // at most one tick sound per this many seconds
    static constexpr const char* kDigitStrip = "question/images/number1.png";
    static constexpr int kDigitWidth = 33, kDigitHeight = 50;
    static constexpr int kRollStartTop = 630;  // a digit window's top edge before its roll
    // The top edge, in the strip, of digit d's cell: 9 at the top, 0 from 450 to 500.
    static constexpr int digitTop(int d) { return 450 - 50 * d; }

    // A layer of kind `type` (0 or 1) for `number` stars.
    static std::shared_ptr<WinLayer> create(int type, int number);
    WinLayer(int type, int number);

    // Starts the roll's timer and the pop-in.
    void onEnter() override;
    // Cancels the roll's timer.
    void onExit() override;
    // One roll step, `time` seconds after the last.
    void scheduleCallback1(double time);
    // The menu's tap handler, given the tapped item's tag.
    void menuCallback1(int tag);
    // Pops the layer out and removes it.
    void removeSelfFromParent();

    int kind() const { return kind_; }
    int count() const { return count_; }
    bool rollStarted() const { return rollStarted_; }
    // The current top edges of the digit windows.
    int tensTop() const { return tens_.top; }
    int unitsTop() const { return units_.top; }
    engine::Node* rootNode() const;
    engine::MenuItem* continueItem() const { return continueItem_; }

    // The tick clock, shared by every layer of the run (RunState::winTickClock).
    static double tickClock();

private:
    struct DigitWindow {
        int tag;
        int top = kRollStartTop;
        int target = kRollStartTop;
    };
    void buildPanel(engine::Node& root);
    void buildDigits(engine::Node& root);
    void startRoll();
    // One step of a window still short of its target; false when it is there.
    bool roll(DigitWindow& window);

    int kind_;
    int count_;
    bool rollStarted_ = false;
    bool continued_ = false;
    DigitWindow tens_{TAG_NUMBER2};
    DigitWindow units_{TAG_NUMBER3};
    engine::MenuItem* continueItem_ = nullptr;
};
