/*
 * Translates SDL events into touch and key calls on the Runtime. The touches that are down are
 * recorded in a flag for the mouse and a map from SDL finger ids to small ids with their last
 * point. Moves and releases count only for a recorded touch, so the runtime gets none without a
 * beginning. cancelAll empties the same records, after which late events of those touches are
 * ignored. Positions depend on setWindowSize, which must run before the first event and after each
 * resize.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include <set>

#include "engine/events/Events.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// One factor serves both axes, so shapes keep their proportions. With a window 1280 high and a
// design height of 640 the factor is 0.5: the point (100, 1280) becomes (50, 0), and y = 0 becomes
// 640.
Vec2 windowToDesign(double x, double y, int windowHeight, double designHeight) {
    const double unitsPerPixel = designHeight / std::max(1, windowHeight);
    return {x * unitsPerPixel, (windowHeight - y) * unitsPerPixel};
}

KeyCode keyCodeForSdlKey(int32_t sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_MENU:
            return KeyCode::Menu;
        default:
            return KeyCode::Other;
    }
}

bool isFullscreenKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    const SDL_Keycode sym = e.key.keysym.sym;
    if (sym == SDLK_F11) return true;
    return (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
}

SdlInput::SdlInput(Runtime& runtime)
    : runtime_(runtime), designHeight_(runtime.config().designSize.height) {}

// Sizes are in the units of SDL's mouse positions, which can differ from pixels on a high-density
// display.
void SdlInput::setWindowSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// The lowest id no finger holds, so ids stay small and readable in traces.
int SdlInput::fingerId(int64_t sdlFinger) {
    std::set<int> taken;
    for (const auto& [sdl, finger] : fingers_) taken.insert(finger.id);
    // Starts just above the mouse's id; with 1 and 3 held, the next finger gets 2.
    int id = kMouseTouchId + 1;
    while (taken.count(id)) ++id;
    fingers_[sdlFinger] = {id, {}};
    return id;
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches that SDL also reports as mouse clicks arrive as fingers already.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (mouseDown_) return;
            mouseDown_ = true;
            lastMouse_ = mousePoint(e.button.x, e.button.y);
            runtime_.touchBegan(kMouseTouchId, lastMouse_);
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
            lastMouse_ = mousePoint(e.motion.x, e.motion.y);
            runtime_.touchMoved(kMouseTouchId, lastMouse_);
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (!mouseDown_) return;
            mouseDown_ = false;
            runtime_.touchEnded(kMouseTouchId, mousePoint(e.button.x, e.button.y));
            return;
        case SDL_FINGERDOWN: {
            if (fingers_.count(e.tfinger.fingerId)) return;
            int id = fingerId(e.tfinger.fingerId);
            Vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
            // fingerId stored the finger without a point. It is set before the runtime is called,
            // so a later cancel has a place to report even if the finger never moves.
            fingers_[e.tfinger.fingerId].last = p;
            runtime_.touchBegan(id, p);
            return;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return;
            it->second.last = fingerPoint(e.tfinger.x, e.tfinger.y);
            runtime_.touchMoved(it->second.id, it->second.last);
            return;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return;
            int id = it->second.id;
            // Erased before the runtime hears of it, so a cancelAll made during that call cannot
            // end the same touch twice.
            fingers_.erase(it);
            runtime_.touchEnded(id, fingerPoint(e.tfinger.x, e.tfinger.y));
            return;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) return;
            runtime_.keyPressed(keyCodeForSdlKey(e.key.keysym.sym));
            return;
        case SDL_KEYUP:
            runtime_.keyReleased(keyCodeForSdlKey(e.key.keysym.sym));
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelAll();
            return;
        default:
            return;
    }
}

void SdlInput::cancelAll() {
    if (mouseDown_) {
        mouseDown_ = false;
        runtime_.touchCancelled(kMouseTouchId, lastMouse_);
    }
    // The records are emptied before the calls, so a nested cancelAll finds nothing left. The
    // clear is needed because a moved-from map has no guaranteed contents.
    auto fingers = std::move(fingers_);
    fingers_.clear();
    for (const auto& [sdl, finger] : fingers) runtime_.touchCancelled(finger.id, finger.last);
}

}  // namespace engine
