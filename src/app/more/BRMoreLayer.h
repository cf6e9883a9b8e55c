#pragma once
// The more-apps sign on the title screen: a board that drops in from above the top edge and
// swings for ever, carrying an icon that runs the tap action it was given. It drives the
// product client: 15 s after it enters it has the product list fetched when the network is
// up, and once icons are cached it lifts away every 15 s, changes its icon and drops in again.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
class Texture;
}  // namespace engine

class BRMoreLayer : public engine::Layer {
public:
    static constexpr int TAG_BOARD = 1;       // in the layer
    static constexpr int TAG_ICON = 1;        // in the menu
    static constexpr int TAG_LIFT_TIMER = 1;  // the layer's timed action
    static constexpr const char* kBoardImage = "more/board.png";
    static constexpr const char* kDefaultIcon = "more/icon_default.png";
    static constexpr double kBoardX = 170;
    static constexpr double kHiddenAboveTop = 400;  // out of sight
    static constexpr double kHangAboveTop = 60;
    static constexpr double kIconInterval = 15;  // lift-and-change and fetch checks
    static constexpr double kLiftSeconds = 0.9;  // rotate upright 0.3 s, then lift 0.6 s

    explicit BRMoreLayer(std::function<void()> callBack);

    // Chooses the next cached icon (or the default) and shows it.
    void changeIconImage();
    // Puts the picture at `imagePath` on both looks of the icon item. A cached icon is decoded
    // once and kept while the sign lives and the client lists it; one that cannot be read is
    // reported once, and the default is shown in its place from then on.
    void addTheImageIcon(const std::string& imagePath);
    // Drop in, tilt, then swing for ever.
    void actionTheBoardDown();
    // The 15 s lift-and-change timer.
    void actionTheBoardUp();
    // The fetch trigger: once the network is up, one product-list request if no icon is known.
    void updateTheTimeForIcon();

    engine::Sprite* board() const { return board_; }
    engine::Menu* menu() const { return menu_; }
    engine::MenuItem* iconItem() const { return icon_; }

private:
    void fitIcon(engine::Sprite& sprite) const;
    // Keeps a decoded icon, first letting go of those the client no longer lists (it drops
    // icons to bound its cache), so the sign holds no more than the list.
    void keepIcon(const std::string& imagePath, std::shared_ptr<engine::Texture> picture);

    std::function<void()> callBack_;
    engine::Sprite* board_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* icon_ = nullptr;
    engine::Size iconBox_;  // product icons are fitted into the default icon's size
    double top_ = 0;
    std::map<std::string, std::shared_ptr<engine::Texture>> icons_;  // decoded, by path
    std::set<std::string> unreadable_;                               // reported, by path
};
