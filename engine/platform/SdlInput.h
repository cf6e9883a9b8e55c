#pragma once
// SDL input as engine input: the mouse is one touch (id 0), each finger its own touch
// (ids from 1), positions in design units with y up; Escape and the Android back key are
// Back, the menu key is Menu. Points are kept on the window: a mouse held down and dragged out
// of it goes on reporting, but a touch screen has no point beyond its edge, and no game
// expects one.
#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/core/Geometry.h"

union SDL_Event;

namespace engine {

class Runtime;
enum class KeyCode;

// A point in window pixels (y down) in design units (y up), design space (`designHeight` units
// high) scaled to the window height.
Vec2 windowToDesign(double x, double y, int windowHeight, double designHeight);

KeyCode keyCodeForSdlKey(int32_t sdlKey);

// F11, or Alt with Enter: the keys that switch fullscreen. They are the window's, not the game's.
bool isFullscreenKey(const SDL_Event& event);

class SdlInput {
public:
    static constexpr int kMouseTouchId = 0;

    explicit SdlInput(Runtime& runtime);
    void setWindowSize(int width, int height);
    // Delivers the event if it is input; other events are ignored.
    void handle(const SDL_Event& event);
    // Ends every touch in progress as cancelled (the window lost focus).
    void cancelAll();
    size_t activeTouches() const { return fingers_.size() + (mouseDown_ ? 1 : 0); }

private:
    Vec2 mousePoint(int x, int y) const {
        return windowToDesign(std::clamp(x, 0, width_), std::clamp(y, 0, height_), height_,
                              designHeight_);
    }
    Vec2 fingerPoint(float x, float y) const {
        return windowToDesign(std::clamp(double(x), 0.0, 1.0) * width_,
                              std::clamp(double(y), 0.0, 1.0) * height_, height_, designHeight_);
    }
    int fingerId(int64_t sdlFinger);

    Runtime& runtime_;
    double designHeight_;
    int width_ = 1, height_ = 1;
    bool mouseDown_ = false;
    Vec2 lastMouse_;
    struct Finger {
        int id;
        Vec2 last;
    };
    std::map<int64_t, Finger> fingers_;
};

}  // namespace engine
