#include "engine/platform/DesktopWindow.h"

#include <SDL.h>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
    renderer_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || sdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::open(const std::string& title, int width, int height, std::string& error) {
    // One finger is one touch: no mouse events made up from touches, nor touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    accelerated_ = sdl_ != nullptr;
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        error = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, /*smooth=*/accelerated_);
    return true;
}

void DesktopWindow::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void DesktopWindow::pixelSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(sdl_, &width, &height);
}

void DesktopWindow::present(Node* root) {
    int w = 0, h = 0;
    pixelSize(w, h);
    if (root && h > 0) {
        renderer_->setViewport(h / Director::kDesignHeight, h);
        renderer_->drawFrame(*root, {0, 0, 0, 255});
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
    }
    SDL_RenderPresent(sdl_);
}

}  // namespace engine
