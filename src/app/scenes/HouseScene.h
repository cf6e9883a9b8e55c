#pragma once
// The hub: one node tree with two views. The title view (title background, start, video
// advert, quiz, the more-apps sign, seven figures) and the house view (three picture frames
// that open the rooms, and a home button). A date gate decides whether the quiz button and
// the sign exist and whether a house built after a room reopens on its house view.
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"

namespace engine {
class PushButton;
}

class HouseScene : public engine::Scene {
public:
    static constexpr int Z_HOUSE_BOTTOMLAYER = 1000;
    static constexpr int Z_HOUSE_CENTERLAYER = 2000;
    static constexpr int Z_HOUSE_TOPLAYER = 3000;
    static constexpr int TAG_HOUSE_BG = 4132;
    static constexpr int TAG_HOUSE_BG1 = 4777;
    static constexpr int TAG_VIDEO = 8, TAG_QUIZ = 9, TAG_START = 10, TAG_SIGN = 18;
    static constexpr int TAG_FIRST_FIGURE = 11;
    static constexpr int TAG_LEFT_FRAME = 19, TAG_CENTRE_FRAME = 20, TAG_RIGHT_FRAME = 21;

    HouseScene();

    // The start button's click: switch to the house view.
    void houseMenuCallback();
    // The home button's click: switch to the title view.
    void resetOne();

    void onEnter() override;

    bool gateOpen() const { return gateOpen_; }
    // True while the house view is the active view (one value for the whole run).
    static bool underTouch();

private:
    void buildHouseView();
    void buildTitleView();
    void buildFigures();
    void showTitleView(bool show);
    void frameClick(int room, int armatureTag, engine::PushButton& button);

    bool gateOpen_ = false;
};

// The date gate: open when the device clock reads strictly later than `game.hideTime`.
bool houseGateOpen();
